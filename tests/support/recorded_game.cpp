// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game played with a hand history listening.
#include "recorded_game.h"

#include <sstream>

#include "table/hand.h"
#include "table/table.h"

std::string play_recorded_game(Table& table, const std::string& letters, long long game_number,
                               HandClock clock) {
  std::ostringstream file;
  HandHistory history(file, game_number, clock);
  play_listened_game(table, letters, history);
  return file.str();
}
