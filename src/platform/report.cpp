// SPDX-License-Identifier: GPL-3.0-or-later
// Failures reported on standard error with SDL's reason.
#include "platform/report.h"

#include <SDL/SDL.h>

#include <iostream>

void report_failure(const std::string& what) {
  // One write, so the line is never split by the music thread's own.
  std::cerr << (what + ": " + SDL_GetError() + "\n") << std::flush;
}

void report_unopened(const std::string& file) {
  report_failure("Can't open \"" + file + "\"");
}
