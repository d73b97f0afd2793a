// The seeded games of the hand-history and numbers tests.
#include "seeded_games.h"

namespace {

struct Pattern {
  const char* what;
  const char* letters;
};

// One letter a turn: c call, f fold, b bet or raise, k check, q stop the betting; x is a typo.
constexpr Pattern PATTERNS[] = {
    {"calling", "c"},
    {"folding", "f"},
    {"raising", "b"},
    {"mixing letters", "cfbkcbfxcc"},
    {"mixing and stopping", "cbcfkq"},
    {"calling and stopping", "ccccq"},
};

constexpr unsigned SEEDS[] = {11, 1000, 44444};

}  // namespace

std::vector<SeededGame> seeded_games() {
  std::vector<SeededGame> games;
  for (const int seats : {3, 8})
    for (const Pattern& pattern : PATTERNS)
      for (const unsigned seed : SEEDS)
        games.push_back({"elimination " + std::to_string(seats) + " seats " + pattern.what +
                             " seed " + std::to_string(seed),
                         seats, true, 500, seed, pattern.letters});
  games.push_back({"plain game below zero", 5, false, 30, 5000, "bbbcbbcc"});
  games.push_back({"plain game 3 seats stopping", 3, false, 40, 77, "cbq"});
  return games;
}

std::string set_up(Table& table, const SeededGame& game) {
  table.rules.seat_count = game.seats;
  table.rules.elimination_mode = game.elimination;
  table.rules.start_money = game.start_money;
  table.deck_seeds = {game.seed, 1};
  table.log = Log::muted();
  // The elimination game ends by itself; the plain game when the letters do.
  const size_t length = game.elimination ? 4000 : 240;
  std::string letters;
  while (letters.size() < length) letters += game.letters;
  return letters;
}
