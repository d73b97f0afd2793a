// SPDX-License-Identifier: GPL-3.0-or-later
// The computer seats' action icons shown: the table's pause before them, the flip, the pause after.
#include "screens/action_icons.h"

#include "gfx/table_draw.h"
#include "input/wait.h"
#include "log/log.h"
#include "platform/platform.h"
#include "table/table.h"

void show_action_icons(const Display& display, const Table& table, int game_speed, bool asks) {
  const bool human_plays = table.state.seats[0].in_hand;
  if (human_plays) pause_ms(game_speed);
  draw_action_icons(display, table);
  flip_screen();
  if (asks) {
    question_shown();
    log_line("The turn is shown");  // tools wait for it: a press from now on counts
  }
  if (human_plays) pause_ms(game_speed);
}
