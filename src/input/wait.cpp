// SPDX-License-Identifier: GPL-3.0-or-later
// The one blocking wait for events, the pause, and the one place that sees SDL's quit.
#include "input/wait.h"

#include "input/taps.h"
#include "platform/buttons.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/seams.h"
#include "platform/shutdown.h"

namespace {

// A pause (the result screen's 5 s) rests until its end, looking for a quit whenever something
// wakes it (the window's connection, a signal), so closing the window or Ctrl-C ends the game at
// once, and nothing wakes the device in between.
void delay_watching_for_quit(Uint32 ms) {
  const Uint32 start = SDL_GetTicks();
  for (Uint32 passed = 0; passed < ms; passed = SDL_GetTicks() - start) {
    rest(ms - passed);
    end_on_quit_request();
  }
}

// A left click or a tap goes on as the button its place stands for on the screen that waits
// (input/taps.h), after the menu row it chooses; anywhere else it is dropped.
void hand_over_tap(WaitSite site, const SDL_MouseButtonEvent& click, const EventHandler& handle) {
  int x = 0, y = 0;
  if (click.button != SDL_BUTTON_LEFT || !game_pixel_of(click.x, click.y, x, y)) return;
  const Tap tap = tap_at(site, x, y);
  if (tap.button == NO_BUTTON) return;
  if (tap.row != NO_ROW) handle(row_chosen(tap.row));
  handle(button_press(tap.button));
}

// The button a key press stands for at `site`: its own (platform/keys.h); "go on" (Enter, Space)
// is any button where any button goes on and B in the menu and the offer to go on (the selected
// row), nothing
// at the table or the final win; where any button goes on, so does any other key but a modifier.
int button_of_key(WaitSite site, SDLKey key) {
  const bool any_goes_on = site == WaitSite::Splash || site == WaitSite::Result;
  const int button = button_for_key(key);
  if (button == GO_ON && site == WaitSite::Replay) return BUTTON_B;  // pauses and goes on
  const bool chooses = site == WaitSite::Menu || site == WaitSite::Offer;
  if (button == GO_ON && site == WaitSite::FinalWin) return BUTTON_START;
  if (button == GO_ON) return any_goes_on || chooses ? BUTTON_B : NO_BUTTON;
  if (button == NO_BUTTON && any_goes_on && !is_modifier_key(key)) return BUTTON_B;
  return button;
}

// Hands one event on. Mouse presses go on as taps. While the keyboard plays the pad, a key press
// goes on as the button press it stands for, and a key that stands for none is dropped.
void hand_over(WaitSite site, const SDL_Event& event, const EventHandler& handle) {
  if (event.type == SDL_MOUSEBUTTONDOWN) return hand_over_tap(site, event.button, handle);
  if (!device().keys_act_as_pad || event.type != SDL_KEYDOWN) return handle(event);
  const int button = button_of_key(site, event.key.keysym.sym);
  if (button == NO_BUTTON) return;
  handle(button_press(button));
}

}  // namespace

void end_on_quit_request() {
  if (quit_signalled()) quit_on_request();
  SDL_PumpEvents();
  SDL_Event quit;
  if (SDL_PeepEvents(&quit, 1, SDL_GETEVENT, SDL_QUITMASK) > 0) quit_on_request();
}

void wait_pass(WaitSite site, const EventHandler& handle) {
  if (seams && seams->before_wait) seams->before_wait(site);
  SDL_Event event;
  if (!wait_for_event(event)) {
    SDL_Delay(10);  // the event system is down: never spin on it
    return;
  }
  do {
    // Never hands the game another event; a quit signal whose SDL_QUIT found the queue full
    // ends it before the presses that filled it.
    if (event.type == SDL_QUIT || quit_signalled()) quit_on_request();
    hand_over(site, event, handle);
  } while (SDL_PollEvent(&event));
}

void poll_pass(WaitSite site, const EventHandler& handle) {
  SDL_PumpEvents();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT || quit_signalled()) quit_on_request();
    hand_over(site, event, handle);
  }
}

void drop_earlier_presses() {
  // Nothing else queued is ever acted on outside a pass (key and button releases, motion, the
  // window's own events), so the queue is emptied; a quit found in it ends the program.
  SDL_PumpEvents();
  SDL_Event event;
  while (SDL_PollEvent(&event))
    if (event.type == SDL_QUIT) quit_on_request();
  if (quit_signalled()) quit_on_request();
}

void question_shown() {
  drop_earlier_presses();
  drop_typed_ahead();
}

void wait_for_any_button(WaitSite site, bool drop_earlier) {
  if (drop_earlier) drop_earlier_presses();
  bool pressed = false;
  while (!pressed) {
    wait_pass(site, [&](const SDL_Event& event) {
      if (event.type == SDL_JOYBUTTONDOWN) pressed = true;
    });
  }
}

void pause_ms(Uint32 ms) {
  if (ms > 0)
    (seams && seams->pause_function ? seams->pause_function : delay_watching_for_quit)(ms);
  end_on_quit_request();
}
