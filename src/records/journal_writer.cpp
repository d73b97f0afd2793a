// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's one writer.
#include "records/journal_writer.h"

#include "table/table.h"

// Each accepted event becomes one text passed to write_text, the one place that signs, appends and
// keeps it; a failed append ends all writing, because every later check would build on the line
// that was lost.
void JournalWriter::write_text(const std::string& text) {
  if (!recording || failed_ || !target_) return;
  if (!target_->append(signer_.sign(text))) {
    failed_ = true;
    return;
  }
  target_->keep();
}

void JournalWriter::deck_seeded(const Table&, unsigned seed) {
  write_text(deck_text(seed));
}

void JournalWriter::human_chose(const Table& table, const DeviceChoice& choice) {
  if (!journal_letter(choice.letter)) return;
  write_text(choice_text(table.state.hands_played, table.state.betting_round, choice));
}

void JournalWriter::game_over(const Table&) {
  write_text(FINISHED_TEXT);
}
