// The one place that knows the handheld from the desktop and the web page.
#pragma once

#include <SDL/SDL.h>

// Whether key presses act as the console's buttons: set by start-up on the desktop when a real
// window opened and no joystick was found, and in the web page; false on the handheld and in
// headless play. The waits read it (input/wait.h).
extern bool keys_act_as_pad;

// Whether the game runs in a web page (the emscripten build). There the keys play the pad,
// START in the menu goes back to the splash (there is nothing to quit to), and the music hook
// starts the next track itself (no threads, and the browser calls it outside any audio lock).
// Tests may raise it to see the page's behaviour.
extern bool web_page;

// Puts keys_act_as_pad and web_page back to their start values (for tests).
void reset_platform();

// Waits for the next event and fills it in; false when the event system is down. Blocks
// (SDL_WaitEvent) on the desktop and the handheld; the page has no blocking wait, so there it
// looks every few milliseconds and gives the browser its turn in between.
bool wait_for_event(SDL_Event& event);

// Called by start-up after joystick 0 was looked for. Where the keyboard plays the pad (in the
// web page, when no joystick was found), raises keys_act_as_pad and joystick_present: the
// game's buttons are there, so the menu and the button waits run as on the console.
void let_keys_play();
