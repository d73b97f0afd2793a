// SPDX-License-Identifier: GPL-3.0-or-later
// The letters the human types at a terminal.
#include "platform/typed_letters.h"

#ifndef __EMSCRIPTEN__
#include <termios.h>
#include <unistd.h>
#endif

void drop_typed_ahead() {
#ifndef __EMSCRIPTEN__
  if (isatty(STDIN_FILENO)) tcflush(STDIN_FILENO, TCIFLUSH);
#endif
}

bool typed_at_a_terminal() {
#ifdef __EMSCRIPTEN__
  return false;
#else
  return isatty(STDIN_FILENO) != 0;
#endif
}
