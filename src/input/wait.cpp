// The one blocking wait for events, and the pause.
#include "input/wait.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// How long the page's wait lets the browser run between two looks at the event queue.
constexpr int WEB_POLL_MS = 10;
#endif

std::function<void(WaitSite)> before_wait;
void (*pause_function)(Uint32 ms) = SDL_Delay;

namespace {

// Blocks until the next event and fills it in; false when the event system is down.
bool next_event(SDL_Event& event) {
#ifdef __EMSCRIPTEN__
  // The page has no blocking wait: look every few milliseconds and give the browser its turn
  // (drawing, sound, keys) in between.
  while (!SDL_PollEvent(&event)) emscripten_sleep(WEB_POLL_MS);
  return true;
#else
  return SDL_WaitEvent(&event) != 0;
#endif
}

}  // namespace

void wait_pass(WaitSite site, const EventHandler& handle) {
  if (before_wait) before_wait(site);
  SDL_Event event;
  if (!next_event(event)) {
    SDL_Delay(10);  // the event system is down: never spin on it
    return;
  }
  handle(event);
  while (SDL_PollEvent(&event)) handle(event);
}

void wait_for_any_button(WaitSite site) {
  bool pressed = false;
  while (!pressed) {
    wait_pass(site, [&](const SDL_Event& event) {
      if (event.type == SDL_JOYBUTTONDOWN) pressed = true;
    });
  }
}

void pause_ms(Uint32 ms) {
  if (ms > 0) pause_function(ms);
}
