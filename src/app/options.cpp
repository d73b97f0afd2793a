// The command line: velvet-limit [--seed N].
#include "app/options.h"

#include <cstdint>
#include <cstring>
#include <iostream>

#include "app/game.h"
#include "table/table.h"

namespace {

// Digits alone, 0 to 4294967295, read here digit by digit: the C library's readers skip leading
// blanks and take a sign, and what they accept depends on the width of long.
bool to_seed(const char* text, unsigned& seed) {
  if (!*text) return false;
  std::uint32_t value = 0;
  for (const char* at = text; *at; ++at) {
    if (*at < '0' || *at > '9') return false;
    const std::uint32_t digit = static_cast<std::uint32_t>(*at - '0');
    if (value > (UINT32_MAX - digit) / 10) return false;  // one more digit would pass the top
    value = value * 10 + digit;
  }
  seed = value;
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
    std::cerr << "usage: velvet-limit [--seed N]   (N: 0..4294967295, the first deck's seed)\n";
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
