// The command line: velvet-limit [--seed N] [--table] [--hints] [--stats] [--continue [N] |
// --replay FILE].
#include "app/options.h"

#include <cstdint>
#include <cstring>
#include <iostream>

#include "app/config.h"
#include "app/game.h"
#include "platform/abilities.h"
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
    if (std::strcmp(argv[i], "--table") == 0) {
      options.table = true;
      continue;
    }
    if (std::strcmp(argv[i], "--hints") == 0) {
      options.hints = true;
      continue;
    }
    if (std::strcmp(argv[i], "--continue") == 0 && options.replay_path.empty()) {
      options.go_on = true;
      unsigned number = 0;
      if (i + 1 < argc && to_seed(argv[i + 1], number) && number > 0 && number <= INT32_MAX) {
        options.go_on_number = static_cast<int>(number);
        ++i;
      }
      continue;
    }
    if (std::strcmp(argv[i], "--replay") == 0 && i + 1 < argc && !options.go_on &&
        options.replay_path.empty() && argv[i + 1][0]) {
      options.replay_path = argv[++i];
      continue;
    }
    if (std::strcmp(argv[i], "--stats") == 0) {
      options.stats = true;
      continue;
    }
    std::cerr << "usage: velvet-limit [--seed N] [--table] [--hints] [--stats]\n"
                 "         N: 0..4294967295, the first deck's seed; --table: a player's view in\n"
                 "         the terminal, the log in a file; --hints: your chance to win;\n"
                 "         --stats: your numbers at the end of each game\n"
                 "       velvet-limit --continue [N] (goes on with the newest unfinished game,\n"
                 "                                    or with game N)\n"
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

namespace {

Table* hinted_table = nullptr;  // the table velvet_set_hints switches

}  // namespace

void set_hints(Table& table, const Options& options, const Config& config) {
  hinted_table = &table;
  table.hints.on = options.hints || config.hints_on;
  // 10,000 deals give the chance within one point; 2,000 within about two, shown beside it.
  table.hints.samples = processor_slow() ? HANDHELD_HINT_SAMPLES : HINT_SAMPLES;
  // Counted exactly where that fits the same time: from the flop here, from the turn there.
  table.hints.exact_evaluations = processor_slow() ? HANDHELD_EXACT_EVALUATIONS : EXACT_EVALUATIONS;
}

extern "C" void velvet_set_hints(int on) {
  if (hinted_table) hinted_table->hints.on = on != 0;
}
