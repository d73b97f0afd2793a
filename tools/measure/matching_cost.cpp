// SPDX-License-Identifier: GPL-3.0-or-later
// How the work the hint counts for four opponents and more on the river stands against its
// time on this processor: random river spots of four to seven opponents counted within the
// desktop's budget, each spot's time against its work times an evaluation's time (timed in a
// count of one opponent, whose work is its evaluations). A ratio above 1 is a count that takes
// longer than its work says; prints the median, the 90th percentile and the highest, and the
// dearest count's time.
//   matching_cost [--spots N]   (default 400)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "table/hint.h"

namespace {

// The least of five timings of `times` counts: the others' work on a shared machine only adds.
double seconds_of(const Spot& spot, long budget, int times, Chance& chance) {
  double least = 1e9;
  for (int run = 0; run < 5; ++run) {
    const auto start = std::chrono::steady_clock::now();
    for (int t = 0; t < times; ++t) chance = exact_chance_within(spot, budget);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / times;
    least = seconds < least ? seconds : least;
  }
  return least;
}

}  // namespace

int main(int argc, char** argv) {
  int spots = 400;
  if (argc == 3 && std::strcmp(argv[1], "--spots") == 0) {
    spots = std::atoi(argv[2]);
  } else if (argc != 1) {
    std::fprintf(stderr, "usage: matching_cost [--spots N]\n");
    return 2;
  }
  FastEval::tables();
  Spot one;
  one.hole = {12, 13 + 12};
  one.board = {0, 13 + 1, 26 + 2, 39 + 3, 7};
  one.board_count = BOARD_SIZE;
  Chance chance;
  const double evaluation = seconds_of(one, EXACT_EVALUATIONS, 400, chance) / chance.work;
  std::mt19937 random(7);
  std::vector<double> ratios;
  double dearest = 0;
  for (int s = 0; s < spots; ++s) {
    std::array<CardCode, CARD_CODES> deck{};
    for (int card = 0; card < CARD_CODES; ++card) deck[card] = static_cast<CardCode>(card);
    std::shuffle(deck.begin(), deck.end(), random);
    Spot spot;
    spot.hole = {deck[0], deck[1]};
    for (int k = 0; k < BOARD_SIZE; ++k) spot.board[k] = deck[2 + k];
    spot.board_count = BOARD_SIZE;
    spot.opponents = 4 + s % 4;
    const long budget = EXACT_EVALUATIONS - static_cast<long>(HINT_SAMPLES) * (1 + spot.opponents);
    chance = exact_chance_within(spot, budget);
    if (chance.work < 3000) continue;  // the holdings' evaluations and little more
    const double seconds = seconds_of(spot, budget, chance.work < 100000 ? 10 : 1, chance);
    dearest = seconds > dearest ? seconds : dearest;
    ratios.push_back(seconds / (static_cast<double>(chance.work) * evaluation));
  }
  if (ratios.empty()) return 1;
  std::sort(ratios.begin(), ratios.end());
  std::printf(
      "an evaluation %.2f ns; %zu spots of four to seven on the river, time against work:"
      " median %.2f, 90%% %.2f, highest %.2f; the dearest count %.2f ms\n",
      evaluation * 1e9, ratios.size(), ratios[ratios.size() / 2], ratios[ratios.size() * 9 / 10],
      ratios.back(), dearest * 1e3);
  return 0;
}
