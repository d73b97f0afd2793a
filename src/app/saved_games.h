// SPDX-License-Identifier: GPL-3.0-or-later
// The games kept in the saves folder (platform/saves.h): each game's journal written line by
// line, the last game found again, damaged journals set aside and old games let go.
#pragma once

#include <string>
#include <vector>

#include "records/journal.h"
#include "records/journal_writer.h"

// The game being played: its folder and number (0 while it is not kept), which all its files
// share (game-N.journal, game-N.hands.txt, ...). The main loop sets it before each game.
struct SavedGame {
  std::string folder;
  int number = 0;
};

// How many games' files stay in the folder; older ones go when a new game starts.
constexpr int GAMES_KEPT = 20;

// An open file of the saves folder, closed (and its lock let go) when it goes.
class HeldFile {
 public:
  HeldFile() = default;
  explicit HeldFile(int file) : file_(file) {}
  ~HeldFile() { reset(); }
  HeldFile(HeldFile&& other) noexcept : file_(other.release()) {}
  HeldFile& operator=(HeldFile&& other) noexcept;
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;
  int get() const { return file_; }
  int release();
  void reset(int file = -1);

 private:
  int file_ = -1;
};

// One journal on disk, what the journal's writer (records/journal_writer.h) writes to: every
// line written whole, then made to last (keep_written), before the game goes on. The first
// failure (a full disk, a folder that cannot be written) says once on standard error that this
// game is not being kept; nothing is written after it. While it is open it holds the game's one
// writer's lock, so no other instance writes the game.
class JournalFile : public JournalTarget {
 public:
  JournalFile() = default;
  JournalFile(const JournalFile&) = delete;
  JournalFile& operator=(const JournalFile&) = delete;

  // Starts a new game's journal at `path`, locked; false (nothing said) when the name is taken.
  // Any other failure is said, and the journal is not kept.
  bool create(const std::string& path);
  // Goes on writing an open, locked journal after what it holds.
  void adopt(HeldFile file, const std::string& path);
  bool append(const std::string& line) override;
  void keep() override;
  void close() { file_.reset(); }
  bool failed() const { return failed_; }

 private:
  void fail(const std::string& why);
  HeldFile file_;
  std::string path_;
  bool failed_ = false;
};

// Says once on standard error that this game is not being kept, and why.
void say_not_kept(const std::string& what);

// The highest-numbered journal in `folder` that no other instance of the game plays, and what
// it says; a game another instance plays is passed over. `readable` false
// (with the reason in read.fault): it could not be opened or read at all (a link, a FIFO, a
// file too large). `number` 0: there is none. While it is kept, `file` holds the journal open
// with the one writer's lock.
struct LastGame {
  std::string path;
  int number = 0;
  bool readable = true;
  JournalRead read;
  std::string text;  // the journal's bytes, as read
  HeldFile file;
};
LastGame find_last_game(const std::string& folder);

// Every game in `folder` that can be gone on with (can_go_on), newest (highest number) first,
// each holding its lock; a game another instance plays is said in one line and left out.
std::vector<LastGame> find_unfinished_games(const std::string& folder);

// Whether the last game is one to go on with: found, readable, with a header, neither finished
// nor abandoned.
bool can_go_on(const LastGame& last);

// Mends a damaged journal: what it was is kept as "<path>.damaged" (".damaged-2", ... never
// over an older one), and `sound` (its sound part, signed anew) replaces it, each through a new
// file synced and renamed over, so that a stop at any moment leaves the journal as it was or
// mended. Returns the name it was kept as, or "" (with the reason in `why`: then nothing
// changed); on success `last.file` holds the mended journal, locked, for more lines.
std::string mend_journal(LastGame& last, const std::string& sound, std::string& why);

// Deletes the files of the games in `folder` but the GAMES_KEPT with the highest numbers: only
// regular files of the game's own names (game-N.journal, .journal.damaged[-K], .hands.txt,
// .numbers.txt, .log), never a game another instance plays.
void let_old_games_go(const std::string& folder);

// Adds the line that marks a journal's end ("finished" or "abandoned") to the last game's
// journal, signed after its last sound line, and lets it go.
void mark_journal(LastGame& last, const char* end_text);
// The same for the journal at `path` as `read` read it (opened as the saves folder's files are).
void mark_journal(const std::string& path, const JournalRead& read, const char* end_text);
