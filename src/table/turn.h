// SPDX-License-Identifier: GPL-3.0-or-later
// One seat's turn and the money rules of fixed-limit betting.
#pragma once

#include <string>

#include "ai/ai.h"
#include "table/seats.h"

struct Table;

// Result codes of a turn.
enum TurnResult { TURN_NOT_APPLIED = 0, TURN_DONE = 1, TURN_RAISED = 2, TURN_QUIT = 3 };

// Asks seat `seat` of the table for its word (decide for a computer seat, human_action for the
// human) and applies it to the seat and the table's pot. Returns a TurnResult.
int player_turn(Table& table, int seat, int round, bool verbose);
// What a computer seat is given for its turn: its cards and bet, the hand's bet level, the round
// and the seats still in the hand.
AiTurn opponent_turn(const Table& table, const Player& seat, int round);
// Seats among the table's first seat_count with in_hand set (the deciding seat included).
int players_in_hand(const Table& table);
// Applies a word that has already been chosen (the second half of player_turn).
int apply_action(Table& table, int seat, int round, const std::string& word);

// The raise step of a betting round: small_bet in rounds 0 and 1, big_bet in rounds 2 and 3.
int raise_step(const Table& table, int round);
// Whether a "Bet" in this round still raises (one step more stays within the hand's cap) rather
// than turning into a call or a check.
bool raise_allowed(const Table& table, int round);
