// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into the real program with LD_PRELOAD, it stands in for SDL's SDL_SetVideoMode: every
// video mode fails, with a reason of its own, so a test can see which reason start-up names.
#include <SDL/SDL.h>

extern "C" SDL_Surface* SDL_SetVideoMode(int, int, int, Uint32) {
  SDL_SetError("no video mode in this test");
  return nullptr;
}
