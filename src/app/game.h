// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up in its fixed order, the splash screen and the main loop.
#pragma once

#include "app/config.h"
#include "app/music.h"
#include "gfx/display.h"
#include "gfx/sounds.h"
#include "screens/menu.h"

struct Rules;
struct LastGame;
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

// Brings SDL, the screen, the joystick, the fonts, the audio, the configuration, the splash
// and the music up; the shutdown steps are registered (register_shutdown_steps) once the audio
// is open, before anything can ask to quit.
// Returns 0, or the exit status of a failed start-up (1: SDL or video mode, 2: the font engine).
int start_up(Program& program);

// Registers the program's end with the platform (platform/shutdown.h), in this order, each step
// logged: stops and frees the music, frees the pictures and fonts (the menu's too), closes the
// audio, quits TTF and SDL. Before the launcher the pictures and fonts are freed without a line.
// `program` must outlive the steps (main's own does).
void register_shutdown_steps(Program& program);

// Shows the splash picture; with a joystick and `wait`, waits for a button.
void show_splash(bool wait = true);
// Where the fast evaluator's tables come after the start (the page, in the package the game
// waits for when it leaves the splash), fills them from their file; a file missing or of the
// wrong size is said on standard error. Elsewhere it does nothing.
void fill_later_eval_tables();

// Runs the menu, offering the configuration's lists (and the numbers in the display's fonts),
// with its pictures and font in `menu` while it is shown, until the player starts a game, then
// writes the choices: seats and mode into `rules`, speed and pictures into `view`. START quits
// (platform/shutdown.h: leave_program) where the program can, and elsewhere shows the splash and
// then the menu again.
void choose_next_game(const Config& config, const Display& display, MenuResources& menu,
                      Rules& rules, ViewSettings& view);

// Shows the table through the SDL table view, then: menu (with a joystick: it sets the table's
// rules), a fresh game, then hands until back_to_menu; forever with a joystick.
// Without one there is no menu to return to: the first game that ends ends the program, and
// this returns the exit status (0). The table's view is put back as it was on return.
// Every game is journaled in the saves folder (app/saved_games.h); main_loop with options
// (app/options.h) may go on with the last game or play one back first.
int main_loop(Table& table, Program& program);

// One unfinished game as the offer names it: "Game 12: hand 4, 8 seats, elimination, you $480"
// (its number, the hand it stands in, its seats and mode, and the human's `money`).
std::string about_game(const LastGame& game, long long money);

// Each new deck of the table seeded from the clock (SDL's milliseconds since start-up).
void seed_decks_from_clock(Table& table);
