// SPDX-License-Identifier: GPL-3.0-or-later
// Every wait for a button, and every timed pause, goes through here.
#pragma once

#include <SDL/SDL.h>

#include <functional>

// The places that wait for the player.
enum class WaitSite { Splash, HumanTurn, Result, FinalWin, Menu, Offer, Replay };

using EventHandler = std::function<void(const SDL_Event&)>;

// One pass: blocks (wait_for_event, platform/platform.h: no busy spin) until an event arrives, then
// hands it and every other queued event, in order, to `handle`; returns once the queue is empty.
// An SDL_QUIT (window closed, Ctrl-C, SIGTERM) is never handed on: it ends the program
// (quit_on_request, platform/shutdown.h). While keys_act_as_pad (platform/platform.h), every key
// press is handed on as the joystick button it stands for (platform/keys.h); Enter and Space on
// the desktop (GO_ON) as B at the splash, the result panel, the menu and the offer to go on; at the
// splash and the result panel any other key but a modifier as B too; keys that stand for none are
// dropped. A left mouse press (a click, or a tap on a touchscreen) is handed on as the button its
// place stands for on the screen that waits (input/taps.h), a menu row's choice first; elsewhere it
// is dropped.
void wait_pass(WaitSite site, const EventHandler& handle);

// Hands every event queued now to `handle`, as a pass does, without waiting for one.
void poll_pass(WaitSite site, const EventHandler& handle);

// Drops the presses (joystick buttons, keys, mouse buttons: clicks and taps) that came before
// now: called once a question is on the screen (a turn at the table, the result panel, the final
// win, the splash, the menu), so that only presses made while the player sees it answer it, never
// one made during the table's pauses. A quit (the window closed, Ctrl-C, SIGTERM) is never
// dropped: it ends the program here (quit_on_request, platform/shutdown.h).
void drop_earlier_presses();

// The moment a question is there for the player: the one rule of what answers it, for the window,
// the page and the terminal. Everything pressed (buttons, keys, clicks, taps) or typed ahead on
// a terminal before it is dropped; whatever comes from it on, also during the pause that
// follows before the wait, answers. A screen calls it right after the flip that shows the
// question, the terminal right before its prompt is written.
void question_shown();

// Drops the earlier presses, then passes until a joystick button has been pressed (any button);
// the pass that saw it is finished, so the queue is empty on return. Other events are dropped.
// Without `drop_earlier` the presses since the screen's question showed count too (the caller
// dropped the ones before it then, with question_shown or drop_earlier_presses).
void wait_for_any_button(WaitSite site, bool drop_earlier = true);

// Pauses the game for ms milliseconds (in the game: a rest that only the window or a signal
// wakes, ending the program as soon as a quit arrives; tests may replace it), then ends the
// program if a quit is waiting. A test replaces the rest with its own (platform/seams.h); a test
// sees every pass too, just before it blocks.
void pause_ms(Uint32 ms);

// Ends the program in order (quit_on_request, platform/shutdown.h) if an SDL_QUIT is waiting in the
// event queue; other events stay queued. Also for the places that read standard input instead of
// waiting.
void end_on_quit_request();
