// SPDX-License-Identifier: GPL-3.0-or-later
// The computer seats' action icons shown: the table's pause before them, the flip, the pause after.
#pragma once

#include "gfx/display.h"

struct Table;

// Draws each computer seat's last-action icon (gfx/table_draw.h) and flips the screen; pauses
// game_speed ms before and after while the human is in the hand. `asks`: the flip shows the
// human's turn, the moment from which presses answer it (input/wait.h: question_shown), the
// pause after it included.
void show_action_icons(const Display& display, const Table& table, int game_speed,
                       bool asks = false);
