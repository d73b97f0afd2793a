// SPDX-License-Identifier: GPL-3.0-or-later
// The quit signals and the game's own threads.
#include "platform/signals.h"

#include <signal.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace {

constexpr int QUIT_SIGNALS[2] = {SIGINT, SIGTERM};

// What the signal handler reaches: the quit signal that came (0: none yet), a hang-up counted as
// SIGTERM; and SDL's own handlers for QUIT_SIGNALS, set before ours goes in and called after it,
// so that they still post their SDL_QUIT.
struct QuitSignals {
  volatile sig_atomic_t came = 0;
  void (*sdl_handlers[2])(int) = {nullptr, nullptr};
};
QuitSignals quit_signals;

void note_quit_signal(int number) {
  if (number == SIGHUP) number = SIGTERM;  // the terminal went away: ends as SIGTERM ends it
  quit_signals.came = number;
  for (int i = 0; i < 2; ++i)
    if (QUIT_SIGNALS[i] == number && quit_signals.sdl_handlers[i])
      quit_signals.sdl_handlers[i](number);
}

}  // namespace

void catch_quit_signals() {
  for (int i = 0; i < 2; ++i) {
    struct sigaction action {};
    if (sigaction(QUIT_SIGNALS[i], nullptr, &action) != 0) continue;
    if (action.sa_flags & SA_SIGINFO) continue;
    if (action.sa_handler == SIG_DFL || action.sa_handler == SIG_IGN) continue;
    if (action.sa_handler != note_quit_signal) quit_signals.sdl_handlers[i] = action.sa_handler;
    action.sa_handler = note_quit_signal;
    action.sa_flags &= ~SA_RESTART;
    sigaction(QUIT_SIGNALS[i], &action, nullptr);
  }
  // SDL leaves SIGHUP alone; it is caught unless it is ignored (nohup) or someone else's.
  struct sigaction hang_up {};
  if (sigaction(SIGHUP, nullptr, &hang_up) == 0 && !(hang_up.sa_flags & SA_SIGINFO) &&
      hang_up.sa_handler == SIG_DFL) {
    hang_up.sa_handler = note_quit_signal;
    hang_up.sa_flags &= ~SA_RESTART;
    sigaction(SIGHUP, &hang_up, nullptr);
  }
}

std::thread start_thread(const char* name, std::function<void()> run) {
  // The new thread takes the mask of the one that starts it: blocked here for that moment.
  sigset_t blocked, before;
  sigemptyset(&blocked);
  for (int number : QUIT_SIGNALS) sigaddset(&blocked, number);
  pthread_sigmask(SIG_BLOCK, &blocked, &before);
  std::thread started([name, run = std::move(run)] {
#if defined(__linux__) && defined(PR_SET_NAME)
    prctl(PR_SET_NAME, name, 0, 0, 0);
#else
    (void)name;
#endif
    run();
  });
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return started;
}

bool quit_signalled() {
  return quit_signals.came != 0;
}

int quit_signal() {
  return quit_signals.came;
}
