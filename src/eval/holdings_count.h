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

// The cards left (at most 52, numbered from 0) and how each two of them stand, with the
// holdings beaten and tied in all and by card, kept as they are told.
class Holdings {
 public:
  static constexpr int MOST = 52;
  explicit Holdings(int cards) : cards_(cards < MOST ? cards : MOST) {}

  // How the holding of cards i and j stands (i < j; each holding told once, before counting).
  void tell(int i, int j, Against against) {
    against_[i][j] = against;
    if (against == Against::Beaten) {
      ++beaten_;
      ++beaten_with_[i];
      ++beaten_with_[j];
    } else if (against == Against::Tied) {
      ++tied_;
      ++tied_with_[i];
      ++tied_with_[j];
    }
  }

  int cards() const { return cards_; }
  // i < j.
  Against against(int i, int j) const { return against_[i][j]; }
  int32_t beaten() const { return beaten_; }
  int32_t tied() const { return tied_; }
  int32_t beaten_with(int card) const { return beaten_with_[card]; }
  int32_t tied_with(int card) const { return tied_with_[card]; }

 private:
  int cards_;
  std::array<std::array<Against, MOST>, MOST> against_;  // [lower][higher], read only where told
  // 32 bits are enough for the 1,326 holdings of a whole deck, even squared, and cheaper on a
  // 32-bit processor.
  int32_t beaten_ = 0, tied_ = 0;
  std::array<int32_t, MOST> beaten_with_{}, tied_with_{};
};

// The share summed over the deals (1 for a deal the human wins, 1/k for one split k ways, 0 for
// a loss) and the number of deals: every ordered way to give each opponent two cards, no card
// twice.
struct DealsCount {
  double share_sum = 0;
  double deals = 0;
  long work = 0;        // of a count within a budget: what it took, in evaluations' time
  bool counted = true;  // false: the budget ran out first, and share_sum is not the deals'
};

// Every deal of the holdings to `opponents` seats (1 to 3; none at all for any other count).
DealsCount count_deals(const Holdings& holdings, int opponents);

// The work count_deals takes once the holdings are told, in about the time of one evaluation:
// none for one or two opponents; for three, each holding again with every card left. 0 for any
// other count.
long count_deals_work(int cards, int opponents);

// The most seats counted through matchings.
constexpr int MATCHED_SEATS_MOST = 7;

// Every deal of the holdings to `opponents` seats (1 to MATCHED_SEATS_MOST), counted through the
// fewer of two kinds of holdings: those that do not beat the human, every set of `opponents` of
// them that share no card (the only deals the human has a share of); or those that do not lose
// to it, every set of none to `opponents` of them that share no card, the deals they spoil
// taken off the deals of all holdings in turn. The sets are counted card by card, by which of
// the cards after it they have taken, not one by one. Gives up (counted false) once the count
// would take more than `budget` evaluations' time or keep counts for more sets of taken cards
// than it has room for, or where the sums taken off would leave the share less sure than 1e-12.
DealsCount count_matched_deals(const Holdings& holdings, int opponents, long budget);
