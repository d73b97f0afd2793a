// SPDX-License-Identifier: GPL-3.0-or-later
// What one run of the program keeps, and its main loop (start-up: app/start_up.h).
#pragma once

#include "app/config.h"
#include "app/music.h"
#include "gfx/display.h"
#include "gfx/sounds.h"
#include "screens/menu.h"

struct Table;
class TerminalTable;

// What one run of the program keeps beside the table, from start-up to shut-down: main owns it
// and hands each part to what needs it.
struct Program {
  Config config;       // read by start-up
  Display display;     // the fonts from start-up on; the table pictures of the game being played
  ViewSettings view;   // the menu's (or a journal's) choices, kept from game to game
  Music music;         // started by start-up, stopped by the first shutdown step
  Sounds sounds;       // the table's, on as the configuration says; freed before the audio closes
  MenuResources menu;  // open during a menu visit only; a quit during one frees them
  // A game number claimed before the first game began (the terminal's log, --table): the next
  // new game takes it, so the log and the journal share it. 0: none.
  int reserved_game_number = 0;
  // Start-up showed the splash without waiting: the first game waits on it unless an offer to go
  // on with an unfinished game takes its place.
  bool splash_waits = false;
  // The player's view in the terminal (--table), which then also offers the last game, shows
  // the numbers and says where a game played on stands; null without it.
  TerminalTable* terminal = nullptr;
};

// Shows the table through the SDL table view, then: menu (with a joystick: it sets the table's
// rules), a fresh game, then hands until back_to_menu; forever with a joystick.
// Without one there is no menu to return to: the first game that ends ends the program, and
// this returns the exit status (0). The table's view is put back as it was on return.
// Every game is journaled in the saves folder (app/saved_games.h); main_loop with options
// (app/options.h) may go on with the last game or play one back first.
int main_loop(Table& table, Program& program);

// Each new deck of the table seeded from the clock (SDL's milliseconds since start-up).
void seed_decks_from_clock(Table& table);
