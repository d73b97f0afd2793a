// SPDX-License-Identifier: GPL-3.0-or-later
// How the program ends: the shutdown steps, run once in order, and the two ends that run them.
#include "platform/shutdown.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "log/log.h"
#include "platform/abilities.h"
#include "platform/launcher.h"
#include "platform/platform.h"

namespace {

// How long a quit the player asked for may take. Past this the process ends where the end
// stands: a step that cannot finish, or a log line that cannot be written (standard output a
// pipe nobody reads), holds up nothing.
constexpr auto QUIT_LIMIT = std::chrono::seconds(1);

// The program's end: the steps start-up registered, whether they ran, and whether they are done
// (the quit's watchdog thread reads that).
struct Ending {
  std::vector<ShutdownStep> steps;
  bool shut = false;
  std::atomic<bool> steps_done{false};
};
Ending ending;

void run_steps(bool before_launcher) {
  if (ending.shut) return;
  ending.shut = true;
  for (const ShutdownStep& step : ending.steps) {
    step.run();
    const char* line = before_launcher ? step.line_before_launcher : step.line;
    if (line) log_line(line);
  }
}

// The exit status after the quit signal `number` (0: none, status 0): the one a shell gives a
// program the signal ended, 128 and the signal's number (130 for Ctrl-C, 143 for SIGTERM). An exit
// rather than the signal sent again keeps an orderly end told apart from a signal's default action.
int quit_status(int number) {
  return number != 0 ? 128 + number : 0;
}

}  // namespace

void at_shutdown(const ShutdownStep& step) {
  ending.steps.push_back(step);
}

void shut_down() {
  run_steps(false);
}

void quit_on_request() {
  // Set first: the quit's own line may be the write that blocks. Once the steps are done, the
  // ordinary exit goes on unwatched.
  if (has_threads())
    start_thread("velvet-quit", [] {
      std::this_thread::sleep_for(QUIT_LIMIT);
      if (!ending.steps_done) _exit(quit_status(quit_signal()));
    }).detach();
  log_line("Asked to quit (window closed, Ctrl-C or SIGTERM): the game ends here.");
  shut_down();
  ending.steps_done = true;
  std::exit(quit_status(quit_signal()));
}

void leave_program() {
  run_steps(true);
  if (!is_handheld()) std::exit(0);
  // Only comes back when the launcher could not be started. SDL is down by now, so the game
  // cannot go on: end here.
  log_line(start_launcher(device().launcher_directory));
  std::exit(LAUNCHER_FAILED_STATUS);
}

void reset_shutdown() {
  ending.steps.clear();
  ending.shut = false;
}
