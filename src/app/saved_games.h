// SPDX-License-Identifier: GPL-3.0-or-later
// The games kept in the saves folder (platform/saves.h): each game's journal written line by
// line, the last game found again, damaged journals set aside and old games let go.
#pragma once

#include <string>
#include <vector>

#include "table/journal.h"

// The game being played: its folder and number (0 while it is not kept), which all its files
// share (game-N.journal, game-N.hands.txt, ...). The main loop sets it before each game.
struct SavedGame {
  std::string folder;
  int number = 0;
};

// How many games' files stay in the folder; older ones go when a new game starts.
constexpr int GAMES_KEPT = 20;

// One journal on disk: every line written whole, then made to last (keep_written), before the
// game goes on. The first failure (a full disk, a folder that cannot be written) says once on
// standard error that this game is not being kept; nothing is written after it.
class JournalFile {
 public:
  JournalFile() = default;
  ~JournalFile();
  JournalFile(const JournalFile&) = delete;
  JournalFile& operator=(const JournalFile&) = delete;

  // Starts writing `path`: anew (an existing file is replaced) or after what it holds.
  void open(const std::string& path, bool append);
  void write(const std::string& line);
  void close();
  bool failed() const { return failed_; }

 private:
  void fail(const std::string& why);
  int file_ = -1;
  std::string path_;
  bool failed_ = false;
};

// Says once on standard error that this game is not being kept, and why.
void say_not_kept(const std::string& what);

// The highest-numbered journal in `folder` and what it says. `readable` false (with the reason
// in read.fault): it could not be opened or read at all. `number` 0: there is none.
struct LastGame {
  std::string path;
  int number = 0;
  bool readable = true;
  JournalRead read;
};
LastGame find_last_game(const std::string& folder);

// Every game in `folder` that can be gone on with (can_go_on), newest (highest number) first.
std::vector<LastGame> find_unfinished_games(const std::string& folder);

// Whether the last game is one to go on with: found, readable, with a header, neither finished
// nor abandoned.
bool can_go_on(const LastGame& last);

// Moves a damaged journal aside to "<path>.damaged" (".damaged-2", ... when that is taken), so
// that it is never written over; returns the new name ("" when it could not be moved).
std::string set_aside(const std::string& path);

// Deletes every file of the games in `folder` but the GAMES_KEPT with the highest numbers.
void let_old_games_go(const std::string& folder);

// Adds the line that marks a journal's end ("finished" or "abandoned") to the file at `path`,
// signed after its last sound line.
void mark_journal(const std::string& path, const JournalRead& read, const char* end_text);
