// SPDX-License-Identifier: GPL-3.0-or-later
// What the platform the game runs on can do. The rest of the game asks these, never which
// platform it is (handheld, desktop or web page: platform/device.h).
#pragma once

// Whether the program can end: not in the web page, where there is nothing to quit to.
bool can_quit();

// Whether the game may start threads of its own: not in the web page.
bool has_threads();

// Whether a picture drawn on the screen keeps its alpha as it was loaded: in the web page every
// picture is drawn on the canvas alike, so there is nothing to gain from another form.
bool pictures_keep_alpha();

// Whether the screen copies a clip of a picture as cheaply as a whole picture, so cutting the
// clip out once gains nothing: the web page's canvas copies clips itself.
bool screen_cuts_clips();

// Whether the screen's pixels lie in memory the game may read back and copy cheaply: not on the
// web page's canvas.
bool screen_pixels_cheap();

// Whether the game reads the pad as SDL's joystick 0 (the GP2X's buttons, a desktop's joystick):
// not on a handheld port (PORT_VARIABLE set by its launcher), where the port manager's mapper
// turns the pad into key presses, so the keys play the pad.
bool pad_is_a_joystick();

// Whether the desktop's keyboard plays the pad (a desktop window without a joystick): Esc is START
// there, Enter and Space go on (platform/keys.h), the menu's picture names keys, and Esc in the
// menu asks once on the screen before it quits. Not on a handheld port (PORT_VARIABLE): the keys
// there are the ones the mapper sends for the pad's buttons (packaging/port/velvetlimit.gptk),
// and the game plays as with the console's pad (Enter is START, the menu's picture names the
// buttons).
bool desktop_keys();

// Whether the processor is slow enough that a long computation at a turn would be felt: the
// handheld's 200 MHz ARM.
bool processor_slow();
