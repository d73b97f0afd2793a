// SPDX-License-Identifier: GPL-3.0-or-later
// The device the game runs on: which one it is (the handheld, the web page or the desktop) and
// whether its buttons are there. Start-up fills the record once (start_device); the game only
// reads it afterwards, and asks what the platform can do (platform/abilities.h) rather than
// which one it is: only src/platform reads `handheld` and `web_page`.
#pragma once

// Where the console's launcher lives (platform/launcher.h).
constexpr char LAUNCHER_DIRECTORY[] = "/usr/gp2x";

// A record of the device: what it is, and whether its buttons are there.
struct Device {
  bool handheld = false;  // the console build: launcher hand-over, no window
  // The web page (the emscripten build): the keys play the pad, the page scales the canvas,
  // START in the menu goes back to the splash (there is nothing to quit to), and the music hook
  // starts the next track itself (no threads there, and the browser calls it outside any lock).
  bool web_page = false;
  bool keys_act_as_pad = false;  // key presses are handed on as buttons by the waits
  // The game's buttons are there: joystick 0 could be opened, or the keys play the pad.
  bool joystick_present = false;
  // Where the launcher is: LAUNCHER_DIRECTORY; a test points it at a folder of its own, whose
  // name it keeps for as long as it is pointed at.
  const char* launcher_directory = LAUNCHER_DIRECTORY;
};

// This build's device as it starts, before the buttons are looked for: the handheld in the
// console's build (VELVET_GP2X), the web page in emscripten's, else the desktop.
Device built_device();

// The device the game runs on, as start_device found it.
const Device& device();

// Which device this is, for src/platform alone: the build's own (known when it is compiled, so
// the page's build leaves out the others' code), or the one a test plays on the desktop.
bool is_handheld();
bool is_web_page();

// Called by start-up once the screen is open: looks for joystick 0 (where the pad is one,
// pad_is_a_joystick; the mouse pointer is hidden then), and on the desktop with a real window
// and in the web page, when there is none, lets the keyboard play the pad (keys_act_as_pad and
// joystick_present: the menu and the button waits run as on the console).
void start_device();

// Test seam: the record a test writes to play on another device (the handheld, the page, with
// or without buttons); `test_device() = built_device()` puts this build's start back.
Device& test_device();

// The environment variable a handheld port's launcher sets: the pad comes as keys there, and the
// game takes the whole screen.
extern const char* const PORT_VARIABLE;
