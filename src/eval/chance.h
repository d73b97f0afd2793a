// SPDX-License-Identifier: GPL-3.0-or-later
// The chance to win from the cards a player sees: the share of the pot the player can expect at
// the showdown against the opponents still in, ranked by the fast evaluator as the showdown
// ranks them: counted over every deal of the unseen cards where that fits the budget given,
// from sampled deals otherwise.
#pragma once

#include <array>
#include <cstdint>

#include "cards/cards.h"
#include "eval/fast_eval.h"

// The estimator's own random numbers (xorshift128, 32-bit words): never the table's generator,
// so the game deals and decides exactly as without a hint.
class HintRandom {
 public:
  explicit HintRandom(uint64_t seed);
  uint32_t next();
  // 0..range-1 (range 1..2^16; the bias is below one in 65,536).
  int below(int range) {
    return static_cast<int>((static_cast<uint64_t>(next()) * static_cast<uint32_t>(range)) >> 32);
  }

 private:
  std::array<uint32_t, 4> state_{};
};

// What the player knows: the two hole cards, the board so far, and how many other seats are in.
struct Spot {
  std::array<CardCode, 2> hole{};
  std::array<CardCode, BOARD_SIZE> board{};
  int board_count = 0;  // 0, 3, 4 or 5
  int opponents = 1;    // 1..7
};

// The expected share of the pot (1 for a win, 1/k for a pot split k ways, 0 for a loss), and
// the margin of its estimate (1.96 standard errors: 95 in 100 estimates fall within it). An
// exact share was counted over every deal and has no margin.
struct Chance {
  double share = 0;
  double margin = 0;
  int samples = 0;     // deals sampled; 0 when exact
  bool exact = false;  // counted over every deal of the unseen cards
  long work = 0;       // what a count took (or took until it gave up), in evaluations' time
};

// Samples `samples` deals of the unseen cards: each opponent's two cards and the rest of the
// board.
Chance sample_chance(const Spot& spot, int samples, HintRandom& random);

// The evaluations an exact count of the spot takes: every board still to come, and for each
// the human's hand and every two cards an opponent may hold (with three opponents, the count
// of the deals too, in evaluations' time). 0 where that is not known before counting (before
// the flop nothing is counted; four opponents and more are counted where it turns out to fit
// the budget, exact_chance_within, and sampled otherwise).
long exact_evaluations(const Spot& spot);

// The exact share, counted over every deal of the unseen cards: every board to come and every
// holding of the opponents, each deal once (for two or three opponents, every two or three
// holdings that share no card). Only for a spot whose exact_evaluations is above 0.
Chance exact_chance(const Spot& spot);

// The same count for one to seven opponents from the flop on (four and more through the sets
// of holdings that share no card, holdings_count.h), made only while it takes at most `budget`
// evaluations' time: once it would take more it gives up, with a chance that is not exact (no
// share, no samples) and the work spent so far. Spends none where the boards' evaluations
// alone are past the budget.
Chance exact_chance_within(const Spot& spot, long budget);

// The category of the player's cards so far (with no board: a pair or a high card).
int spot_category(const Spot& spot);

// The seed of a spot's own generator: the same hand number and cards give the same seed.
uint64_t spot_seed(const Spot& spot, int hand_number);

// The estimate for a spot: exact where the count takes at most `exact_budget` evaluations,
// otherwise `samples` deals drawn with `random`; with no opponent left the whole pot (exact).
// Four opponents and more are counted within the budget less the samples' evaluations (at most
// one per hand dealt), so that a count given up and the samples after it stay within it.
Chance estimate_chance(const Spot& spot, int samples, long exact_budget, HintRandom& random);
