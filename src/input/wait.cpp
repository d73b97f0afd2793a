// The one blocking wait for events, and the pause.
#include "input/wait.h"

std::function<void(WaitSite)> before_wait;
void (*pause_function)(Uint32 ms) = SDL_Delay;

void wait_pass(WaitSite site, const EventHandler& handle) {
  if (before_wait) before_wait(site);
  SDL_Event event;
  if (!SDL_WaitEvent(&event)) {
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
