// The one blocking wait for events, and the pause.
#include "input/wait.h"

#include "app/platform.h"
#include "input/keys.h"

std::function<void(WaitSite)> before_wait;
void (*pause_function)(Uint32 ms) = SDL_Delay;

namespace {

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
  if (!wait_for_event(event)) {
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
