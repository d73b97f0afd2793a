// SPDX-License-Identifier: GPL-3.0-or-later
// A journal played again at a table.
#include "records/replay.h"

#include <utility>

#include "table/view.h"

// Puts itself in place of the table's view and seed source, so that the journal's entries answer
// what the game asks. Decks come through next_seed and choices through human_asked; both move the
// one cursor used_, so entries are taken strictly in order, and one of the wrong kind or place
// ends the playback through go_live. From then on seeds come from live_seeds_; choices come from
// the earlier view in Resume, while Show leaves the table. The table must outlive this object,
// whose destructor writes to it.
JournalReplay::JournalReplay(Table& table, std::vector<JournalEntry> entries, DeckSeeds live_seeds,
                             std::function<void()> on_live, ReplayMode mode)
    : table_(table),
      entries_(std::move(entries)),
      live_seeds_(std::move(live_seeds)),
      on_live_(std::move(on_live)),
      mode_(mode),
      live_view_(table.view),
      live_log_(table.log) {
  view_ = {this,        game_opened, hand_opened,  round_dealt, turn_done,
           human_asked, letter_read, result_shown, final_win};
  table.view = &view_;
  if (mode == ReplayMode::Resume) table.log = Log::muted();
  table.deck_seeds = DeckSeeds{};
  table.deck_seeds.clock = [this] { return next_seed(); };
}

// The table's view and seed callback point into this object, so both must be replaced before it is
// gone.
JournalReplay::~JournalReplay() {
  table_.view = live_view_;
  table_.log = live_log_;
  table_.deck_seeds = live_seeds_;
}

// live_ and the log are set before on_live_ runs, so the callback already finds the replay live
// and the table's own log in place.
void JournalReplay::go_live(const std::string& disagreement) {
  live_ = true;
  disagreement_ = disagreement;
  table_.log = live_log_;
  if (on_live_) on_live_();
}

unsigned JournalReplay::next_seed() {
  if (!live_) {
    if (used_ == entries_.size()) {
      go_live();
    } else if (!entries_[used_].is_deck) {
      // The entry that disagrees is not taken: used_ stays on it, and the seed comes from
      // live_seeds_ below.
      go_live("line " + std::to_string(entries_[used_].line) +
              " is a choice of the human where a new deck's seed was to come");
    } else {
      return entries_[used_++].seed;
    }
  }
  return live_seeds_.take();
}

// While the journal plays, the table's moments show nothing; live, the live view shows them.
#define VELVET_FORWARD(moment, ...)                                               \
  JournalReplay& replay = *static_cast<JournalReplay*>(self);                     \
  const TableView* live = replay.live_view_;                                      \
  if ((replay.live_ || replay.mode_ == ReplayMode::Show) && live && live->moment) \
  live->moment(live->context, __VA_ARGS__)

void JournalReplay::game_opened(void* self, const Table& table) {
  VELVET_FORWARD(game_opened, table);
}
void JournalReplay::hand_opened(void* self, const Table& table) {
  VELVET_FORWARD(hand_opened, table);
}
void JournalReplay::round_dealt(void* self, const Table& table, int round) {
  VELVET_FORWARD(round_dealt, table, round);
}
void JournalReplay::turn_done(void* self, const Table& table, int seat) {
  VELVET_FORWARD(turn_done, table, seat);
}
void JournalReplay::letter_read(void* self, const Table& table) {
  VELVET_FORWARD(letter_read, table);
}
void JournalReplay::result_shown(void* self, const Table& table, const ResultPanel& panel) {
  VELVET_FORWARD(result_shown, table, panel);
}
void JournalReplay::final_win(void* self, const Table& table) {
  VELVET_FORWARD(final_win, table);
}
#undef VELVET_FORWARD

DeviceChoice JournalReplay::human_asked(void* self, const Table& table) {
  JournalReplay& replay = *static_cast<JournalReplay*>(self);
  const TableView* live = replay.live_view_;
  if (replay.mode_ == ReplayMode::Show) {
    // In Show the view's answer counts only if it leaves for the menu; any other letter is dropped
    // for the journal's. The return comes before used_ moves, so the entry is not counted as
    // played.
    const DeviceChoice seen =
        live && live->human_asked ? live->human_asked(live->context, table) : DeviceChoice{};
    if (seen.to_menu) return seen;
  }
  if (!replay.live_) {
    const TableState& state = table.state;
    if (replay.used_ == replay.entries_.size()) {
      replay.go_live();
    } else {
      const JournalEntry& entry = replay.entries_[replay.used_];
      const std::string line = "line " + std::to_string(entry.line);
      if (entry.is_deck) {
        // A choice must fit in kind, hand and round. One recorded for hand 3, round 1 is not
        // played when the game asks in hand 3, round 2, even if its letter would be possible
        // there.
        replay.go_live(line + " is a deck's seed where the human was to choose");
      } else if (entry.hand != state.hands_played || entry.round != state.betting_round) {
        replay.go_live(line + " is a choice in hand " + std::to_string(entry.hand) + ", round " +
                       std::to_string(entry.round) + ", but the game asks in hand " +
                       std::to_string(state.hands_played) + ", round " +
                       std::to_string(state.betting_round));
      } else {
        ++replay.used_;
        return {entry.letter, entry.to_menu};
      }
    }
  }
  if (replay.mode_ == ReplayMode::Show) {
    // Nothing more to show: the replay stops here, saying so, and no hand is played on.
    if (live && live->replay_ended) live->replay_ended(live->context, table);
    // Also reached when a deck's seed ended the playback earlier: that deck is dealt from a live
    // seed, and the next question to the human ends the show.
    return {'q', true, true};
  }
  // In Resume the very question that found no fitting entry falls through to here, so the player
  // answers that turn and it is not skipped.
  return live && live->human_asked ? live->human_asked(live->context, table) : DeviceChoice{};
}
