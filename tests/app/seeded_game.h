// A headless game from fixed decks and fixed typed letters, as the seeded-game tests play it.
#pragma once

#include <istream>
#include <string>

#include "table/table.h"

// The table, the first deck seed (each hand takes the next) and the letters the human types,
// one per turn; the game ends when the letters run out, if not before.
struct SeededGame {
  const char* title;
  int seats;
  bool elimination;
  unsigned first_seed;
  std::string letters;
};

// Letters repeated `times` times: long games from a short pattern.
inline std::string repeated(const std::string& pattern, int times) {
  std::string letters;
  for (int i = 0; i < times; ++i) letters += pattern;
  return letters;
}

// Sets `table` up for `game`, the human typing from `typed` (which holds the game's letters).
inline void seat_seeded_game(Table& table, const SeededGame& game, std::istream& typed) {
  table.rules.seat_count = game.seats;
  table.rules.elimination_mode = game.elimination;
  table.deck_seeds = {game.first_seed, 1};
  table.letters = &typed;
}
