// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own start-up, timed, for tools/measure/start_time.sh: the real start-up and main loop,
// headless (no joystick: no menu and no wait at the splash), from main (the libraries already
// loaded) until the first table frame is shown. Then it ends the process and prints on standard
// error the milliseconds that passed and the milliseconds the game's thread spent on a core
// (the work itself, without waiting for a busy machine's cores). The log is swallowed.
//
// Usage, from the repository root:  start_time
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <streambuf>
#include <string>

#include "app/game.h"
#include "app/start_up.h"
#include "table/table.h"

namespace {

using Clock = std::chrono::steady_clock;
Clock::time_point started;
double started_cpu_ms = 0;

double thread_cpu_ms() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The last line the first hand writes before its table is flipped onto the screen.
const char* const LAST_LINE_BEFORE_FRAME = "Drawn enemy cards\n";

// Swallows the log and ends the run at the first line written after the first table frame.
class FirstFrameWatch : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    if (framed_) {
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
      std::fprintf(stderr, "%.3f %.3f\n", ms, thread_cpu_ms() - started_cpu_ms);
      std::_Exit(0);
    }
    framed_ = std::string(text, static_cast<size_t>(count)).find(LAST_LINE_BEFORE_FRAME) !=
              std::string::npos;
    return count;
  }

 private:
  bool framed_ = false;
};

}  // namespace

int main() {
  started = Clock::now();
  started_cpu_ms = thread_cpu_ms();
  FirstFrameWatch watch;
  std::cout.rdbuf(&watch);
  Program program;
  const int status = start_up(program);
  if (status != 0) return status;
  Table table;
  main_loop(table, program);
  std::fprintf(stderr, "the game ended before its first table frame\n");
  return 1;
}
