// SPDX-License-Identifier: GPL-3.0-or-later
// The console's game buttons as SDL numbers them on joystick 0.
#pragma once

#include <SDL/SDL.h>

enum Button {
  BUTTON_UP = 0,
  BUTTON_LEFT = 2,
  BUTTON_DOWN = 4,
  BUTTON_RIGHT = 6,
  BUTTON_START = 8,
  BUTTON_SELECT = 9,
  BUTTON_R = 11,  // the right shoulder: the player's numbers, from the menu
  BUTTON_A = 12,
  BUTTON_B = 13,
  BUTTON_Y = 14,  // the table and the menu call it Y
  BUTTON_VOLUME_UP = 16,
  BUTTON_VOLUME_DOWN = 17,
};

// The event a tap on a menu row, or a thumb button of the page, hands on before its press: the
// row it chooses, in user.code.
constexpr Uint32 ROW_CHOSEN_EVENT = SDL_USEREVENT;

// The choice of menu row `row`, as a ROW_CHOSEN_EVENT.
inline SDL_Event row_chosen(int row) {
  SDL_Event chosen{};
  chosen.type = ROW_CHOSEN_EVENT;
  chosen.user.code = row;
  return chosen;
}

// A press of `button` on joystick 0, as SDL reports the pad's.
inline SDL_Event button_press(int button) {
  SDL_Event press{};
  press.type = SDL_JOYBUTTONDOWN;
  press.jbutton.which = 0;
  press.jbutton.button = static_cast<Uint8>(button);
  press.jbutton.state = SDL_PRESSED;
  return press;
}
