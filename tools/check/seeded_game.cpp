// SPDX-License-Identifier: GPL-3.0-or-later
// Seeded game: one headless game through the core alone (no screen, no SDL), the human's
// letters read from standard input, the whole log on standard output. The same seed and the
// same letters write the same log on every platform; tools/check/seeded_game_check.sh compares the
// log of this machine, of the ARM build under qemu-arm and of the web build under node.
//
// Usage:
//   seeded_game [--seed N] [--seats 3..8] [--open] < letters
//
// The first deck is dealt from N (1000 by default), each next one from one more, as
// `velvet-limit --seed N` deals. An elimination game (--open: every seat always plays) ends when
// the human is broke or owns the table, or when the letters run out.
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "table/hand.h"
#include "table/setup.h"
#include "table/table.h"

namespace {

bool to_number(const char* text, unsigned long high, unsigned long& into) {
  char* end = nullptr;
  if (!*text || *text == '-') return false;
  into = std::strtoul(text, &end, 10);
  return !*end && into <= high;
}

bool parse(int argc, char** argv, Table& table) {
  for (int i = 1; i < argc; ++i) {
    unsigned long value = 0;
    if (std::strcmp(argv[i], "--open") == 0) {
      table.rules.elimination_mode = false;
    } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc &&
               to_number(argv[i + 1], 4294967295UL, value)) {
      table.deck_seeds = {static_cast<unsigned>(value), 1};
      ++i;
    } else if (std::strcmp(argv[i], "--seats") == 0 && i + 1 < argc &&
               to_number(argv[i + 1], MAX_SEATS, value) && value >= 3) {
      table.rules.seat_count = static_cast<int>(value);
      ++i;
    } else {
      std::cerr << "usage: seeded_game [--seed N] [--seats 3..8] [--open] < letters\n";
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Table table;
  table.deck_seeds = {1000, 1};
  if (!parse(argc, argv, table)) return 2;

  open_game(table);  // as the game's main loop plays one game
  play_hands(table);
  return 0;
}
