// SPDX-License-Identifier: GPL-3.0-or-later
// velvet-limit --table: the terminal shows the player's own view of the table (table/player_view.h)
// and the running log goes to the game's log file in the state folder instead.
#pragma once

#include <fstream>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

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
  // Whether the human types letters (no buttons): then each turn ends in a prompt.
  void set_typed(bool typed);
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
};
