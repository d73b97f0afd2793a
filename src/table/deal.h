// SPDX-License-Identifier: GPL-3.0-or-later
// The deal: which deck position goes to which seat and to the board, and when.
#pragma once

#include "table/seats.h"

struct Table;

// Deck positions of each seat's two hole cards. The human's first card is position 30, not 0;
// positions 0, 15..19, 26..29 and 31..51 are never dealt.
constexpr int HOLE_CARD_POSITIONS[MAX_SEATS][2] = {{30, 1}, {2, 3},   {4, 5},   {6, 7},
                                                   {8, 9},  {20, 21}, {22, 23}, {24, 25}};

// Deck positions of the five community cards: flop 1..3, turn, river.
constexpr int BOARD_POSITIONS[BOARD_SIZE] = {10, 11, 12, 13, 14};

// Community cards on the table in each betting round (0 pre-flop .. 3 river).
constexpr int BOARD_CARDS_BY_ROUND[4] = {0, 3, 4, 5};

// Adds the cards of betting round `round` from `cards` to the hand of every seat at the table
// (the first seat_count of its rules, at most MAX_SEATS): the two hole cards in round 0, the flop
// in round 1, the turn in 2, the river in 3. Any other round deals nothing.
void deal_round(Table& table, const Deck& cards, int round);

// Reseeds the table's generator with the next deck seed and returns a random permutation of
// the table's card_table.
Deck build_deck(Table& table);
