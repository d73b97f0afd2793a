// The one blocking wait for events, the pause, and the one place that sees SDL's quit.
#include "input/wait.h"

#include "app/game.h"

namespace {

// A long pause (the result screen's 5 s) sleeps in slices this long, looking for a quit after
// each, so closing the window or Ctrl-C ends the game at once.
constexpr Uint32 QUIT_CHECK_MS = 50;

void delay_watching_for_quit(Uint32 ms) {
  while (ms > 0) {
    const Uint32 slice = ms < QUIT_CHECK_MS ? ms : QUIT_CHECK_MS;
    SDL_Delay(slice);
    ms -= slice;
    end_on_quit_request();
  }
}

}  // namespace

std::function<void(WaitSite)> before_wait;
void (*pause_function)(Uint32 ms) = delay_watching_for_quit;

void end_on_quit_request() {
  SDL_PumpEvents();
  SDL_Event quit;
  if (SDL_PeepEvents(&quit, 1, SDL_GETEVENT, SDL_QUITMASK) > 0) quit_game();
}

void wait_pass(WaitSite site, const EventHandler& handle) {
  if (before_wait) before_wait(site);
  SDL_Event event;
  if (!SDL_WaitEvent(&event)) {
    SDL_Delay(10);  // the event system is down: never spin on it
    return;
  }
  do {
    if (event.type == SDL_QUIT) quit_game();  // never hands the game another event
    handle(event);
  } while (SDL_PollEvent(&event));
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
  end_on_quit_request();
}
