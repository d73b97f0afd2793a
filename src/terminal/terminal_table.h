// SPDX-License-Identifier: GPL-3.0-or-later
// velvet-limit --table: the terminal shows the player's own view of the table (table/player_view.h)
// and the running log goes to the game's log file in the state folder instead.
#pragma once

#include <fstream>
#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

class PlayerView;
struct Table;

class TerminalTable {
 public:
  TerminalTable();
  // Puts standard output back as it was and, when the log was kept, says where it is.
  ~TerminalTable();
  TerminalTable(const TerminalTable&) = delete;
  TerminalTable& operator=(const TerminalTable&) = delete;

  // Sends the log (everything written to std::cout) to game-N.log in state_folder() (dropped, with
  // a line on standard error, when there is no such folder), says on standard output where it
  // goes, and adds the player's view to the table's listeners, writing to standard output. The
  // view's characters follow the locale (UTF-8 suit symbols or plain letters).
  void open(Table& table);
  // Whether the human types letters (no buttons): then each turn ends in a prompt, and a short
  // line names the letters once.
  void set_typed(bool typed);
  bool is_open() const { return view_ != nullptr; }

  // The offer at start, when the last game did not end: a line about it (`about`), then one
  // letter read from `in`: g goes on with it, n starts a new game. Ended: nothing more could be
  // read (the game stays as it is).
  enum class Answer { GoOn, New, Ended };
  Answer offer(const std::string& about, std::istream& in);
  // The game being played and kept under `number` (0: not kept): `n` at the prompt shows
  // `numbers`, its numbers and all games' so far (null: none to show).
  void playing(int number, std::function<std::vector<std::string>()> numbers);
  // While a game is played on silently from its journal the view writes nothing; then one
  // line says where it stands (PlayerView::going_on).
  void replaying(bool quiet);
  void going_on(const Table& table);
  // Lines of the program's own, fitted to the terminal.
  void lines(const std::vector<std::string>& texts);
  // The game ended as games end (not by a quit): the word of the quit is not said.
  void game_ended() { ended_ = true; }
  // At a quit (Ctrl-C) in the middle of a kept game: the prompt's line ended, and a word that
  // the game is kept and how to go on with it.
  void say_game_kept();
  // Where the log goes; empty when it is dropped.
  const std::string& log_path() const { return log_path_; }
  // The game number the log took, which the first new game's journal takes too; 0: none.
  int game_number() const { return game_number_; }

 private:
  std::ofstream log_file_;
  std::streambuf* terminal_ = nullptr;  // standard output's own buffer
  std::unique_ptr<std::ostream> out_;
  std::unique_ptr<PlayerView> view_;
  std::string log_path_;
  int game_number_ = 0;
  int playing_ = 0;  // the number of the game being played, 0: not kept
  bool ended_ = false;
  bool offer_open_ = false;  // the offer waits for its letter
};

// What the terminal says at a quit when the game is kept.
inline const char* const GAME_KEPT_TEXT = "Game kept: velvet-limit --continue goes on with it";
