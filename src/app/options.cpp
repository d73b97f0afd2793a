// The command line: velvet-limit [--seed N] [--continue | --replay FILE].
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
    if (std::strcmp(argv[i], "--continue") == 0 && options.replay_path.empty()) {
      options.go_on = true;
      continue;
    }
    if (std::strcmp(argv[i], "--replay") == 0 && i + 1 < argc && !options.go_on &&
        options.replay_path.empty() && argv[i + 1][0]) {
      options.replay_path = argv[++i];
      continue;
    }
    std::cerr << "usage: velvet-limit [--seed N]   (N: 0..4294967295, the first deck's seed)\n"
                 "       velvet-limit --continue     (goes on with the last unfinished game)\n"
                 "       velvet-limit --replay FILE  (plays a game's journal back)\n";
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
