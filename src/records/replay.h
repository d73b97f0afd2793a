// SPDX-License-Identifier: GPL-3.0-or-later
// A journal played again at a table (JournalReplay): silently up to where it ends or stops
// agreeing, and from there live. (The journal's writer: records/journal_writer.h.)
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "records/journal.h"
#include "table/events.h"
#include "table/table.h"

// How a journal is played again: silently, to go on with its game from where it stopped; or
// shown, as it was played, to watch it.
enum class ReplayMode { Resume, Show };

// Plays `entries` again at `table`: while it lives the table's view, log and deck seeds are its
// own. The decks take the journal's seeds and the human the journal's choices, each checked
// against where the game stands. At the first moment the journal has nothing (more) for, or says
// something the game cannot do there, the replay goes live: `on_live` is called, and decks are
// seeded by `live_seeds` from then on.
// - Resume: until it goes live the replay shows nothing, logs nothing and waits nowhere; live,
//   the log is the table's own and every moment, this one first, goes to the table's view.
// - Show: the table's log and view show the game all along; at each choice the view is asked
//   first (it only shows the turn: its leave or START ends the replay), then the journal's letter
//   is taken. Where the journal ends or stops agreeing, the view's replay_ended shows it and the
//   human leaves the table there: the replay is over, no hand played on.
class JournalReplay {
 public:
  JournalReplay(Table& table, std::vector<JournalEntry> entries, DeckSeeds live_seeds,
                std::function<void()> on_live, ReplayMode mode = ReplayMode::Resume);
  // The table's view, log and seeds as they were (the seeds moved on as they were taken).
  ~JournalReplay();
  JournalReplay(const JournalReplay&) = delete;
  JournalReplay& operator=(const JournalReplay&) = delete;

  bool live() const { return live_; }
  // How many entries were played.
  size_t used() const { return used_; }
  // Why the journal stopped agreeing with the game ("" while it agrees), with its line.
  const std::string& disagreement() const { return disagreement_; }

 private:
  static void game_opened(void* self, const Table& table);
  static void hand_opened(void* self, const Table& table);
  static void round_dealt(void* self, const Table& table, int round);
  static void turn_done(void* self, const Table& table, int seat);
  static DeviceChoice human_asked(void* self, const Table& table);
  static void letter_read(void* self, const Table& table);
  static void result_shown(void* self, const Table& table, const ResultPanel& panel);
  static void final_win(void* self, const Table& table);

  unsigned next_seed();
  void go_live(const std::string& disagreement = "");

  Table& table_;
  std::vector<JournalEntry> entries_;
  size_t used_ = 0;
  bool live_ = false;
  std::string disagreement_;
  DeckSeeds live_seeds_;
  std::function<void()> on_live_;
  ReplayMode mode_;
  const TableView* live_view_;
  Log live_log_;
  TableView view_;
};
