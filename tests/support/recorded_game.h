// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game played with a hand history listening, for the tests that read its file.
#pragma once

#include <string>

#include "records/history.h"

struct Table;

// Plays a whole game at `table` as the main loop does (open_game, then hands until it ends), the
// human's letters read from `letters`, with a hand history listening; returns the file's text.
std::string play_recorded_game(Table& table, const std::string& letters, long long game_number,
                               HandClock clock);
