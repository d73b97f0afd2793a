// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the fast evaluator against the game's evaluator (its log muted) on every hand of seven
// cards (133,784,560 hands), and of six and five, and says how long that took.
//
// Usage: fast_eval_check [--cards 5|6|7] [--threads N] [--part K/N]
// (default: all three sizes, 2 threads, every hand). With --part, only the hands whose lowest
// card's place in the deck by value is K modulo N: N runs, K from 0 to N - 1, check every hand.
// Exit status 0 when every hand agrees in category and points, 1 on the first disagreements.
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <mutex>
#include <thread>
#include <vector>

#include "eval/eval.h"
#include "eval/fast_eval.h"
#include "table/seats.h"

namespace {

// The deck ordered by value, then suit: hands taken in increasing positions come sorted by value,
// as the game's evaluator wants them.
struct ByValue {
  std::array<Card, DECK_SIZE> cards;
  std::array<CardCode, DECK_SIZE> codes;
  ByValue() {
    Deck table;
    build_card_table(table);
    for (int i = 0; i < DECK_SIZE; ++i) {
      codes[i] = 13 * (i % 4) + i / 4;
      cards[i] = table[codes[i]];
    }
  }
};

struct Tally {
  std::atomic<long long> hands{0};
  std::atomic<long long> disagreements{0};
  std::mutex report;
};

// Every hand of n cards whose lowest position is `first`.
void check_from(const ByValue& deck, int n, int first, Tally& tally) {
  const FastEval& fast = FastEval::tables();
  std::array<int, HAND_SLOTS> at{};
  std::array<Card, HAND_SLOTS> hand;
  std::array<CardCode, HAND_SLOTS> codes{};
  at[0] = first;
  for (int k = 1; k < n; ++k) at[k] = at[k - 1] + 1;
  if (at[n - 1] >= DECK_SIZE) return;
  long long hands = 0;
  for (;;) {
    for (int k = 0; k < n; ++k) {
      hand[k] = deck.cards[at[k]];
      codes[k] = deck.codes[at[k]];
    }
    const HandValue expected{get_points(Log::muted(), hand.data(), n, true),
                             get_points(Log::muted(), hand.data(), n, false)};
    const HandValue got = fast.value(codes.data(), n);
    ++hands;
    if (got != expected && tally.disagreements++ < 10) {
      std::lock_guard<std::mutex> lock(tally.report);
      std::cerr << "disagree:";
      for (int k = 0; k < n; ++k) std::cerr << " " << hand[k].suit << " " << hand[k].name;
      std::cerr << ": " << expected.category << "/" << expected.points << " against "
                << got.category << "/" << got.points << "\n";
    }
    // The next combination with the same first position.
    int k = n - 1;
    while (k >= 1 && at[k] == DECK_SIZE - n + k) --k;
    if (k < 1) break;
    ++at[k];
    for (int j = k + 1; j < n; ++j) at[j] = at[j - 1] + 1;
  }
  tally.hands += hands;
}

bool check_all(const ByValue& deck, int n, int threads, int part, int parts) {
  Tally tally;
  std::atomic<int> next_first{0};
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t)
    workers.emplace_back([&] {
      for (int first; (first = next_first++) < DECK_SIZE;)
        if (first % parts == part) check_from(deck, n, first, tally);
    });
  for (std::thread& worker : workers) worker.join();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::cout << n << " cards: " << tally.hands << " hands, " << tally.disagreements
            << " disagreements, " << took.count() << " s with " << threads << " threads";
  if (parts > 1) std::cout << " (part " << part << " of " << parts << ")";
  std::cout << "\n";
  return tally.disagreements == 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes = {5, 6, 7};
  int threads = 2;
  int part = 0, parts = 1;
  const char* usage = "usage: fast_eval_check [--cards 5|6|7] [--threads N] [--part K/N]\n";
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--cards") == 0 && i + 1 < argc) {
      sizes = {std::atoi(argv[++i])};
    } else if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc) {
      threads = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--part") == 0 && i + 1 < argc &&
               std::sscanf(argv[++i], "%d/%d", &part, &parts) == 2) {
    } else {
      std::cerr << usage;
      return 2;
    }
  }
  if (threads < 1 || sizes[0] < 5 || sizes[0] > 7 || parts < 1 || part < 0 || part >= parts) {
    std::cerr << usage;
    return 2;
  }
  const ByValue deck;
  bool agree = true;
  for (int n : sizes) agree = check_all(deck, n, threads, part, parts) && agree;
  return agree ? 0 : 1;
}
