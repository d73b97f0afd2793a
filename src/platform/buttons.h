// The console's game buttons as SDL numbers them on joystick 0.
#pragma once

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
