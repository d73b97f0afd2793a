// SPDX-License-Identifier: GPL-3.0-or-later
// The table in words: what the human's buttons do now (the Buttons panel's labels and the web
// page's thumb buttons say the same), and what a player who cannot see the picture is told.
#pragma once

#include <string>
#include <vector>

#include "platform/page.h"
#include "table/seats.h"
#include "table/view.h"

struct Table;

// What B does at the human's turn: bets while nobody has, raises while the hand's cap allows,
// and otherwise calls or checks as Y does.
enum class BetWord { Bet, Raise, Call, Check };  // gfx/table_draw.cpp labels them in this order

// What the human's buttons do on the table as it stands: Y pays `to_call` (checks at 0 or
// less), B does `bet`, by `raise_step` when it bets or raises, so that the round's bet stands at
// `bet_to`; A folds. B bets where nothing is to be raised in the betting round (the blinds are
// the first round's bets) and raises where it is.
struct TurnOffer {
  int to_call;
  BetWord bet;
  int raise_step;
  int bet_to;
};
TurnOffer turn_offer(const Table& table);

// The thumb buttons for the human's turn, Y, B, A: "Call $20" or "Check"; "Raise to $40", "Bet
// $10", or "Call" / "Check" where the cap makes B call; "Fold".
std::vector<PageButton> turn_buttons(const Table& table);

// A card in words, "ace of diamonds".
std::string card_words(const Card& card);

// The human's cards and the board as drawn: "You hold ace of diamonds, four of hearts. Board:
// king of spades, two of clubs, ten of hearts." (no board before the flop: "Board: none yet.").
std::string cards_words(const Table& table);

// At the human's turn: "Your turn. " with cards_words, the pot and what calling costs.
std::string turn_words(const Table& table);

// The word just applied for `seat`: "Anna raises to $20." (the round's bet, as the terminal
// says it), "Anna bets $10." (the round's first), "Anna calls $20." (the round's bet too),
// "Anna checks.", "Anna folds."; empty for a seat without a word.
std::string action_words(const Table& table, int seat);

// The result panel in words: its headline, the human's hand, the opponent's, the human's money.
std::string result_words(const Table& table, const ResultPanel& panel);
