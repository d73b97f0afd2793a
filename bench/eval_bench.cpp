// SPDX-License-Identifier: GPL-3.0-or-later
// What one hand evaluation costs: get_points over a fixed set of seven-card hands, with the
// trace written to a null stream, and with a muted log (no trace built); and the fast evaluator
// over the same hands (tools/measure/fast_eval_ratio.sh: the speed ratio and the instructions of
// each).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <random>
#include <streambuf>
#include <vector>

#include "eval/eval.h"
#include "eval/fast_eval.h"
#include "table/seats.h"

namespace {

// Swallows everything written to it.
class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// Sends std::cout to a null stream while it lives.
class QuietLog {
 public:
  QuietLog() : old_(std::cout.rdbuf(&null_)) {}
  ~QuietLog() { std::cout.rdbuf(old_); }

 private:
  NullBuffer null_;
  std::streambuf* old_;
};

constexpr int HAND_COUNT = 1024;

// The same HAND_COUNT sorted seven-card hands on every run (fixed seed).
const std::vector<std::array<Card, HAND_SLOTS>>& fixed_hands() {
  static const std::vector<std::array<Card, HAND_SLOTS>> hands = [] {
    Deck in_order;
    build_card_table(in_order);
    std::mt19937 generator(20240611u);
    std::vector<std::array<Card, HAND_SLOTS>> made(HAND_COUNT);
    for (auto& hand : made) {
      Deck cards = in_order;
      std::shuffle(cards.begin(), cards.end(), generator);
      std::copy(cards.begin(), cards.begin() + HAND_SLOTS, hand.begin());
      std::sort(hand.begin(), hand.end(),
                [](const Card& a, const Card& b) { return a.value < b.value; });
    }
    return made;
  }();
  return hands;
}

void evaluate_hands(benchmark::State& state, bool category_mode, const Log& log) {
  const auto& hands = fixed_hands();
  QuietLog quiet;
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(get_points(log, hands[next].data(), HAND_SLOTS, category_mode));
    next = (next + 1) % hands.size();
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_GetPointsSevenCards(benchmark::State& state) {
  evaluate_hands(state, false, Log());
}
void BM_GetCategorySevenCards(benchmark::State& state) {
  evaluate_hands(state, true, Log());
}
void BM_GetPointsSevenCardsMuted(benchmark::State& state) {
  evaluate_hands(state, false, Log::muted());
}

// The same hands as card codes, for the fast evaluator.
const std::vector<std::array<CardCode, HAND_SLOTS>>& fixed_codes() {
  static const std::vector<std::array<CardCode, HAND_SLOTS>> codes = [] {
    std::vector<std::array<CardCode, HAND_SLOTS>> made;
    for (const auto& hand : fixed_hands()) {
      std::array<CardCode, HAND_SLOTS> hand_codes{};
      for (int k = 0; k < HAND_SLOTS; ++k) hand_codes[k] = card_code(hand[k]);
      made.push_back(hand_codes);
    }
    return made;
  }();
  return codes;
}

void BM_FastSevenCards(benchmark::State& state) {
  const auto& codes = fixed_codes();
  const FastEval& fast = FastEval::tables();
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(fast.value(codes[next].data(), HAND_SLOTS));
    next = (next + 1) % codes.size();
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_FastStrengthSevenCards(benchmark::State& state) {
  const auto& codes = fixed_codes();
  const FastEval& fast = FastEval::tables();
  size_t next = 0;
  for (auto _ : state) {
    const CardCode* c = codes[next].data();
    benchmark::DoNotOptimize(fast.strength7(
        FastEval::EMPTY_KEY + fast.card_key(c[0]) + fast.card_key(c[1]) + fast.card_key(c[2]) +
        fast.card_key(c[3]) + fast.card_key(c[4]) + fast.card_key(c[5]) + fast.card_key(c[6])));
    next = (next + 1) % codes.size();
  }
  state.SetItemsProcessed(state.iterations());
}

// Every seven-card hand once, in order, each hand's key the six cards' key plus the seventh's
// (as an enumeration of deals sums them); returns a sum of the strengths so none is skipped.
__attribute__((noinline)) uint32_t fast_every_hand_in_order(const FastEval& fast) {
  std::array<HandKey, CARD_CODES> keys{};
  for (int card = 0; card < CARD_CODES; ++card) keys[card] = fast.card_key(card);
  uint32_t sum = 0;
  for (int a = 0; a < CARD_CODES; ++a) {
    const HandKey ka = FastEval::EMPTY_KEY + keys[a];
    for (int b = a + 1; b < CARD_CODES; ++b) {
      const HandKey kb = ka + keys[b];
      for (int c = b + 1; c < CARD_CODES; ++c) {
        const HandKey kc = kb + keys[c];
        for (int d = c + 1; d < CARD_CODES; ++d) {
          const HandKey kd = kc + keys[d];
          for (int e = d + 1; e < CARD_CODES; ++e) {
            const HandKey ke = kd + keys[e];
            for (int f = e + 1; f < CARD_CODES; ++f) {
              const HandKey kf = ke + keys[f];
              for (int g = f + 1; g < CARD_CODES; ++g) sum += fast.strength7(kf + keys[g]);
            }
          }
        }
      }
    }
  }
  return sum;
}

constexpr double SEVEN_CARD_HANDS = 133784560;

void BM_FastEveryHandInOrder(benchmark::State& state) {
  const FastEval& fast = FastEval::tables();
  for (auto _ : state) benchmark::DoNotOptimize(fast_every_hand_in_order(fast));
  state.counters["hands/s"] =
      benchmark::Counter(SEVEN_CARD_HANDS * state.iterations(), benchmark::Counter::kIsRate);
}

// Every fixed hand once, for callgrind (tools/measure/fast_eval_ratio.sh counts these two
// functions).
__attribute__((noinline)) int fast_all_once(const FastEval& fast) {
  int sum = 0;
  for (const auto& hand : fixed_codes()) sum += fast.value(hand.data(), HAND_SLOTS).points;
  return sum;
}
// The same hands to their strengths only, the form the hint ranks with.
__attribute__((noinline)) uint32_t fast_strengths_once(const FastEval& fast) {
  uint32_t sum = 0;
  for (const auto& c : fixed_codes())
    sum += fast.strength7(FastEval::EMPTY_KEY + fast.card_key(c[0]) + fast.card_key(c[1]) +
                          fast.card_key(c[2]) + fast.card_key(c[3]) + fast.card_key(c[4]) +
                          fast.card_key(c[5]) + fast.card_key(c[6]));
  return sum;
}
__attribute__((noinline)) int muted_all_once() {
  int sum = 0;
  for (const auto& hand : fixed_hands())
    sum += get_points(Log::muted(), hand.data(), HAND_SLOTS, false);
  return sum;
}

constexpr int COUNTED_RUNS = 20;  // iterations of each counted benchmark: RUNS in the script

void BM_FastAllHandsCounted(benchmark::State& state) {
  const FastEval& fast = FastEval::tables();
  fixed_codes();
  for (auto _ : state) benchmark::DoNotOptimize(fast_all_once(fast));
}
void BM_FastStrengthsCounted(benchmark::State& state) {
  const FastEval& fast = FastEval::tables();
  fixed_codes();
  for (auto _ : state) benchmark::DoNotOptimize(fast_strengths_once(fast));
}
void BM_FastEveryHandCounted(benchmark::State& state) {
  const FastEval& fast = FastEval::tables();
  for (auto _ : state) benchmark::DoNotOptimize(fast_every_hand_in_order(fast));
}
void BM_MutedAllHandsCounted(benchmark::State& state) {
  fixed_hands();
  for (auto _ : state) benchmark::DoNotOptimize(muted_all_once());
}

// The tables' size, and their first use (which builds them, if they are built at run time).
void BM_FastTables(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(&FastEval::tables());
  state.counters["bytes"] = static_cast<double>(FastEval::table_bytes());
}
__attribute__((noinline)) const FastEval* tables_built_once() {
  return &FastEval::tables();
}
void BM_FastTablesBuilt(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(tables_built_once());
}

}  // namespace

BENCHMARK(BM_FastTablesBuilt)->Iterations(1);
BENCHMARK(BM_FastTables);
BENCHMARK(BM_FastSevenCards);
BENCHMARK(BM_FastStrengthSevenCards);
BENCHMARK(BM_FastEveryHandInOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FastAllHandsCounted)->Iterations(COUNTED_RUNS);
BENCHMARK(BM_FastStrengthsCounted)->Iterations(COUNTED_RUNS);
BENCHMARK(BM_FastEveryHandCounted)->Iterations(1);
BENCHMARK(BM_MutedAllHandsCounted)->Iterations(COUNTED_RUNS);
BENCHMARK(BM_GetPointsSevenCards);
BENCHMARK(BM_GetCategorySevenCards);
BENCHMARK(BM_GetPointsSevenCardsMuted);
