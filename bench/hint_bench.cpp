// SPDX-License-Identifier: GPL-3.0-or-later
// What one hint costs: the chance to win for 8 seats (7 opponents) before the flop, the most
// cards to sample, with the desktop's 10,000 samples (tools/measure/fast_eval_ratio.sh reports its
// time and, under callgrind, its instructions); and the time of the dearest exact counts, and
// of a count given up.
#include <benchmark/benchmark.h>

#include "table/hint.h"

namespace {

// Ace and king of different suits, seven opponents, no board yet.
Spot eight_seats() {
  Spot spot;
  spot.hole = {12, 13 + 11};
  spot.board_count = 0;
  spot.opponents = 7;
  return spot;
}

__attribute__((noinline)) double hint_once(uint64_t seed) {
  HintRandom random(seed);
  return sample_chance(eight_seats(), HINT_SAMPLES, random).share;
}

void BM_HintEightSeats(benchmark::State& state) {
  FastEval::tables();  // built once, before the first hint
  uint64_t seed = 1;
  for (auto _ : state) benchmark::DoNotOptimize(hint_once(seed++));
}

constexpr int COUNTED_HINTS = 5;  // HINTS in tools/measure/fast_eval_ratio.sh

void BM_HintCounted(benchmark::State& state) {
  FastEval::tables();
  uint64_t seed = 1;
  for (auto _ : state) benchmark::DoNotOptimize(hint_once(seed++));
}

// The dearest exact count the desktop makes: two opponents from the flop (1,081 boards of 991
// evaluations), for a flush draw with two over cards.
void BM_HintExactThreeHandedFlop(benchmark::State& state) {
  Spot spot;
  spot.hole = {12, 11};                // ace and king of one suit
  spot.board = {10, 5, 13 + 0, 0, 0};  // its queen and seven, another suit's two
  spot.board_count = 3;
  spot.opponents = 2;
  FastEval::tables();
  for (auto _ : state) benchmark::DoNotOptimize(exact_chance(spot).share);
}

// Three opponents on the turn, the other exact count the desktop makes (46 boards, and the
// deals of three counted on each).
void BM_HintExactFourHandedTurn(benchmark::State& state) {
  Spot spot;
  spot.hole = {12, 11};
  spot.board = {10, 5, 13 + 0, 26 + 9, 0};  // and another suit's jack
  spot.board_count = 4;
  spot.opponents = 3;
  FastEval::tables();
  for (auto _ : state) benchmark::DoNotOptimize(exact_chance(spot).share);
}

// The dearest count of four opponents and more on the river that tools/measure/river_hints.cpp
// met in 20,000 hands of seed 1 within the desktop's budget (through the sets of holdings, five
// opponents against a pair of aces), and a count of seven given up and sampled after: the
// dearest hints of the river.
Spot six_handed_river() {
  Spot spot;
  spot.hole = {26 + 4, 39 + 12};
  spot.board = {3, 39 + 6, 39 + 11, 26 + 12, 13 + 10};
  spot.board_count = 5;
  spot.opponents = 5;
  return spot;
}

void BM_HintExactSixHandedRiver(benchmark::State& state) {
  const Spot spot = six_handed_river();
  FastEval::tables();
  HintRandom random(1);
  if (!estimate_chance(spot, HINT_SAMPLES, EXACT_EVALUATIONS, random).exact)
    state.SkipWithError("no longer counted within the budget");
  for (auto _ : state)
    benchmark::DoNotOptimize(estimate_chance(spot, HINT_SAMPLES, EXACT_EVALUATIONS, random));
}

void BM_HintGivenUpEightHandedRiver(benchmark::State& state) {
  Spot spot;
  spot.hole = {13 + 11, 13 + 5};  // a pair of sevens with a king
  spot.board = {39 + 12, 26 + 8, 39 + 5, 26 + 1, 3};
  spot.board_count = 5;
  spot.opponents = 7;
  FastEval::tables();
  HintRandom random(1);
  if (estimate_chance(spot, HINT_SAMPLES, EXACT_EVALUATIONS, random).exact)
    state.SkipWithError("counted within the budget after all");
  for (auto _ : state)
    benchmark::DoNotOptimize(estimate_chance(spot, HINT_SAMPLES, EXACT_EVALUATIONS, random));
}

}  // namespace

BENCHMARK(BM_HintExactSixHandedRiver)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HintGivenUpEightHandedRiver)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HintExactThreeHandedFlop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HintExactFourHandedTurn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HintEightSeats)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HintCounted)->Iterations(COUNTED_HINTS)->Unit(benchmark::kMillisecond);
