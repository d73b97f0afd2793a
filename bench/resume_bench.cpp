// SPDX-License-Identifier: GPL-3.0-or-later
// What going on with a long game costs: its journal read and every hand of it played again
// silently, up to where the human was last asked (the goal: 500 hands in 100 ms at most).
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "records/journal.h"
#include "records/journal_writer.h"
#include "records/replay.h"
#include "table/hand.h"
#include "table/setup.h"
#include "table/table.h"

namespace {

// A plain game of 8 seats (nobody drops out) journaled for `hands` hands: the human calls,
// checks or bets, and folds now and then.
std::string journal_of(int hands) {
  Table table;
  table.rules.elimination_mode = false;
  table.deck_seeds = {500, 1};
  table.log = Log::muted();
  JournalHeader header;
  header.rules = table.rules;
  header.clock_seeded = false;
  header.first_seed = 500;
  header.seed_step = 1;
  JournalText journal;
  JournalWriter recorder(&journal, {});
  for (const std::string& text : journal_header_texts(header)) recorder.write_text(text);
  table.listeners.push_back(&recorder);
  std::string letters;
  for (int i = 0; i < hands * 8; ++i) letters += "cckcbcfc"[i % 8];
  std::istringstream typed(letters);
  table.letters = &typed;
  open_game(table);
  while (table.state.hands_played < hands && !table.state.back_to_menu) {
    setup_hand(table);
    play_hand(table, true);
    ++table.state.hands_played;
  }
  return journal.text;
}

void BM_ResumeGame(benchmark::State& state) {
  const std::string journal = journal_of(static_cast<int>(state.range(0)));
  int hands = 0;
  for (auto _ : state) {
    std::istringstream in(journal);
    const JournalRead read = read_journal(in);
    Table table;
    table.rules = read.header.rules;
    table.log = Log::muted();
    std::istringstream no_letters;
    table.letters = &no_letters;  // live, the input has ended: the game stops there
    JournalReplay replay(table, read.entries, DeckSeeds{1, 1}, [] {});
    open_game(table);
    play_hands(table);
    hands = table.state.hands_played;
    if (!read.fault.empty()) state.SkipWithError(read.fault.c_str());
    if (!replay.disagreement().empty()) state.SkipWithError(replay.disagreement().c_str());
  }
  state.counters["hands"] = hands;
  state.counters["journal_bytes"] = static_cast<double>(journal.size());
}
BENCHMARK(BM_ResumeGame)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
