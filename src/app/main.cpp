// SPDX-License-Identifier: GPL-3.0-or-later
// Velvet Limit: fixed-limit Texas Hold'em against up to seven computer opponents.
#include <iostream>

#include "app/game.h"
#include "app/options.h"
#include "app/start_up.h"
#include "platform/platform.h"
#include "platform/shutdown.h"
#include "table/table.h"
#include "terminal/terminal_table.h"

int main(int argc, char** argv) {
  Options options;
  const Asked asked = read_options(argc, argv, options, std::cerr);
  if (asked != Asked::PLAY) return answer_without_playing(asked, std::cout);
  Table table;  // the one game's table, from game to game
  seed_decks(table, options);
  table.letters_by_line = typed_at_a_terminal();  // what follows a letter on its line is dropped
  TerminalTable terminal;
  if (options.table) terminal.open(table);
  Program program;  // what the run keeps beside the table (app/game.h)
  program.reserved_game_number = terminal.game_number();
  program.terminal = &terminal;
  const int status = start_up(program);
  if (status != 0) return status;
  // Last of the steps: a quit in the middle of the game ends the prompt's line with a word.
  at_shutdown({[&terminal] { terminal.say_game_kept(); }, nullptr, nullptr});
  terminal.set_typed(!device().joystick_present);
  set_hints(table, options, program.config);
  const int end = main_loop(table, program, options);
  terminal.game_ended();
  shut_down();
  return end;
}
