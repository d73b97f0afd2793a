// SPDX-License-Identifier: GPL-3.0-or-later
// The opponents' holdings on a whole board, counted: every two of the cards left is a holding
// one opponent may have, and each stands against the human's hand as beaten, tied or winning.
// The human's share of the pot is summed over every deal of holdings to the opponents, each
// deal once, without dealing them one by one.
#pragma once

#include <array>
#include <cstdint>

// How one holding stands against the human's hand on the board.
enum class Against : uint8_t { Beaten, Tied, Wins };

// The cards left (at most 52), and how each two of them stand: against[i][j] for i != j, the
// same both ways round.
struct Holdings {
  static constexpr int MOST = 52;
  int cards = 0;
  std::array<std::array<Against, MOST>, MOST> against{};
};

// The share summed over the deals (1 for a deal the human wins, 1/k for one split k ways, 0 for
// a loss) and the number of deals: every ordered way to give each opponent two cards, no card
// twice.
struct DealsCount {
  double share_sum = 0;
  double deals = 0;
};

// Every deal of the holdings to `opponents` seats (1 to 3; none at all for any other count).
DealsCount count_deals(const Holdings& holdings, int opponents);

// The work count_deals takes, in about the time of one evaluation: the holdings for one or two
// opponents; for three, each holding again with every card left. 0 for any other count.
long count_deals_work(int cards, int opponents);
