// SPDX-License-Identifier: GPL-3.0-or-later
// Computes one hint, a number of times, for the costliest spots the handheld meets: the most
// cards to sample (seven opponents before the flop), the largest exact counts its budget
// allows (two opponents on the turn, three on the river), and for seven opponents on the river
// the dearest of the counts made through the sets of holdings (exact-many) and one given up
// at the budget, then sampled (given-up); with the handheld's samples and budget. Run once
// with 0 and once with N, the difference of the instructions counted
// (tools/measure/hint_cost.sh) is the cost of N hints.
//   hint_cost sampled|exact|exact-river|exact-many|given-up N
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "table/hint.h"

namespace {

Spot spot_of_kind(const std::string& kind) {
  Spot spot;
  spot.hole = {12, 13 + 11};  // ace and king of two suits
  spot.opponents = 7;
  if (kind == "sampled") return spot;
  spot.board = {13 + 10, 26 + 5, 39 + 0, 9, 13 + 3};  // queen, seven, two, jack, five
  spot.board_count = kind == "exact" ? 4 : 5;
  spot.opponents = kind == "exact" ? 2 : 3;
  if (kind == "exact-many") {
    // A pair of fours against four on a board of three, ace, six, three and five: the dearest
    // count the handheld made in tools/measure/river_hints.cpp's 20,000 hands of seed 1.
    spot.hole = {26 + 2, 13 + 2};
    spot.board = {39 + 1, 39 + 12, 4, 26 + 1, 39 + 3};
    spot.opponents = 4;
  } else if (kind == "given-up") {
    // A pair of sevens with a king against seven: the count takes more than the handheld's
    // budget (43,457 evaluations' time, the desktop's counts it).
    spot.hole = {13 + 11, 13 + 5};
    spot.board = {39 + 12, 26 + 8, 39 + 5, 26 + 1, 3};
    spot.opponents = 7;
  }
  return spot;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string kind = argc == 3 ? argv[1] : "";
  if (kind != "sampled" && kind != "exact" && kind != "exact-river" && kind != "exact-many" &&
      kind != "given-up") {
    std::cerr << "usage: hint_cost sampled|exact|exact-river|exact-many|given-up N\n";
    return 2;
  }
  const int times = std::atoi(argv[2]);
  const Spot spot = spot_of_kind(kind);
  FastEval::tables();
  double sum = 0;
  for (int t = 0; t < times; ++t) {
    HintRandom random(static_cast<uint64_t>(t) + 1);
    if (kind == "exact" || kind == "exact-river") {
      if (exact_evaluations(spot) > HANDHELD_EXACT_EVALUATIONS) return 1;
      sum += exact_chance(spot).share;
    } else if (kind == "sampled") {
      sum += sample_chance(spot, HANDHELD_HINT_SAMPLES, random).share;
    } else {
      const Chance chance =
          estimate_chance(spot, HANDHELD_HINT_SAMPLES, HANDHELD_EXACT_EVALUATIONS, random);
      if (chance.exact != (kind == "exact-many")) return 1;
      sum += chance.share;
    }
  }
  std::cout << sum << "\n";
  return 0;
}
