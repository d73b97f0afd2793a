// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshot tool: sets up a table (or another screen) headless and writes what it shows to PNG.
// Besides the table in every betting round it shows the result panel, the final win, the splash
// and the menu on each of its rows, each drawn by the game's own functions.
//
// Usage, from the repository root (the pictures and fonts are read from data/):
//   screenshot                      every scene, into shots/<scene>.png
//   screenshot river8 flop3         the named scenes only
//   screenshot --list               the scenes and what they show
//   screenshot [scene] --seats 3 --round 1 --dealer 2 --elimination off
//              --actions "?CFR.O" --seed 7 --hands 12 --name mine --out shots
//       a scene (river8 when none is named) with these settings changed, into <out>/<name>.png
//
// --actions has one letter per seat, seat 0 first: '?' the human (not yet acted), '.' a seat
// that has not acted since the last raise, 'K' checked, 'C' called, 'R' raised, 'F' folded,
// 'O' broke and out of the game. The bets, the pot and the money follow from the letters.
//
// Sections: the screen to PNG - table state from a scene - drawing - scenes - command line - main.
#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/config.h"
#include "app/game.h"
#include "app/menu_round.h"
#include "gfx/display.h"
#include "gfx/layout.h"
#include "gfx/pictures.h"
#include "gfx/table_draw.h"
#include "gfx/text.h"
#include "input/wait.h"
#include "lib/png.h"
#include "platform/keys.h"
#include "platform/seams.h"
#include "records/history.h"
#include "records/numbers.h"
#include "screens/menu.h"
#include "screens/numbers_view.h"
#include "screens/offer.h"
#include "screens/splash.h"
#include "screens/table_view.h"
#include "table/deal.h"
#include "table/hint.h"
#include "table/seats.h"
#include "table/showdown.h"
#include "table/table.h"

namespace {

// ---------------------------------------------------------------------------------------------
// The screen to PNG.

bool write_png(SDL_Surface* surface, const std::string& file) {
  std::vector<unsigned char> rgb;
  rgb.reserve(static_cast<size_t>(surface->w) * surface->h * 3);
  SDL_LockSurface(surface);
  const int bpp = surface->format->BytesPerPixel;
  for (int y = 0; y < surface->h; ++y) {
    const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < surface->w; ++x) {
      Uint32 value = 0;
      std::memcpy(&value, row + x * bpp, bpp);  // little-endian host, as on every target here
      Uint8 r, g, b;
      SDL_GetRGB(value, surface->format, &r, &g, &b);
      rgb.insert(rgb.end(), {r, g, b});
    }
  }
  SDL_UnlockSurface(surface);
  return ::write_png(file, surface->w, surface->h, rgb);
}

// ---------------------------------------------------------------------------------------------
// Table state from a scene.

struct Scene {
  const char* name;
  const char* about;
  int seats;
  int round;  // 0 pre-flop .. 3 river
  int dealer;
  bool elimination;
  const char* actions;  // one letter per seat, see the usage above
  int hands;
  void (*draw)();  // draws the finished screen (the table unless a scene says otherwise)
};

const char* const COMPUTER_NAMES[] = {"Bernd", "Heike", "Jonas", "Mira", "Ulf", "Petra", "Knut"};

// The deck of a scene comes from --seed and the scene's hand count, so scenes differ.
unsigned chosen_seed = 7;

// The table of the scene being drawn, and the program as start-up leaves it (its display, view
// settings and configuration), which the table view draws with.
Table table;
Program program;
const TableLook look{program.display, program.view};
const TableView table_view = sdl_table_view(look);

// The bet level each betting round starts from: the blinds, then a raise or two per round.
constexpr int LEVEL_AT_ROUND[4] = {10, 30, 50, 90};
constexpr int RAISE_STEP[4] = {10, 10, 20, 20};

void set_up_table(const Scene& scene) {
  table = Table{};
  table.view = &table_view;  // the showdown scenes show their result through it
  table.rules.seat_count = scene.seats;
  table.rules.elimination_mode = scene.elimination;
  table.state.dealer_seat = scene.dealer;
  table.state.betting_round = scene.round;
  table.state.hands_played = scene.hands;
  program.view.game_speed = 0;
  seams->pause_function = [](Uint32) {};

  build_card_table(table.state.card_table);
  table.deck_seeds.next = chosen_seed * 1000u + static_cast<unsigned>(scene.hands);
  table.state.deck = build_deck(table);

  const std::string actions = scene.actions;
  const int round = scene.round;
  const bool raised = actions.find('R') != std::string::npos;
  const int before = LEVEL_AT_ROUND[round];
  table.state.pot.einsatz = before + (raised ? RAISE_STEP[round] : 0);

  for (int s = 0; s < MAX_SEATS; ++s) {
    Player& seat = table.state.seats[s];
    const char letter = s < static_cast<int>(actions.size()) ? actions[s] : '.';
    seat.name = s == 0 ? table.state.human_name : COMPUTER_NAMES[s - 1];
    seat.is_ai = s != 0;
    seat.last_action = " ";
    seat.in_hand = true;
    switch (letter) {
      case 'K':
        seat.last_action = "Check";
        seat.bet = before;
        break;
      case 'C':
        seat.last_action = "Call";
        seat.bet = table.state.pot.einsatz;
        break;
      case 'R':
        seat.last_action = "Raise";
        seat.bet = table.state.pot.einsatz;
        break;
      case 'F':
        seat.last_action = "Fold";
        seat.in_hand = false;
        seat.bet = round > 0 ? LEVEL_AT_ROUND[round - 1] : (s % 2 ? 0 : 5);
        break;
      case 'O':
        seat.in_hand = false;
        break;
      default:  // '?' and '.': in the hand, has not acted since the last raise
        seat.bet = before;
        break;
    }
    // Money varies a little from seat to seat, as after a few hands.
    seat.money = letter == 'O' ? 0 : 500 + (s * 73) % 190 - 95 - seat.bet;
    if (!table.rules.elimination_mode && s == 3 && letter != 'O') seat.money = -30 - seat.bet;
  }
  for (int s = 0; s < table.rules.seat_count; ++s)
    table.state.pot.total += table.state.seats[s].bet;
}

// ---------------------------------------------------------------------------------------------
// Drawing.

// The table as the hand driver shows it at the start of a betting round: the background, the
// round's cards, the four panels, the computer seats' cards and the action icons (which flip).
void draw_table() {
  for (int r = 0; r <= table.state.betting_round; ++r) deal_round(table, table.state.deck, r);
  table_view.round_dealt(table_view.context, table, table.state.betting_round);
}

// The table drawn with another background and card set; the usual pictures come back after.
template <const char* BACKGROUND, const char* CARD_SET>
void draw_table_with() {
  const std::string background = program.view.background_path, cards = program.view.card_set_path;
  program.view.background_path = BACKGROUND;
  program.view.card_set_path = CARD_SET;
  load_table_pictures(program.display, program.view);
  draw_table();
  program.view.background_path = background;
  program.view.card_set_path = cards;
  load_table_pictures(program.display,
                      program.view);  // loading draws nothing: the screen keeps this scene
}
const char GREEN_BAIZE[] = "data/back_green_baize.png";
const char MIDNIGHT_BLUE[] = "data/back_midnight_blue.png";
const char FOUR_COLOUR_CARDS[] = "data/cards_four_colour.gif";
const char DEFAULT_CARDS[] = "data/cards_T8u2m5W.gif";

// Showdowns with known hands, written as rank and suit letters (h Herz, d Karo, c Kreuz, s Pik):
// the human's two hole cards, seat 1's two, then the board. Each card is swapped into the deck
// where the dealing takes it from, so the deck stays whole.
constexpr int DEAL_POSITIONS[9] = {
    HOLE_CARD_POSITIONS[0][0], HOLE_CARD_POSITIONS[0][1], HOLE_CARD_POSITIONS[1][0],
    HOLE_CARD_POSITIONS[1][1], BOARD_POSITIONS[0],        BOARD_POSITIONS[1],
    BOARD_POSITIONS[2],        BOARD_POSITIONS[3],        BOARD_POSITIONS[4]};
const char RANK_LETTERS[] = "23456789TJQKA";

// The human's trip aces beat seat 1's trip kings.
const char HUMAN_WINS[] = "Ah Ad  Ks Kc  As 7d 2c Kh 9s";
// The human's two pairs lose to seat 1's three eights.
const char HUMAN_LOSES[] = "Qh Jh  8h 5s  Qs 8d 3c 8c Jc";
// The board holds the straight and both hold a two and a three: the pot is split.
const char SPLIT_POT[] = "2h 3d  2c 3s  As Kd Qc Jh Ts";

void deal_known_cards(const char* deal) {
  int placed = 0;
  for (const char* at = deal; *at && placed < 9; ++at) {
    const char* rank = std::strchr(RANK_LETTERS, *at);
    if (*at == ' ' || !rank || !at[1]) continue;
    const char suit_letter = *++at;
    const char* suit = suit_letter == 'h'   ? "Herz"
                       : suit_letter == 'd' ? "Karo"
                       : suit_letter == 'c' ? "Kreuz"
                                            : "Pik";
    const int value = static_cast<int>(rank - RANK_LETTERS);
    for (Card& card : table.state.deck) {
      if (card.value == value && card.suit == suit) {
        std::swap(card, table.state.deck[DEAL_POSITIONS[placed]]);
        break;
      }
    }
    ++placed;
  }
}

// The table at the river, then the game's own showdown: its ranking, payout and result panel
// (without a joystick the result's wait is a pause, which the tool skips).
template <const char* DEAL>
void draw_result() {
  deal_known_cards(DEAL);
  draw_table();
  showdown(table);
}

// The last opponent has put in all he had and loses: the result, then the final-win picture.
void draw_final_win() {
  deal_known_cards(HUMAN_WINS);
  table.state.seats[1].money = 0;
  draw_table();
  showdown(table);
}

// The four-colour card set on the velvet table at the river, every suit on show: hearts red,
// diamonds blue, clubs green, spades black.
const char EVERY_SUIT[] = "Ah Kd  Qc Js  Ts 9h 8d 7c 2s";
const char VELVET_TABLE[] = "data/back_velvet_table.png";
void draw_four_colours() {
  deal_known_cards(EVERY_SUIT);
  draw_table_with<VELVET_TABLE, FOUR_COLOUR_CARDS>();
}

// The human's turn with the hint on: with the desktop's samples, or the handheld's fewer (their
// margin beside the chance).
template <int SAMPLES>
void draw_hint_turn() {
  for (int r = 0; r <= table.state.betting_round; ++r) deal_round(table, table.state.deck, r);
  table.hints = {true, SAMPLES};
  show_hint(table);
  table_view.human_asked(table_view.context, table);
}

void draw_splash() {
  show_splash();  // without a joystick it does not wait
}

// The numbers screen of two seeded games played through the core with their numbers counted:
// the second one shown beside both together.
GameNumbers numbers_of_game(int number, unsigned seed, const std::string& letters) {
  Table game;
  game.rules.seat_count = 6;
  game.deck_seeds = {seed, 1};
  game.log = Log::muted();
  return play_counted_game(game, letters, number);
}

void draw_numbers_screen() {
  const GameNumbers first = numbers_of_game(1, 500, std::string(60, 'f') + "cbcc");
  const GameNumbers second = numbers_of_game(2, 900, "ccbfffkcfcffbcfffffcccfffcfffckfbfffffc");
  draw_numbers(program.display, second, all_games({first, second}));
}

// The end of an elimination game the human went broke in, from a seeded game's hand history.
void draw_game_over_screen() {
  draw_game_over(program.display, numbers_of_game(1, 500, std::string(60, 'f') + "cbcc"));
}

// The offer with several unfinished games; B, pushed as it waits, takes the first, the screen
// keeping the offer.
void draw_offer_games() {
  seams->before_wait = [](WaitSite) {
    SDL_Event event = button_press(BUTTON_B);
    SDL_PushEvent(&event);
  };
  offer_games(program.display, {"Game 14: hand 23, 8 seats, elimination, you $385",
                                "Game 12: hand 4, 3 seats, plain game, you $520",
                                "Game 9: hand 61, 6 seats, plain game, you -$45"});
  seams->before_wait = nullptr;
}

// The menu, driven by button presses pushed from the wait's test seam: the presses of the scene
// move the cursor and change values; the screen is kept as it stands after them, then Left and
// B close the menu. The paths the menu sets on closing are put back.
void push_button(int button) {
  SDL_Event event = button_press(button);
  SDL_PushEvent(&event);
}

enum MenuButton { UP = 0, LEFT = 2, DOWN = 4, RIGHT = 6, A = 12, B = 13, Y = 14 };

template <int... PRESSES>
void draw_menu_after() {
  const std::string background = program.view.background_path, cards = program.view.card_set_path;
  const int presses[] = {-1, PRESSES...};  // -1, skipped below, keeps the array from being empty
  SDL_Surface* kept = nullptr;
  bool pressed = false;
  seams->before_wait = [&](WaitSite) {
    if (!pressed && sizeof...(PRESSES) > 0) {
      for (int button : presses)
        if (button >= 0) push_button(button);
      pressed = true;
      return;
    }
    if (!kept) kept = SDL_ConvertSurface(screen, screen->format, SDL_SWSURFACE);
    push_button(LEFT);
    push_button(B);
  };
  choose_next_game(program.config, program.display, program.menu, table.rules, program.view);
  seams->before_wait = nullptr;
  program.view.background_path = background;
  program.view.card_set_path = cards;
  if (kept) {
    blit_at(0, 0, kept, screen);
    SDL_FreeSurface(kept);
  }
}

// ---------------------------------------------------------------------------------------------
// Scenes. Add a row to show another screen; `draw` may be any function that fills `screen`.

const Scene SCENES[] = {
    {"river8", "8 seats on the river: folds, a raise and calls, dealer in seat 3", 8, 3, 3, true,
     "?.FRCF.O", 14, draw_table},
    {"preflop8", "8 seats before the flop, the human is the dealer and faces a raise", 8, 0, 0,
     true, "?..R.C.F", 1, draw_table},
    {"flop8", "8 seats on the flop, nobody has bet yet, dealer in seat 7", 8, 1, 7, true,
     "?K.KF.OF", 5, draw_table},
    {"turn5", "5 seats on the turn without elimination, a seat below zero", 5, 2, 2, false, "?RCCF",
     23, draw_table},
    {"flop3", "3 seats on the flop, dealer in seat 2", 3, 1, 2, true, "?KC", 3, draw_table},
    {"river3", "3 seats on the river, the human faces a raise", 3, 3, 1, true, "?RF", 8,
     draw_table},
    {"preflop3", "3 seats before the flop, dealer in seat 1", 3, 0, 1, true, "?C.", 2, draw_table},
    {"turn8", "8 seats on the turn, two out of the game, dealer in seat 5", 8, 2, 5, true,
     "?CRFCOO.", 31, draw_table},
    {"turn3", "3 seats on the turn, seat 2 folded", 3, 2, 0, true, "?KF", 6, draw_table},
    {"green8", "the green baize and the four-colour cards, 8 seats on the flop", 8, 1, 4, true,
     "?KCRC.F.", 9, draw_table_with<GREEN_BAIZE, FOUR_COLOUR_CARDS>},
    {"midnight3", "the midnight blue table, 3 seats on the river", 3, 3, 2, false, "?CC", 40,
     draw_table_with<MIDNIGHT_BLUE, DEFAULT_CARDS>},
    {"four-colour", "the four-colour cards on the velvet table: every suit on the river", 3, 3, 1,
     true, "?CK", 4, draw_four_colours},
    {"result-won", "the result panel: the human's trips beat seat 1's", 3, 3, 1, true, "?CF", 4,
     draw_result<HUMAN_WINS>},
    {"result-lost", "the result panel: seat 1's trips beat the human's two pairs", 3, 3, 1, true,
     "?CF", 4, draw_result<HUMAN_LOSES>},
    {"result-draw", "the result panel: the board's straight splits the pot", 3, 3, 1, true, "?CF",
     4, draw_result<SPLIT_POT>},
    {"final-win", "the last opponent goes broke: the final-win picture", 3, 3, 1, true, "?CO", 60,
     draw_final_win},
    {"hint-river8", "the human's turn on the river with the hint on, 8 seats", 8, 3, 3, true,
     "?.FRCF.O", 14, draw_hint_turn<HINT_SAMPLES>},
    {"hint-flop3", "the human's turn on the flop with the hint on, 3 seats", 3, 1, 2, true, "?KC",
     3, draw_hint_turn<HINT_SAMPLES>},
    {"hint-handheld", "the hint with the handheld's samples and their margin, 8 seats, pre-flop", 8,
     0, 0, true, "?..R.C.F", 1, draw_hint_turn<HANDHELD_HINT_SAMPLES>},
    {"numbers", "the player's numbers: two seeded games, the second shown", 8, 0, 0, true, "?", 0,
     draw_numbers_screen},
    {"splash", "the splash picture at start-up", 8, 0, 0, true, "?", 0, draw_splash},
    {"game-over", "the end of an elimination game the human went broke in", 8, 0, 0, true, "?", 0,
     draw_game_over_screen},
    {"offer-games", "the offer to go on with one of three unfinished games", 8, 0, 0, true, "?", 0,
     draw_offer_games},
    {"menu-plain", "the menu as it opens: the plain game's button", 8, 0, 0, true, "?", 0,
     draw_menu_after<>},
    {"menu-background", "the menu on the background row", 8, 0, 0, true, "?", 0,
     draw_menu_after<RIGHT>},
    {"menu-cards", "the menu on the card set row", 8, 0, 0, true, "?", 0,
     draw_menu_after<RIGHT, DOWN>},
    {"menu-speed", "the menu on the speed row", 8, 0, 0, true, "?", 0,
     draw_menu_after<RIGHT, DOWN, DOWN>},
    {"menu-seats", "the menu on the seats row", 8, 0, 0, true, "?", 0,
     draw_menu_after<RIGHT, DOWN, DOWN, DOWN>},
    {"menu-elimination", "the menu on the elimination game's button", 8, 0, 0, true, "?", 0,
     draw_menu_after<DOWN>},
    {"menu-choices", "the menu with the last background, the second card set, Slow, 3 seats", 8, 0,
     0, true, "?", 0, draw_menu_after<RIGHT, A, A, DOWN, A, DOWN, A, A, A, DOWN, Y, Y, Y, Y, Y>},
};

// ---------------------------------------------------------------------------------------------
// Command line.

struct Options {
  std::vector<Scene> scenes;
  std::string out_dir = "shots";
  std::string name;     // file name for a changed scene
  std::string actions;  // --actions, which the changed scenes point into
  bool changed = false;
  bool list = false;
};

const Scene* find_scene(const std::string& name) {
  for (const Scene& scene : SCENES)
    if (name == scene.name) return &scene;
  return nullptr;
}

bool to_int(const char* text, int low, int high, int& into) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (!*text || *end || value < low || value > high) return false;
  into = static_cast<int>(value);
  return true;
}

void usage() {
  std::cerr << "usage: screenshot [scene ...] [--list] [--seats 3..8] [--round 0..3]\n"
               "       [--dealer SEAT] [--elimination on|off] [--actions LETTERS] [--seed N]\n"
               "       [--hands N] [--name FILE] [--out DIR]\n"
               "actions, one letter per seat from seat 0: ? human, . not acted, K check,\n"
               "C call, R raise, F fold, O out of the game\n";
}

bool parse(int argc, char** argv, Options& options) {
  std::vector<std::string> named;
  int seats = -1, round = -1, dealer = -1, elimination = -1, hands = -1;
  bool have_actions = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    const char* value = has_value ? argv[i + 1] : "";
    bool ok = true;
    if (arg == "--list") {
      options.list = true;
      continue;
    } else if (arg == "--help" || arg == "-h") {
      usage();
      std::exit(0);
    } else if (arg.rfind("--", 0) != 0) {
      if (!find_scene(arg)) {
        std::cerr << "screenshot: no scene called " << arg << " (see --list)\n";
        return false;
      }
      named.push_back(arg);
      continue;
    } else if (!has_value) {
      ok = false;
    } else if (arg == "--seats") {
      ok = to_int(value, 3, MAX_SEATS, seats);
    } else if (arg == "--round") {
      ok = to_int(value, 0, 3, round);
    } else if (arg == "--dealer") {
      ok = to_int(value, 0, MAX_SEATS - 1, dealer);
    } else if (arg == "--hands") {
      ok = to_int(value, 0, 1000000, hands);
    } else if (arg == "--seed") {
      int seed = 0;
      ok = to_int(value, 0, 2147483647, seed);
      chosen_seed = static_cast<unsigned>(seed);
    } else if (arg == "--elimination") {
      ok = std::strcmp(value, "on") == 0 || std::strcmp(value, "off") == 0;
      elimination = std::strcmp(value, "on") == 0;
    } else if (arg == "--actions") {
      options.actions = value;
      have_actions = true;
      ok = options.actions.size() <= MAX_SEATS &&
           options.actions.find_first_not_of("?.KCRFO") == std::string::npos;
    } else if (arg == "--name") {
      options.name = value;
      ok = !options.name.empty() && options.name.find('/') == std::string::npos;
    } else if (arg == "--out") {
      options.out_dir = value;
      ok = !options.out_dir.empty();
    } else {
      ok = false;
    }
    if (!ok) {
      std::cerr << "screenshot: bad option " << arg << (has_value ? " " : "") << value << "\n";
      usage();
      return false;
    }
    ++i;
    if (arg != "--out" && arg != "--seed") options.changed = true;
  }

  if (named.empty() && !options.changed) {
    options.scenes.assign(std::begin(SCENES), std::end(SCENES));
    return true;
  }
  if (named.empty()) named.push_back("river8");
  for (const std::string& name : named) {
    Scene scene = *find_scene(name);
    if (seats >= 0) scene.seats = seats;
    if (round >= 0) scene.round = round;
    if (dealer >= 0) scene.dealer = dealer;
    if (elimination >= 0) scene.elimination = elimination == 1;
    if (hands >= 0) scene.hands = hands;
    if (have_actions) scene.actions = options.actions.c_str();
    if (scene.dealer >= scene.seats) {
      std::cerr << "screenshot: dealer seat " << scene.dealer << " is not at a table of "
                << scene.seats << "\n";
      return false;
    }
    options.scenes.push_back(scene);
  }
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

int main(int argc, char** argv) {
  static TestSeams tool_seams;  // the scenes' pauses and waits
  seams = &tool_seams;
  Options options;
  if (!parse(argc, argv, options)) return 2;
  if (options.list) {
    for (const Scene& scene : SCENES) std::cout << scene.name << "\t" << scene.about << "\n";
    return 0;
  }

  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
    std::cerr << "screenshot: SDL_Init: " << SDL_GetError() << "\n";
    return 1;
  }
  screen = SDL_SetVideoMode(320, 240, 16, SDL_HWSURFACE | SDL_DOUBLEBUF);
  if (!screen || TTF_Init() != 0) {
    std::cerr << "screenshot: no screen or no font engine: " << SDL_GetError() << "\n";
    SDL_Quit();
    return 1;
  }
  program.display.font_oblique = TTF_OpenFont(FONT_OBLIQUE_PATH, 11);
  program.display.font_bold = TTF_OpenFont(FONT_BOLD_PATH, 11);
  if (!program.display.font_oblique || !program.display.font_bold)
    std::cerr << "screenshot: fonts missing under data/ (run from the repository root): no text\n";
  load_table_pictures(program.display, program.view);
  // Once per process, as the game does: the menu offers what data/config.txt lists.
  program.config = read_config_file(CONFIG_PATH);
  std::cout << std::endl;  // ends a "Couldn't load Image" line when a picture is missing

  mkdir(options.out_dir.c_str(), 0755);
  int failures = 0;
  for (const Scene& scene : options.scenes) {
    set_up_table(scene);
    SDL_FillRect(screen, nullptr, 0);
    scene.draw();
    std::string name = std::string(scene.name) + (options.changed ? "-custom" : "");
    if (!options.name.empty())
      name = options.scenes.size() == 1 ? options.name : options.name + "-" + scene.name;
    const std::string file = options.out_dir + "/" + name + ".png";
    if (write_png(screen, file)) {
      std::cout << "wrote " << file << std::endl;
    } else {
      std::cerr << "screenshot: could not write " << file << "\n";
      ++failures;
    }
  }

  free_table_pictures(program.display);
  close_fonts(program.display);
  TTF_Quit();
  SDL_Quit();
  return failures ? 1 : 0;
}
