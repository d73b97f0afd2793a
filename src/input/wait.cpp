// The one blocking wait for events, and the pause.
#include "input/wait.h"

std::function<void(WaitSite)> before_wait;
void (*pause_function)(Uint32 ms) = SDL_Delay;

namespace {

// How often a wait looks at the event queue. SDL_WaitEvent looks every 10 ms; a press answered
// within this feels no different, and every look wakes the device.
constexpr Uint32 EVENT_LOOK_MS = 40;

// SDL_WaitEvent at a calmer pace: true with the first event, false when the event system is
// down.
bool wait_event(SDL_Event& event) {
  for (;;) {
    SDL_PumpEvents();
    const int got = SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_ALLEVENTS);
    if (got != 0) return got > 0;
    SDL_Delay(EVENT_LOOK_MS);
  }
}

}  // namespace

void wait_pass(WaitSite site, const EventHandler& handle) {
  if (before_wait) before_wait(site);
  SDL_Event event;
  if (!wait_event(event)) {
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
