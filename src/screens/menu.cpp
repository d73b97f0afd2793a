// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu before each game: it returns what the player chose.
//
// Contents: the menu's tables; one visit's choices; run_menu.
#include "screens/menu.h"

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

#include <array>
#include <cstddef>
#include <string>

#include "gfx/display.h"
#include "gfx/layout.h"
#include "gfx/pictures.h"
#include "gfx/text.h"
#include "input/taps.h"
#include "input/wait.h"
#include "log/log.h"
#include "platform/abilities.h"
#include "platform/buttons.h"
#include "platform/page.h"
#include "platform/platform.h"
#include "platform/volume.h"

namespace {

const char* const MENU_PICTURE_PATH = "data/menu.png";
// The desktop's menu picture: its hint names keys instead of the pad's buttons.
const char* const DESKTOP_MENU_PICTURE_PATH = "data/menu_desktop.png";
const char* const SELECTOR_PATH = "data/selector.png";
// The four values are written a point smaller than the table's texts.
constexpr int MENU_FONT_SIZE = 10;
// Where the question before Esc quits stands: over the picture's hint band, on a light ground.
const char* const QUIT_QUESTION = "Esc again to quit";
constexpr SDL_Rect HINT_BAND = {0, 112, 320, 13};
constexpr Uint8 QUESTION_GROUND[3] = {246, 238, 214};
// The menu offers file names inside this folder.
const char* const DATA_FOLDER = "data/";

// What each button writes to the log when pressed in the menu (START writes the shutdown's).
struct ButtonLog {
  int button;
  const char* text;
};
constexpr std::array<ButtonLog, 9> BUTTON_LOGS = {{
    {BUTTON_UP, "Up Pressed"},
    {BUTTON_LEFT, "Left Pressed"},
    {BUTTON_DOWN, "Down Pressed"},
    {BUTTON_RIGHT, "Right Pressed"},
    {BUTTON_A, "A Pressed"},
    {BUTTON_B, "B Pressed"},
    {BUTTON_Y, "Y Pressed"},
    {BUTTON_VOLUME_UP, "VolUp pressed"},
    {BUTTON_VOLUME_DOWN, "VolDowj pressed"},
}};

// The rows, top to bottom on the left, then the four values on the right.
enum Row {
  ROW_PLAIN_GAME = 0,  // upper left button: a game with elimination_mode off
  ROW_BACKGROUND = 1,
  ROW_CARD_SET = 2,
  ROW_SPEED = 3,
  ROW_SEATS = 4,
  ROW_ELIMINATION_GAME = 5,  // lower left button: a game with elimination_mode on
};
constexpr int ROW_COUNT = 6;

static_assert(menu_selector_pos.size() == ROW_COUNT, "the selector has a place on each row");
// The row the cursor moves to from each row on Up, Down and Right; Left always goes to row 0.
constexpr std::array<int, ROW_COUNT> ROW_AFTER_UP = {0, 1, 1, 2, 3, 0};
constexpr std::array<int, ROW_COUNT> ROW_AFTER_DOWN = {5, 2, 3, 4, 4, 5};
constexpr std::array<int, ROW_COUNT> ROW_AFTER_RIGHT = {1, 1, 2, 3, 4, 3};

// The speeds offered, and the pause in milliseconds each one sets.
constexpr std::array<const char*, 4> SPEED_NAMES = {"Lightning", "Fast", "Medium", "Slow"};
constexpr std::array<int, 4> SPEED_DELAYS = {10, 150, 300, 500};
static_assert(SPEED_NAMES.size() == SPEED_DELAYS.size(), "one delay per speed");
// The seat counts offered; the index plus FEWEST_SEATS is the count.
constexpr std::array<const char*, 6> SEAT_TEXTS = {"3", "4", "5", "6", "7", "8"};
constexpr int FEWEST_SEATS = 3;

// The value rows' names, as the menu picture writes them beside the values, by row.
constexpr std::array<const char*, ROW_COUNT> ROW_NAMES = {"",      "Table", "Cards",
                                                          "Speed", "Seats", ""};

// One visit's choices: every visit starts from these values, whatever the last game used.
struct MenuVisit {
  int row = ROW_PLAIN_GAME;
  int background = 0;
  int card_set = 0;
  int speed = 1;  // "Fast"
  int seats = 5;  // "8"
  bool ended = false;
  bool elimination = false;
  bool start = false;       // START: the visit ends at once
  bool quit_asked = false;  // the desktop's Esc: asked once, the next Esc quits
};

void free_menu_pictures(MenuResources& resources) {
  if (resources.picture) SDL_FreeSurface(resources.picture);
  if (resources.selector) SDL_FreeSurface(resources.selector);
  resources.picture = resources.selector = nullptr;
}

// A list's entry, or the empty text past its end.
std::string entry(const std::vector<std::string>& list, int index) {
  return index < static_cast<int>(list.size()) ? list[index] : std::string();
}

// A list entry one further on, if that one is not the empty end entry.
void next_entry(const std::vector<std::string>& list, int& index) {
  if (!entry(list, index + 1).empty()) ++index;
}

// One further along a fixed choice, stopping at its last value.
void next_value(int& index, int count) {
  if (index + 1 < count) ++index;
}

// One back along a list or choice, stopping at its first value.
void previous_value(int& index) {
  if (index > 0) --index;
}

// The page's thumb buttons for the menu: the two start buttons, and each value row's back (Y)
// and forward (A) with the row's name and value.
void offer_menu(const std::array<std::string, 4>& values) {
  std::vector<PageButton> buttons = {
      {"plain", "Plain game", BUTTON_B, ROW_PLAIN_GAME},
      {"elimination", "Elimination", BUTTON_B, ROW_ELIMINATION_GAME},
  };
  for (int row = ROW_BACKGROUND; row <= ROW_SEATS; ++row) {
    const std::string words = std::string(ROW_NAMES[row]) + ": " + values[row - ROW_BACKGROUND];
    buttons.push_back({"back", words, BUTTON_Y, row});
    buttons.push_back({"forward", words, BUTTON_A, row});
  }
  offer_buttons("menu", buttons);
}

// "Esc again to quit", centred on a light band over the hint.
void draw_quit_question(TTF_Font* font) {
  SDL_Rect band = HINT_BAND;
  SDL_FillRect(
      screen, &band,
      SDL_MapRGB(screen->format, QUESTION_GROUND[0], QUESTION_GROUND[1], QUESTION_GROUND[2]));
  const std::string question = fitted_text(QUIT_QUESTION, font, band.w);
  draw_text(question, band.x + (band.w - text_width(question, font)) / 2, band.y, font);
}

// The whole menu drawn anew: picture, the four values, the selector at the cursor's row.
// The first frame shows the cursor where it really is (row 0).
void draw_menu(const MenuVisit& menu, const MenuOffers& offers, const MenuResources& resources) {
  blit_at(0, 0, resources.picture, screen);
  const std::array<std::string, 4> values = {entry(offers.backgrounds, menu.background),
                                             entry(offers.card_sets, menu.card_set),
                                             SPEED_NAMES[menu.speed], SEAT_TEXTS[menu.seats]};
  for (std::size_t i = 0; i < values.size(); ++i)
    draw_text(values[i], menu_value_pos[i].x, menu_value_pos[i].y, resources.font);
  const Point& selector = menu_selector_pos[menu.row];
  blit_at(selector.x, selector.y, resources.selector, screen);
  if (menu.quit_asked) draw_quit_question(resources.font);
  flip_screen();
  if (page_listens()) offer_menu(values);
}

void log_button(int button) {
  for (const ButtonLog& entry : BUTTON_LOGS)
    if (entry.button == button) log_line(entry.text);
}

// A: the row's next value; Y: its previous one. The two start buttons have no value.
void change_value(MenuVisit& menu, const MenuOffers& offers, bool forward) {
  switch (menu.row) {
    case ROW_BACKGROUND:
      if (forward)
        next_entry(offers.backgrounds, menu.background);
      else
        previous_value(menu.background);
      break;
    case ROW_CARD_SET:
      if (forward)
        next_entry(offers.card_sets, menu.card_set);
      else
        previous_value(menu.card_set);
      break;
    case ROW_SPEED:
      if (forward)
        next_value(menu.speed, static_cast<int>(SPEED_NAMES.size()));
      else
        previous_value(menu.speed);
      break;
    case ROW_SEATS:
      if (forward)
        next_value(menu.seats, static_cast<int>(SEAT_TEXTS.size()));
      else
        previous_value(menu.seats);
      break;
    default:
      break;
  }
}

void press(MenuVisit& menu, const MenuOffers& offers, int button) {
  log_button(button);
  // On the desktop START is Esc, which a player presses by reflex to back out: it quits on the
  // second press in a row only.
  const bool quit_asked = menu.quit_asked;
  menu.quit_asked = false;
  switch (button) {
    case BUTTON_UP:
      menu.row = ROW_AFTER_UP[menu.row];
      break;
    case BUTTON_LEFT:
      menu.row = ROW_PLAIN_GAME;
      break;
    case BUTTON_DOWN:
      menu.row = ROW_AFTER_DOWN[menu.row];
      break;
    case BUTTON_RIGHT:
      menu.row = ROW_AFTER_RIGHT[menu.row];
      break;
    case BUTTON_START:
      if (desktop_keys() && !quit_asked)
        menu.quit_asked = true;
      else
        menu.start = true;
      break;
    case BUTTON_A:
      change_value(menu, offers, true);
      break;
    case BUTTON_B:
      // The menu ends once the presses queued behind this one are handled too.
      if (menu.row == ROW_PLAIN_GAME || menu.row == ROW_ELIMINATION_GAME) {
        menu.ended = true;
        menu.elimination = menu.row == ROW_ELIMINATION_GAME;
      }
      break;
    case BUTTON_Y:
      change_value(menu, offers, false);
      break;
    case BUTTON_VOLUME_UP:
    case BUTTON_VOLUME_DOWN:
      volume_button(button);
      break;
    case BUTTON_R:
      if (offers.show_numbers) offers.show_numbers();
      break;
    default:
      break;
  }
}

}  // namespace

MenuChoice run_menu(const MenuOffers& offers, MenuResources& resources) {
  MenuVisit menu;
  resources.picture = load_picture(desktop_keys() ? DESKTOP_MENU_PICTURE_PATH : MENU_PICTURE_PATH);
  resources.selector = load_picture(SELECTOR_PATH);
  resources.font = open_font(FONT_OBLIQUE_PATH, MENU_FONT_SIZE);
  draw_menu(menu, offers, resources);
  drop_earlier_presses();

  while (!menu.ended && !menu.start) {
    wait_pass(WaitSite::Menu, [&](const SDL_Event& event) {
      // Presses queued behind a START are dropped, as the console never sees them.
      if (menu.start) return;
      // A tap chooses its row; the press that follows it draws the menu anew.
      if (event.type == ROW_CHOSEN_EVENT) menu.row = event.user.code;
      if (event.type != SDL_JOYBUTTONDOWN) return;
      press(menu, offers, event.jbutton.button);
      if (!menu.start) draw_menu(menu, offers, resources);
    });
  }

  MenuChoice choice;
  if (menu.start) {
    choice.action = can_quit() ? MenuAction::Quit : MenuAction::Splash;
    free_menu_pictures(resources);
    if (choice.action == MenuAction::Quit) {
      close_font(resources.font);
      log_line("Font closed");
    }
  } else {
    choice.seat_count = menu.seats + FEWEST_SEATS;
    choice.game_speed = SPEED_DELAYS[menu.speed];
    choice.background_path = DATA_FOLDER + entry(offers.backgrounds, menu.background);
    choice.card_set_path = DATA_FOLDER + entry(offers.card_sets, menu.card_set);
    choice.elimination_mode = menu.elimination;
  }
  free_menu_resources(resources);
  return choice;
}

void free_menu_resources(MenuResources& resources) {
  free_menu_pictures(resources);
  close_font(resources.font);
}
