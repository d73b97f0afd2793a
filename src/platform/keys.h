// The keyboard as the console's pad: which key stands for which game button.
#pragma once

#include <SDL/SDL.h>

#include "platform/buttons.h"

// What button_for_key answers for a key that stands for no button.
constexpr int NO_BUTTON = -1;

// The joystick button number (platform/buttons.h) the key stands for, or NO_BUTTON. Arrows are the
// directions; b is B; c and y are Y; f and a are A (the letters of terminal play plus the
// console's labels); Enter is START; Tab is SELECT; + and - (main row and keypad) the volume.
int button_for_key(SDLKey key);

// A press of a game button as the pad delivers it: button_press (platform/buttons.h).
