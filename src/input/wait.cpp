// The one blocking wait for events, and the pause.
#include "input/wait.h"

#include "app/platform.h"
#include "input/keys.h"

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

// Hands one event on; while the keyboard plays the pad, a key press goes on as the button
// press it stands for, and a key that stands for none is dropped.
void hand_over(const SDL_Event& event, const EventHandler& handle) {
  if (!keys_act_as_pad || event.type != SDL_KEYDOWN) return handle(event);
  const int button = button_for_key(event.key.keysym.sym);
  if (button == NO_BUTTON) return;
  SDL_Event press{};
  press.type = SDL_JOYBUTTONDOWN;
  press.jbutton.which = 0;
  press.jbutton.button = static_cast<Uint8>(button);
  press.jbutton.state = SDL_PRESSED;
  handle(press);
}

}  // namespace

void wait_pass(WaitSite site, const EventHandler& handle) {
  if (before_wait) before_wait(site);
  SDL_Event event;
  if (!next_event(event)) {
    SDL_Delay(10);  // the event system is down: never spin on it
    return;
  }
  hand_over(event, handle);
  while (SDL_PollEvent(&event)) hand_over(event, handle);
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
