// SPDX-License-Identifier: GPL-3.0-or-later
// One of the game's waits for the player, for tools/measure/idle_cpu.sh: the game's own start-up
// (screen, fonts, audio, configuration, music), then the wait as the game reaches it with its
// buttons (a desktop window's keys or a joystick; the dummy driver has neither, so the buttons
// are taken as there). Logs "Waiting at SITE" just before the wait and "Answered at SITE" once a
// button answered it; Ctrl-C or SIGTERM ends it through the game's own quit.
//
// Usage, from the repository root:  wait_at splash|turn|result|menu|win
// (the log goes to standard output). In a desktop window start-up's own splash waits first.
#include <cstdio>
#include <cstring>

#include "app/game.h"
#include "app/menu_round.h"
#include "app/start_up.h"
#include "gfx/display.h"
#include "gfx/layout.h"
#include "log/log.h"
#include "platform/shutdown.h"
#include "screens/splash.h"
#include "screens/table_view.h"
#include "table/setup.h"
#include "table/table.h"

namespace {

// The program as start-up leaves it, and a table as the first hand leaves it, for the waits
// that show one.
Program program;
Table table;
const TableLook look{program.display, program.view};
const TableView table_view = sdl_table_view(look);

void set_table() {
  load_table_pictures(program.display, program.view);
  set_coordinates();
  setup_game(table);
  setup_hand(table);
  seat_players(table);
}

void show_result() {
  ResultPanel panel;
  panel.headline = "You won";
  panel.human_hand = "Paare found";
  table_view.result_shown(table_view.context, table, panel);
}

struct Site {
  const char* name;
  bool needs_table;
  void (*wait)();
};
const Site SITES[] = {
    {"splash", false, [] { show_splash(); }},
    {"turn", true, [] { table_view.human_asked(table_view.context, table); }},
    {"result", true, show_result},
    {"menu", false,
     [] {
       choose_next_game(program.config, program.display, program.menu, table.rules, program.view);
     }},
    {"win", false, [] { table_view.final_win(table_view.context, table); }},
};

}  // namespace

int main(int argc, char** argv) {
  const Site* site = nullptr;
  for (const Site& known : SITES)
    if (argc > 1 && std::strcmp(argv[1], known.name) == 0) site = &known;
  if (!site) {
    std::fprintf(stderr, "usage: wait_at splash|turn|result|menu|win\n");
    return 64;
  }
  const int status = start_up(program);
  if (status != 0) return status;
  test_device().joystick_present = true;  // from here on the game waits on the buttons
  if (site->needs_table) set_table();
  log_line("Waiting at ", site->name);
  site->wait();
  log_line("Answered at ", site->name);
  shut_down();
  return 0;
}
