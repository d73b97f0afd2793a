// SPDX-License-Identifier: GPL-3.0-or-later
// A journal played back on the table: its mark on the felt, and its rests with their keys.
#pragma once

#include <SDL/SDL.h>

#include <string>

#include "screens/table_view.h"

// Whether the table shows a journal played back (the view's replay, with its keys' record).
bool replaying(const TableLook& look);

// What the replay's band says: its keys, and while it stands still that it does.
std::string replay_band_words(bool paused);

// The replay's mark over the table picture about to be flipped: `words`, or what the keys do.
// Draws nothing outside a replay.
void draw_replay_mark(const TableLook& look, const std::string& words = "");

// A replay's rest of `ms` at one of its moments, with its keys: returns at once when leaving,
// after one step, or waits while paused.
void replay_rest(const TableLook& look, Uint32 ms);

// How long a replay shows a result or its end: ten of the game's pauses, at least a second.
Uint32 replay_hold_ms(const TableLook& look);
