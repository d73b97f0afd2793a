// SPDX-License-Identifier: GPL-3.0-or-later
// The X connection a desktop window's events arrive on. Apart from platform/platform.cpp, since
// Xlib's names (Display) clash with the game's.
#pragma once

// The descriptor of the X connection SDL reads the window's events from; -1 without an X window
// (the handheld, the dummy driver, the page, a build without SDL's X11 driver).
int x11_event_descriptor();

// Whether Xlib holds events it has already read from the connection (a round trip after SDL's
// pump can read some): they would not wake a wait on the descriptor. False without X.
bool x11_events_read_ahead();
