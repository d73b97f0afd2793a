// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's one writer: each line signed after the one before, written whole and made to
// last before the game goes on, into what it is given to write to.
#pragma once

#include <string>

#include "records/journal.h"
#include "table/events.h"

// What a journal is written to: the game's journal file in the saves folder (app/saved_games.h),
// or a string (JournalText).
class JournalTarget {
 public:
  virtual ~JournalTarget() = default;
  // Adds `line` whole after what the target holds; false when it could not (the target says why,
  // once, and takes nothing more).
  virtual bool append(const std::string& line) = 0;
  // Makes what was added so far last (synced to the disk) before the game goes on.
  virtual void keep() = 0;
};

// A journal kept in memory: the tests', and the benches'.
class JournalText : public JournalTarget {
 public:
  bool append(const std::string& line) override {
    text += line;
    return true;
  }
  void keep() override {}
  std::string text;
};

// Writes the journal of a table's game as it happens: the deck's seed when a deck is shuffled,
// the human's choice (typos and an ended input are not journaled) with its hand and betting
// round, "finished" at the game's own end. Every line is signed after the last one written
// (starting from `signer`), added to the target and kept before the game goes on. Writes nothing
// while `recording` is false (a journal played again is already written), nor after the target
// failed once.
class JournalWriter : public TableEvents {
 public:
  JournalWriter(JournalTarget* target, JournalSigner signer) : target_(target), signer_(signer) {}

  bool recording = true;
  // Signs and writes one line of the journal's own (the header, "finished", "abandoned").
  void write_text(const std::string& text);

  void deck_seeded(const Table&, unsigned seed) override;
  void human_chose(const Table& table, const DeviceChoice& choice) override;
  void game_over(const Table&) override;

 private:
  JournalTarget* target_;
  JournalSigner signer_;
  bool failed_ = false;
};
