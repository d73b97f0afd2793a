// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard as the console's pad: which key stands for which game button.
#pragma once

#include <SDL/SDL.h>

#include "platform/buttons.h"

// What button_for_key answers for a key that stands for no button.
constexpr int NO_BUTTON = -1;
// What it answers for the desktop's Enter and Space: "go on". The waits (input/wait.h) hand it on
// as any button where any button goes on (the splash, the result panel), as B in the menu (the
// selected start button), and drop it at the table and at the final win.
constexpr int GO_ON = -2;

// The joystick button number (platform/buttons.h) the key stands for, GO_ON, or NO_BUTTON. Arrows
// are the directions; b is B; c and y are Y; f and a are A (the letters of terminal play plus the
// console's labels); Tab is SELECT; + and - (main row and keypad) the volume. On the desktop
// (platform/abilities.h: desktop_keys) Esc is START and Enter and Space go on; the web page and a
// handheld port keep their own keys: Enter is START there (the page's START button and the port's
// mapper send Enter).
int button_for_key(SDLKey key);

// A press of a game button as the pad delivers it: button_press (platform/buttons.h).

// Whether the key only modifies others (Shift, Ctrl, Alt, ...): it passes nothing on its own.
bool is_modifier_key(SDLKey key);
