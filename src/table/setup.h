// SPDX-License-Identifier: GPL-3.0-or-later
// Game, seating and hand setup.
#pragma once

#include <array>
#include <string>

struct Table;

// The 43 opponent names the seating writes into name_pool (one repeats, at 3 and 38).
extern const std::array<const char*, 43> NAME_POOL;
// The elimination game's fixed line-up for seats 1..7.
extern const std::array<const char*, 7> FIXED_LINEUP;

// hands_played 0, dealer and blind seats back to 0, 1 and 2, a fresh card_table, every seat in
// play at start_money; shows the table (the view's game_opened).
void setup_game(Table& table);
// Names, human/computer roles and profiles of all eight seats.
void seat_players(Table& table);
// New deck, per-seat resets, blind level, dealer and blind seats, posted blinds.
void setup_hand(Table& table);
// A new game as the main loop starts one: setup_game, a first hand setup (the dealer and the
// blinds move on once before anybody is seated), then seat_players.
void open_game(Table& table);
