// SPDX-License-Identifier: GPL-3.0-or-later
// What a wait for a button costs: the process's CPU time while nothing happens.
#include <SDL/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <thread>

#include "input/wait.h"

namespace {

// One wait answered by a press 100 ms later. Compare the CPU time with the real time:
// a blocking wait spends a small fraction of a core, a busy poll would spend all of it.
void BM_WaitForAPress(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  SDL_Init(SDL_INIT_VIDEO);
  SDL_SetVideoMode(320, 240, 16, SDL_SWSURFACE);
  for (auto _ : state) {
    std::thread presser([] {
      SDL_Delay(100);
      SDL_Event event{};
      event.type = SDL_JOYBUTTONDOWN;
      event.jbutton.button = 13;
      SDL_PushEvent(&event);
    });
    bool pressed = false;
    while (!pressed)
      wait_pass(WaitSite::HumanTurn,
                [&](const SDL_Event& event) { pressed |= event.type == SDL_JOYBUTTONDOWN; });
    presser.join();
  }
  SDL_Quit();
}
BENCHMARK(BM_WaitForAPress)->MeasureProcessCPUTime()->UseRealTime()->Iterations(5);

}  // namespace
