// SPDX-License-Identifier: GPL-3.0-or-later
// What one full table redraw costs against one opaque full-screen blit, on the headless 16-bit
// screen with the shipped pictures and fonts (run from the repository root).
//
// The redraw is the hand driver's: background, the river's cards, the four panels with every
// text of eight seats, the computer seats' cards and the action icons with the flip; the same
// table is also measured as the human's turn draws it. The
// reference is one 320x240 picture in the screen's own format copied onto the screen.
// tools/measure/redraw_ratio.sh counts the instructions of both under callgrind and prints the
// ratio.
#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <streambuf>

#include "gfx/display.h"
#include "gfx/layout.h"
#include "gfx/pictures.h"
#include "gfx/text.h"
#include "input/wait.h"
#include "platform/seams.h"
#include "screens/table_view.h"
#include "table/deal.h"
#include "table/seats.h"
#include "table/table.h"

namespace {

// Swallows everything written to it, so the redraw's log lines cost their formatting only.
class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

const char* const SEAT_NAMES[MAX_SEATS] = {"You",  "Bernd", "Heike", "Jonas",
                                           "Mira", "Ulf",   "Petra", "Knut"};
const char* const LAST_ACTIONS[MAX_SEATS] = {" ",    "Call",  "Raise", "Check",
                                             "Call", "Check", "Raise", "Call"};

// The table drawn, with the display and view settings start-up and the menu leave.
Table table;
Display display;
ViewSettings view;
const TableLook look{display, view};
const TableView table_view = sdl_table_view(look);

// The game as start-up leaves it, then eight seats on the river, all still in the hand.
void set_up_river_table() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  SDL_Init(SDL_INIT_VIDEO);
  screen = SDL_SetVideoMode(320, 240, 16, SDL_HWSURFACE | SDL_DOUBLEBUF);
  TTF_Init();
  display.font_oblique = TTF_OpenFont(FONT_OBLIQUE_PATH, 11);
  display.font_bold = TTF_OpenFont(FONT_BOLD_PATH, 11);
  load_table_pictures(display, view);
  set_coordinates();

  table = Table{};
  static TestSeams bench_seams;  // the pauses skipped
  seams = &bench_seams;
  seams->pause_function = [](Uint32) {};
  build_card_table(table.state.card_table);
  table.deck_seeds.next = 7;
  table.state.deck = build_deck(table);
  table.rules.seat_count = MAX_SEATS;
  table.state.betting_round = 3;
  table.state.dealer_seat = 3;
  table.state.hands_played = 14;
  table.state.pot.einsatz = 90;
  for (int s = 0; s < MAX_SEATS; ++s) {
    table.state.seats[s].name = SEAT_NAMES[s];
    table.state.seats[s].in_hand = true;
    table.state.seats[s].last_action = LAST_ACTIONS[s];
    table.state.seats[s].bet = s == 0 ? 70 : 90;
    table.state.seats[s].money = 430 + 17 * s;
    table.state.pot.total += table.state.seats[s].bet;
  }
}

void tear_down() {
  free_table_pictures(display);
  close_fonts(display);
  TTF_Quit();
  SDL_Quit();
}

void draw_full_table() {
  table_view.turn_done(table_view.context, table, 1);
}

// Calls of each measured function per run; tools/measure/redraw_ratio.sh divides by the same
// number.
constexpr int RUNS = 200;

// The two measured calls; tools/measure/redraw_ratio.sh collects instructions inside these only.
__attribute__((noinline)) void redraw_once() {
  draw_full_table();
}

// The redraw at the human's turn (without a joystick it does not wait).
__attribute__((noinline)) void human_turn_once() {
  table_view.human_asked(table_view.context, table);
}

__attribute__((noinline)) void opaque_blit_once(SDL_Surface* picture) {
  blit_at(0, 0, picture, screen);
}

void BM_FullTableRedraw(benchmark::State& state) {
  NullBuffer null;
  std::streambuf* log = std::cout.rdbuf(&null);
  set_up_river_table();
  draw_full_table();  // the first redraw of a game renders its texts; the hands reuse them
  for (auto _ : state) redraw_once();
  tear_down();
  std::cout.rdbuf(log);
}
BENCHMARK(BM_FullTableRedraw)->Iterations(RUNS);

void BM_HumanTurnRedraw(benchmark::State& state) {
  NullBuffer null;
  std::streambuf* log = std::cout.rdbuf(&null);
  set_up_river_table();
  human_turn_once();
  for (auto _ : state) human_turn_once();
  tear_down();
  std::cout.rdbuf(log);
}
BENCHMARK(BM_HumanTurnRedraw)->Iterations(RUNS);

void BM_OpaqueScreenBlit(benchmark::State& state) {
  set_up_river_table();
  SDL_Surface* plain = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, screen->format->Rmask,
                                            screen->format->Gmask, screen->format->Bmask, 0);
  SDL_FillRect(plain, nullptr, SDL_MapRGB(plain->format, 0, 96, 0));
  for (auto _ : state) opaque_blit_once(plain);
  SDL_FreeSurface(plain);
  tear_down();
}
BENCHMARK(BM_OpaqueScreenBlit)->Iterations(RUNS);

}  // namespace
