// SPDX-License-Identifier: GPL-3.0-or-later
// Computes one hint, a number of times, for the costliest spots the handheld meets: the most
// cards to sample (seven opponents before the flop) and the largest exact counts its budget
// allows (two opponents on the turn, three on the river), with the handheld's samples and
// budget. Run once with 0 and once with N, the difference of the instructions counted
// (tools/measure/hint_cost.sh) is the cost of N hints.
//   hint_cost sampled|exact|exact-river N
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "table/hint.h"

int main(int argc, char** argv) {
  const bool river = argc == 3 && std::strcmp(argv[1], "exact-river") == 0;
  const bool exact = argc == 3 && (river || std::strcmp(argv[1], "exact") == 0);
  if (argc != 3 || (!exact && std::strcmp(argv[1], "sampled") != 0)) {
    std::cerr << "usage: hint_cost sampled|exact|exact-river N\n";
    return 2;
  }
  const int times = std::atoi(argv[2]);
  Spot spot;
  spot.hole = {12, 13 + 11};  // ace and king of two suits
  if (exact) {
    spot.board = {13 + 10, 26 + 5, 39 + 0, 9, 13 + 3};  // queen, seven, two, jack, five
    spot.board_count = river ? 5 : 4;
    spot.opponents = river ? 3 : 2;
  } else {
    spot.opponents = 7;
  }
  FastEval::tables();
  double sum = 0;
  for (int t = 0; t < times; ++t) {
    if (exact) {
      if (exact_evaluations(spot) > HANDHELD_EXACT_EVALUATIONS) return 1;
      sum += exact_chance(spot).share;
    } else {
      HintRandom random(static_cast<uint64_t>(t) + 1);
      sum += sample_chance(spot, HANDHELD_HINT_SAMPLES, random).share;
    }
  }
  std::cout << sum << "\n";
  return 0;
}
