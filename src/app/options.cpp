// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: velvet-limit [--seed N] [--table] [--hints] [--stats] [--continue [N] |
// --replay FILE] | --help | --version.
#include "app/options.h"

#include <cstdint>
#include <cstring>
#include <iostream>

#include "app/config.h"
#include "app/game.h"
#include "app/help_text.h"
#include "platform/abilities.h"
#include "platform/callbacks.h"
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

Asked read_options(int argc, const char* const* argv, Options& options, std::ostream& errors) {
  const auto wrong = [&errors](const std::string& what) {
    errors << "velvet-limit: " << what << "\n"
           << "Try 'velvet-limit --help' for the options.\n";
    return Asked::WRONG;
  };
  for (int i = 1; i < argc; ++i) {
    const char* const word = argv[i];
    const char* const next = i + 1 < argc ? argv[i + 1] : nullptr;
    if (std::strcmp(word, "--help") == 0) return Asked::HELP;
    if (std::strcmp(word, "--version") == 0) return Asked::VERSION;
    if (std::strcmp(word, "--seed") == 0) {
      if (!next) return wrong("--seed needs a number from 0 to 4294967295");
      if (!to_seed(next, options.seed))
        return wrong("--seed takes a number from 0 to 4294967295, not '" + std::string(next) + "'");
      options.seeded = true;
      ++i;
    } else if (std::strcmp(word, "--table") == 0) {
      options.table = true;
    } else if (std::strcmp(word, "--hints") == 0) {
      options.hints = true;
    } else if (std::strcmp(word, "--continue") == 0) {
      if (!options.replay_path.empty())
        return wrong("--continue and --replay cannot be used together");
      options.go_on = true;
      // --continue N: game N rather than the newest.
      unsigned number = 0;
      if (next && to_seed(next, number) && number > 0 && number <= INT32_MAX) {
        options.go_on_number = static_cast<int>(number);
        ++i;
      }
    } else if (std::strcmp(word, "--replay") == 0) {
      if (options.go_on) return wrong("--continue and --replay cannot be used together");
      if (!options.replay_path.empty()) return wrong("--replay is given once");
      if (!next || !next[0]) return wrong("--replay needs a journal's file name");
      options.replay_path = next;
      ++i;
    } else if (std::strcmp(word, "--stats") == 0) {
      options.stats = true;
    } else if (word[0] == '-') {
      return wrong("unknown option '" + std::string(word) + "'");
    } else {
      return wrong("unexpected argument '" + std::string(word) + "'");
    }
  }
  return Asked::PLAY;
}

const char* help_text() {
  return HELP_TEXT;
}

std::string version_line() {
  return std::string("Velvet Limit ") + VELVET_VERSION;
}

int answer_without_playing(Asked asked, std::ostream& out) {
  if (asked == Asked::HELP) out << help_text();
  if (asked == Asked::VERSION) out << version_line() << "\n";
  out.flush();
  return asked == Asked::WRONG ? WRONG_USAGE_STATUS : 0;
}

// main calls this before start_up, so the clock branch only stores a function to be called later.
void seed_decks(Table& table, const Options& options) {
  if (options.seeded)
    table.deck_seeds = {options.seed, 1};
  else
    seed_decks_from_clock(table);
}

void set_hints(Table& table, const Options& options, const Config& config) {
  callback_targets.hinted_table = &table;  // velvet_set_hints switches it
  table.hints.on = options.hints || config.hints_on;
  // 10,000 deals give the chance within one point; 2,000 within about two, shown beside it.
  table.hints.samples = processor_slow() ? HANDHELD_HINT_SAMPLES : HINT_SAMPLES;
  // Counted exactly where that fits the same time: from the flop here, from the turn there.
  table.hints.exact_evaluations = processor_slow() ? HANDHELD_EXACT_EVALUATIONS : EXACT_EVALUATIONS;
}

extern "C" void velvet_set_hints(int on) {
  if (callback_targets.hinted_table) callback_targets.hinted_table->hints.on = on != 0;
}
