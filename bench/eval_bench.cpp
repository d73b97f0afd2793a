// What one hand evaluation costs: get_points over a fixed set of seven-card hands, with the
// trace written to a null stream, and with a muted log (no trace built).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <random>
#include <streambuf>
#include <vector>

#include "eval/eval.h"
#include "table/cards.h"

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

}  // namespace

BENCHMARK(BM_GetPointsSevenCards);
BENCHMARK(BM_GetCategorySevenCards);
BENCHMARK(BM_GetPointsSevenCardsMuted);
