// Bot match: computer seats only, played through the core alone (no screen, no SDL), and each
// opponent profile's winnings per 100 hands.
//
// Usage, from anywhere:
//   bot_match [--hands N] [--seed S] [--seats 3..8]
//
// Every seat, seat 0 included, is a computer seat of the open game (no elimination, so nobody
// drops out). The profiles move round the table every ROTATION hands, so each of the twelve
// sits in every seat equally often. Hand k's deck is seeded with S + k, so a run is repeatable.
// The game's log is muted: no line of it, nor the evaluator's trace, is even put together.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <streambuf>
#include <string>

#include "ai/ai.h"
#include "table/cards.h"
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
    } else {
      ok = false;
    }
    if (!ok) {
      std::cerr << "usage: bot_match [--hands N] [--seed S] [--seats 3..8]\n";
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

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) return 2;

  Table table;
  table.rules.seat_count = options.seats;
  table.rules.elimination_mode = false;
  table.deck_seeds = {options.seed, 1};
  table.log = Log::muted();
  const int seat_count = table.rules.seat_count;
  auto& seats = table.state.seats;

  open_game(table);
  seats[0].is_ai = true;

  Tally tally[PROFILE_COUNT];
  long long unbalanced = 0;  // hands whose payout did not add up: should stay 0
  for (long hand = 0; hand < options.hands; ++hand) {
    if (hand % ROTATION == 0) {
      const int shift = static_cast<int>(hand / ROTATION);
      for (int s = 0; s < seat_count; ++s) seats[s].profile = (s + shift) % PROFILE_COUNT;
    }
    int before[MAX_SEATS];
    for (int s = 0; s < seat_count; ++s) before[s] = seats[s].money;
    setup_hand(table);
    play_hand(table, false);
    ++table.state.hands_played;
    long long sum = 0;
    for (int s = 0; s < seat_count; ++s) {
      const int won = seats[s].money - before[s];
      Tally& row = tally[seats[s].profile];
      ++row.hands;
      row.won += won;
      sum += won;
    }
    if (sum != 0) ++unbalanced;
  }
  std::printf("%ld hands, %d seats, seeds %u..%u\n", options.hands, seat_count, options.seed,
              table.deck_seeds.next - 1);
  std::printf("%-8s %-10s %-15s %-10s %10s %18s\n", "profile", "riskyness", "starting_hands",
              "take_best", "hands", "won per 100 hands");
  for (int p = 0; p < PROFILE_COUNT; ++p) {
    const AiProfile& profile = AI_PROFILE_ROWS[p];
    const Tally& row = tally[p];
    const double per_100 = row.hands ? 100.0 * static_cast<double>(row.won) / row.hands : 0.0;
    std::printf("%-8d %-10d %-15d %-10s %10ld %18.1f\n", p, profile.riskyness,
                profile.starting_hands, profile.take_best ? "yes" : "no", row.hands, per_100);
  }
  if (unbalanced) std::printf("%lld hands did not pay out exactly what was bet\n", unbalanced);
  return unbalanced ? 1 : 0;
}
