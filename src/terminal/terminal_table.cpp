// SPDX-License-Identifier: GPL-3.0-or-later
// velvet-limit --table: the player's view on standard output, the log in a file.
#include "terminal/terminal_table.h"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>

#include <cstdlib>
#include <iostream>

#include "platform/saves.h"
#include "table/table.h"
#include "terminal/player_view.h"

// Takes over std::cout for the length of a game: its buffer is exchanged for the log file's, while
// the player's view writes through a stream of its own on the old buffer. open() sets this up and
// has to come first, since the view does not exist before it and calls that need the view then
// have no effect. The destructor gives std::cout its buffer back.
TerminalTable::TerminalTable() = default;

TerminalTable::~TerminalTable() {
  // Null until open() has run. The buffer must be restored before the log file is destroyed, or
  // std::cout would keep pointing at a dead one.
  if (!terminal_) return;
  std::cout.rdbuf(terminal_);
  if (!log_path_.empty()) *out_ << "The game is over. Its full log:\n  " << log_path_ << std::endl;
}

void TerminalTable::open(Table& table) {
  const std::string folder = state_folder();
  if (!folder.empty()) {
    // The game's journal takes the number too; past every log's as well, so no log is written over
    // when a game's journal never came.
    const std::string saves = saves_folder();
    // If the logs' next number is 5 and the saves' is 7, the game takes 7.
    game_number_ = std::max(next_game_number(folder), saves.empty() ? 1 : next_game_number(saves));
  }
  if (game_number_ > 0) {
    log_path_ = game_file(folder, game_number_, ".log");
    // Made (or emptied) as a regular file of the folder's own, never through a link.
    std::string why;
    const int made = open_saves_file(log_path_, O_WRONLY | O_CREAT | O_TRUNC, why);
    if (made >= 0) {
      ::close(made);
      log_file_.open(log_path_);
    }
    if (!log_file_) log_path_.clear();
  }
  // Made before the exchange, so that it holds the terminal's buffer and not the log's.
  out_ = std::make_unique<std::ostream>(std::cout.rdbuf());
  terminal_ = std::cout.rdbuf(log_path_.empty() ? nullptr : log_file_.rdbuf());
  if (log_path_.empty())
    std::cerr << "No folder for the game's log could be made: the log is not kept.\n";
  else
    *out_ << "Velvet Limit. The full log of this game goes to\n  " << log_path_ << std::endl;
  const bool utf8 =
      locale_is_utf8(std::getenv("LC_ALL"), std::getenv("LC_CTYPE"), std::getenv("LANG"));
  view_ = std::make_unique<PlayerView>(*out_, utf8, true);
  // The table keeps a bare pointer, so this object must outlive the last event the table sends.
  table.listeners.push_back(view_.get());
}

void TerminalTable::set_typed(bool typed) {
  if (!view_) return;
  view_->set_typed(typed);
  if (typed)
    view_->line("Keys: c call, k check, b bet/raise, f fold, q stop betting, n numbers, Enter.");
}

TerminalTable::Answer TerminalTable::offer(const std::string& about, std::istream& in) {
  if (!view_) return Answer::New;
  view_->line("Unfinished game: " + about + ".");
  for (;;) {
    *out_ << "g: go on with it, n: new game > " << std::flush;
    char letter = 0;
    // True only during the read, so say_game_kept knows whether the offer's line is still open.
    offer_open_ = true;
    const bool read = static_cast<bool>(in >> letter);
    offer_open_ = false;
    if (!read) {
      *out_ << std::endl;
      return Answer::Ended;
    }
    if (letter == 'g') return Answer::GoOn;
    if (letter == 'n') return Answer::New;
    view_->line(std::string("'") + letter + "' is neither: type g or n, then Enter.");
  }
}

void TerminalTable::playing(int number, std::function<std::vector<std::string>()> numbers) {
  playing_ = number;
  if (view_) view_->set_numbers(std::move(numbers));
}

void TerminalTable::replaying(bool quiet) {
  if (view_) view_->set_quiet(quiet);
}

void TerminalTable::going_on(const Table& table) {
  if (view_) view_->going_on(table, playing_);
}

void TerminalTable::lines(const std::vector<std::string>& texts) {
  if (view_) view_->lines(texts);
}

void TerminalTable::say_game_kept() {
  if (!view_ || ended_) return;
  // Quiet comes off first, because a quit during a replay would otherwise drop the closing line.
  view_->set_quiet(false);
  view_->end_prompt();
  if (offer_open_) *out_ << std::endl;
  if (playing_ > 0 || offer_open_) view_->line(GAME_KEPT_TEXT);
}
