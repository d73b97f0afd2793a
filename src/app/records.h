// SPDX-License-Identifier: GPL-3.0-or-later
// What a game leaves in the player's saves folder (platform/saves.h) besides its journal: the
// hand history game-N.hands.txt and the game's numbers game-N.numbers.txt, both written hand by
// hand while the game is played, and the player's numbers over every kept game, stats.json.
#pragma once

#include <cstdio>
#include <fstream>
#include <memory>
#include <streambuf>
#include <string>
#include <vector>

#include "records/history.h"
#include "records/numbers.h"

struct Display;
struct Table;

// Listens to `table` for one game from its construction to its end. Nothing is written when
// the folder is "" (nowhere to keep games) or the file cannot be opened. Hands the file already
// holds are not written again, so a resumed game can be listened to from its silent replay on.
// A file made and opened at its first write, so a game that never finished a hand leaves no
// empty file (the page's storage cannot read an empty one back); never through a link, only a
// regular file. A failed write is said once on standard error (naming `what` the file keeps)
// and nothing more is written.
class FileOnFirstWrite : public std::streambuf {
 public:
  FileOnFirstWrite(std::string path, std::string what)
      : path_(std::move(path)), what_(std::move(what)) {}
  ~FileOnFirstWrite() override;
  FileOnFirstWrite(const FileOnFirstWrite&) = delete;
  FileOnFirstWrite& operator=(const FileOnFirstWrite&) = delete;

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize n) override;
  int sync() override;

 private:
  bool open();
  void fail(const std::string& why);  // said once; nothing more is written
  std::string path_;
  std::string what_;
  std::FILE* file_ = nullptr;
  bool failed_ = false;
};

// A file of the saves folder as a regular file there holds it ("" when there is none; one that
// cannot be read is said).
std::string read_kept(const std::string& path);

class KeptHands {
 public:
  KeptHands(Table& table, const std::string& folder, int game_number);
  ~KeptHands();
  KeptHands(const KeptHands&) = delete;
  KeptHands& operator=(const KeptHands&) = delete;

  // This game's numbers so far, counted as it is played (a resumed game from its first hand).
  const GameNumbers& numbers() const { return counter_.numbers(); }

 private:
  Table& table_;
  FileOnFirstWrite file_buffer_;
  std::ostream file_{&file_buffer_};
  std::unique_ptr<HandHistory> history_;
  FileOnFirstWrite numbers_buffer_;
  std::ostream numbers_file_{&numbers_buffer_};
  NumbersCounter counter_;
};

// The numbers of every game kept in `folder` (its numbers file), by game number; written to
// stats.json there (nothing when the folder is "").
std::vector<GameNumbers> keep_numbers(const std::string& folder);

// After a game: stats.json anew, and when `shown` (--stats) the numbers of game `game_number`
// and all games (a picture where the screen has buttons, else a few lines on standard output).
void numbers_after_game(const Display& display, const std::string& folder, int game_number,
                        bool shown);

// The numbers of game `game_number` and all games kept in `folder` as lines (numbers_lines),
// stats.json written anew on the way.
std::vector<std::string> numbers_text(const std::string& folder, int game_number);

// For the web page's numbers during a game: stats.json counted anew from every kept hand
// history, the game being played as far as its last hand.
extern "C" void velvet_count_numbers();

// The numbers picture of the last kept game and all games, until a button (the menu's R).
void show_kept_numbers(const Display& display);
