// SPDX-License-Identifier: GPL-3.0-or-later
// What showing a frame costs: the flip at the console's size (straight to the screen) and the
// desktop's flip, which scales the frame into the window first (factor as the argument).
#include <SDL/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "gfx/display.h"
#include "platform/platform.h"

namespace {

void BM_FlipScreen(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  SDL_Init(SDL_INIT_VIDEO);
  const int factor = static_cast<int>(state.range(0));
  if (factor == 1) {
    if (!open_plain_screen()) state.SkipWithError(SDL_GetError());
  } else if (!open_scaled_screen(factor)) {
    state.SkipWithError(SDL_GetError());
  }
  for (auto _ : state) flip_screen();
  if (screen_window().window && screen) SDL_FreeSurface(screen);
  screen = nullptr;  // (the next open forgets the window)
  SDL_Quit();
}
BENCHMARK(BM_FlipScreen)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
