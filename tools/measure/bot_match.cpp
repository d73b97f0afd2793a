// SPDX-License-Identifier: GPL-3.0-or-later
// Bot match: computer seats only, played through the core alone (no screen, no SDL), and each
// opponent profile's winnings per 100 hands.
//
// Usage, from anywhere:
//   bot_match [--hands N] [--seed S] [--seats 3..8] [--threads N]
//
// Every seat, seat 0 included, is a computer seat of the open game (no elimination, so nobody
// drops out). The hands are played in blocks of ROTATION, each at a table of its own opened
// afresh, with the profiles moved round the table by one seat from block to block, so each of
// the twelve sits in every seat equally often. Block b opens with the deck of seed S + b *
// ROTATION and hand k's deck is seeded with S + k + 1, so a run is repeatable; and since no
// block depends on another, the threads (one table each) share the blocks out and the table of
// winnings is the same for any number of threads. The game's log is muted: no line of it, nor
// the evaluator's trace, is even put together. The wall-clock and CPU times go to the end.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "ai/ai.h"
#include "table/seats.h"
#include "table/hand.h"
#include "table/setup.h"
#include "table/table.h"

namespace {

// Hands between two moves of the profiles round the table.
constexpr long ROTATION = 1000;
constexpr int PROFILE_COUNT = static_cast<int>(AI_PROFILE_ROWS.size());

struct Options {
  long hands = 100000;
  unsigned seed = 1;
  int seats = MAX_SEATS;
  int threads = 1;
};

bool to_number(const char* text, long low, long high, long& into) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (!*text || *end || value < low || value > high) return false;
  into = value;
  return true;
}

bool parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const bool has_value = i + 1 < argc;
    long value = 0;
    bool ok = has_value;
    if (ok && std::strcmp(argv[i], "--hands") == 0) {
      ok = to_number(argv[i + 1], 1, 100000000, value);
      options.hands = value;
    } else if (ok && std::strcmp(argv[i], "--seed") == 0) {
      ok = to_number(argv[i + 1], 0, 2147483647, value);
      options.seed = static_cast<unsigned>(value);
    } else if (ok && std::strcmp(argv[i], "--seats") == 0) {
      ok = to_number(argv[i + 1], 3, MAX_SEATS, value);
      options.seats = static_cast<int>(value);
    } else if (ok && std::strcmp(argv[i], "--threads") == 0) {
      ok = to_number(argv[i + 1], 1, 64, value);
      options.threads = static_cast<int>(value);
    } else {
      ok = false;
    }
    if (!ok) {
      std::cerr << "usage: bot_match [--hands N] [--seed S] [--seats 3..8] [--threads 1..64]\n";
      return false;
    }
    ++i;
  }
  return true;
}

// Per profile: the hands its seats played and the money they won (negative: lost).
struct Tally {
  long hands = 0;
  long long won = 0;
};

// What one thread (or all of them, added up) found.
struct Result {
  Tally tally[PROFILE_COUNT];
  long long unbalanced = 0;  // hands whose payout did not add up: should stay 0

  void add(const Result& other) {
    for (int p = 0; p < PROFILE_COUNT; ++p) {
      tally[p].hands += other.tally[p].hands;
      tally[p].won += other.tally[p].won;
    }
    unbalanced += other.unbalanced;
  }
};

// Plays the hands of block `block` at a table of its own.
void play_block(const Options& options, long block, Result& result) {
  Table table;
  table.rules.seat_count = options.seats;
  table.rules.elimination_mode = false;
  table.deck_seeds = {options.seed + static_cast<unsigned>(block * ROTATION), 1};
  table.log = Log::muted();
  const int seat_count = table.rules.seat_count;
  auto& seats = table.state.seats;

  open_game(table);
  for (int s = 0; s < seat_count; ++s) {
    seats[s].is_ai = true;
    seats[s].profile = static_cast<int>((s + block) % PROFILE_COUNT);
  }
  const long first = block * ROTATION;
  const long end = first + ROTATION < options.hands ? first + ROTATION : options.hands;
  for (long hand = first; hand < end; ++hand) {
    int before[MAX_SEATS];
    for (int s = 0; s < seat_count; ++s) before[s] = seats[s].money;
    setup_hand(table);
    play_hand(table, false);
    ++table.state.hands_played;
    long long sum = 0;
    for (int s = 0; s < seat_count; ++s) {
      const int won = seats[s].money - before[s];
      Tally& row = result.tally[seats[s].profile];
      ++row.hands;
      row.won += won;
      sum += won;
    }
    if (sum != 0) ++result.unbalanced;
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) return 2;

  const auto wall_start = std::chrono::steady_clock::now();
  const std::clock_t cpu_start = std::clock();
  const long blocks = (options.hands + ROTATION - 1) / ROTATION;
  std::vector<Result> results(options.threads);
  std::vector<std::thread> threads;
  for (int t = 0; t < options.threads; ++t) {
    threads.emplace_back([&options, &results, blocks, t] {
      for (long block = t; block < blocks; block += options.threads)
        play_block(options, block, results[t]);
    });
  }
  for (std::thread& thread : threads) thread.join();
  Result total;
  for (const Result& result : results) total.add(result);
  const double wall_s =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
  const double cpu_s = static_cast<double>(std::clock() - cpu_start) / CLOCKS_PER_SEC;

  std::printf("%ld hands, %d seats, seeds %u..%ld\n", options.hands, options.seats, options.seed,
              static_cast<long>(options.seed) + options.hands);
  std::printf("%-8s %-10s %-15s %-10s %10s %18s\n", "profile", "riskyness", "starting_hands",
              "take_best", "hands", "won per 100 hands");
  for (int p = 0; p < PROFILE_COUNT; ++p) {
    const AiProfile& profile = AI_PROFILE_ROWS[p];
    const Tally& row = total.tally[p];
    const double per_100 = row.hands ? 100.0 * static_cast<double>(row.won) / row.hands : 0.0;
    std::printf("%-8d %-10d %-15d %-10s %10ld %18.1f\n", p, profile.riskyness,
                profile.starting_hands, profile.take_best ? "yes" : "no", row.hands, per_100);
  }
  if (total.unbalanced)
    std::printf("%lld hands did not pay out exactly what was bet\n", total.unbalanced);
  std::printf("time: %.2f s wall clock, %.2f s CPU, %d thread%s\n", wall_s, cpu_s, options.threads,
              options.threads == 1 ? "" : "s");
  return total.unbalanced ? 1 : 0;
}
