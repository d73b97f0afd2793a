// SPDX-License-Identifier: GPL-3.0-or-later
// The wait for events and the rest between them, each woken at once by what the game answers;
// and, on the page, the waits for what it fetches after its first frame.
#pragma once

#include <SDL/SDL.h>

// Waits for the next event and fills it in; false when the event system is down. After a quit
// signal (quit_signalled) it fills in an SDL_QUIT at once. In a desktop
// window it sleeps until the X connection has news (a key answers at once), looking at the queue
// anyway twice a second (so does the dummy driver without a joystick, which has nothing to
// read); on the handheld, or with a real joystick, it sleeps between looks every 40 ms; a signal
// (SIGINT, SIGTERM: SDL's quit) wakes it at once.
// The page has no blocking wait, so there it looks every few milliseconds and gives the browser
// its turn in between.
bool wait_for_event(SDL_Event& event);

// Work the page's wait does at each look, where the game is not asleep (the music's track
// changes: the page has no threads); null for none. Not called on the other platforms.
void set_wait_chore(void (*chore)());

// Sleeps up to ms milliseconds and may wake sooner: when a desktop window's X connection has
// news, or a signal arrives. The page sleeps at most 50 ms at a time. The caller looks at what
// woke it (input/wait.h's pause looks for a quit) and rests again for what is left.
void rest(Uint32 ms);

// Whether the music files may still be on their way: the page fetches them after its first
// frame, so the game starts without them, and the music starts once they are there (or have
// failed to come). Always false on the desktop and the handheld, where they are on disk.
bool music_on_its_way();
// The same for the table's sound effects, which the page fetches after its first frame too.
bool sounds_on_their_way();
// Waits while the table's pictures and the fonts may still be on their way: the page fetches
// them after its first frame, while the player reads the splash, and the menu needs them.
// Returns at once on the desktop and the handheld, where they are on disk.
void wait_for_pictures();
