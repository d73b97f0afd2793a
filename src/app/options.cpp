// The command line: velvet-limit [--seed N] [--stats].
#include "app/options.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "app/game.h"
#include "table/table.h"

namespace {

bool to_seed(const char* text, unsigned& seed) {
  if (!*text || *text == '-' || *text == '+' || *text == ' ') return false;
  char* end = nullptr;
  errno = 0;
  const unsigned long value = std::strtoul(text, &end, 10);
  if (*end || errno == ERANGE || value > 4294967295UL) return false;
  seed = static_cast<unsigned>(value);
  return true;
}

}  // namespace

bool read_options(int argc, const char* const* argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc && to_seed(argv[i + 1], options.seed)) {
      options.seeded = true;
      ++i;
      continue;
    }
    if (std::strcmp(argv[i], "--stats") == 0) {
      options.stats = true;
      continue;
    }
    std::cerr << "usage: velvet-limit [--seed N] [--stats]   (N: 0..4294967295, the first deck's "
                 "seed; --stats: your numbers at the end of each game)\n";
    return false;
  }
  return true;
}

void seed_decks(Table& table, const Options& options) {
  if (options.seeded)
    table.deck_seeds = {options.seed, 1};
  else
    seed_decks_from_clock(table);
}
