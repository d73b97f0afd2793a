// SPDX-License-Identifier: GPL-3.0-or-later
// Where everything stands on the 320x240 screen and which picture rectangles show what.
#include "gfx/layout.h"

#include "log/log.h"

namespace {

constexpr int SCREEN_W = 320;
constexpr int COMPUTER_SEATS = 7;

// The text columns of the computer seats are not evenly spaced (46, 47, 45, 46, 46, 46 apart);
// these are the real positions, do not "tidy" them. The card column is evenly 46 apart.
constexpr int OPPONENT_TEXT_X[] = {7, 53, 100, 145, 191, 237, 283};
constexpr int OPPONENT_CARD_X[] = {11, 57, 103, 149, 195, 241, 287};
static_assert(sizeof(OPPONENT_TEXT_X) / sizeof(int) == COMPUTER_SEATS, "one column per seat");
static_assert(sizeof(OPPONENT_CARD_X) / sizeof(int) == COMPUTER_SEATS, "one column per seat");

// A plate ends 6 px before the next seat's text column; the last one at x 318.
constexpr int PLATE_GAP = 6;
constexpr int LAST_PLATE_RIGHT = 318;

constexpr std::array<int, COMPUTER_SEATS> name_widths() {
  std::array<int, COMPUTER_SEATS> widths{};
  for (int k = 0; k < COMPUTER_SEATS; ++k) {
    const int right =
        k + 1 < COMPUTER_SEATS ? OPPONENT_TEXT_X[k + 1] - PLATE_GAP : LAST_PLATE_RIGHT;
    widths[k] = right - OPPONENT_TEXT_X[k];
  }
  return widths;
}

constexpr int OPPONENT_NAME_Y = 6;
constexpr int OPPONENT_MONEY_Y = 19;
constexpr int OPPONENT_BET_Y = 31;
constexpr int OPPONENT_CARD_Y = 49;

// Action icons are 40x16, stacked at x 252 of the icon sheet; drawn at card x - 14, y + 30.
constexpr int ICON_X = 252;
constexpr int ICON_W = 40;
constexpr int ICON_H = 16;
static_assert(OPPONENT_CARD_X[COMPUTER_SEATS - 1] - 14 + ICON_W <= SCREEN_W,
              "the last seat's icon stays on the screen");

constexpr std::array<Point, COMPUTER_SEATS> column(const int (&xs)[COMPUTER_SEATS], int y) {
  std::array<Point, COMPUTER_SEATS> row{};
  for (int k = 0; k < COMPUTER_SEATS; ++k) row[k] = {xs[k], y};
  return row;
}

constexpr int SCREEN_H = 240;

constexpr bool inside(const Area& inner, const Area& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
         inner.bottom() <= outer.bottom();
}
constexpr Area SCREEN_AREA = {0, 0, SCREEN_W, SCREEN_H};

// The Buttons panel's tap areas: each holds its label's anchor; Y above, A and B side by side
// below it, together a block on the screen that keeps clear of the pot's and the human's plates.
constexpr Area Y_TAP = button_tap_areas[0], A_TAP = button_tap_areas[1],
               B_TAP = button_tap_areas[2];
static_assert(Y_TAP.contains(button_label_pos[0]) && A_TAP.contains(button_label_pos[1]) &&
                  B_TAP.contains(button_label_pos[2]),
              "each label's tap area holds its label");
static_assert(Y_TAP.bottom() == A_TAP.y && A_TAP.y == B_TAP.y && A_TAP.right() == B_TAP.x &&
                  Y_TAP.x == A_TAP.x && Y_TAP.right() == B_TAP.right() &&
                  A_TAP.bottom() == B_TAP.bottom(),
              "Y above, A and B side by side below, without gaps or overlaps");
static_assert(Y_TAP.y >= pot_plate.bottom() && Y_TAP.right() <= human_plate.x &&
                  inside(A_TAP, SCREEN_AREA) && inside(B_TAP, SCREEN_AREA),
              "the Buttons panel's taps stay off the pot, the human's stats and the screen's edge");
static_assert(inside(buttons_plate, {Y_TAP.x, Y_TAP.y, Y_TAP.w, A_TAP.bottom() - Y_TAP.y}),
              "the whole Buttons panel counts");

constexpr Area selector_frame(int row) {
  return {menu_selector_pos[row].x, menu_selector_pos[row].y, menu_selector_size.x,
          menu_selector_size.y};
}

// Every menu row's tap area holds its selector frame; the value rows fill the settings panel from
// top to bottom and the start buttons the column left of it, without gaps or overlaps.
constexpr bool menu_taps_tile() {
  for (int row = 0; row < 6; ++row)
    if (!inside(selector_frame(row), menu_row_tap_areas[row])) return false;
  if (menu_row_tap_areas[1].y != menu_panel.y || menu_row_tap_areas[4].bottom() != SCREEN_H)
    return false;
  for (int row = 1; row <= 4; ++row) {
    const Area& area = menu_row_tap_areas[row];
    if (area.x != menu_panel.x || area.w != menu_panel.w) return false;
    if (row < 4 && area.bottom() != menu_row_tap_areas[row + 1].y) return false;
    if (!area.contains(menu_value_pos[row - 1])) return false;
  }
  const Area& plain = menu_row_tap_areas[0];
  const Area& elimination = menu_row_tap_areas[5];
  return plain.x == 0 && plain.right() == menu_panel.x && plain.y == menu_panel.y &&
         elimination.x == 0 && elimination.w == plain.w && elimination.y == plain.bottom() &&
         elimination.bottom() == SCREEN_H;
}
static_assert(menu_taps_tile(), "the menu's tap areas tile the screen below the hint band");
static_assert(menu_value_split_x == menu_selector_pos[1].x + menu_selector_size.x / 2,
              "a value row splits in the middle of its selector");

}  // namespace

const std::array<Point, 7> opponent_name_pos = column(OPPONENT_TEXT_X, OPPONENT_NAME_Y);
const std::array<Point, 7> opponent_money_pos = column(OPPONENT_TEXT_X, OPPONENT_MONEY_Y);
const std::array<Point, 7> opponent_bet_pos = column(OPPONENT_TEXT_X, OPPONENT_BET_Y);
const std::array<Point, 7> opponent_card_pos = column(OPPONENT_CARD_X, OPPONENT_CARD_Y);
const std::array<int, 7> opponent_name_width = name_widths();

const std::array<Point, 5> community_card_pos = {
    {{87, 138}, {118, 138}, {149, 138}, {180, 138}, {211, 138}}};
const std::array<Point, 2> human_card_pos = {{{225, 195}, {259, 195}}};

const SDL_Rect card_back_clip = {27, 156, 19, 26};
const SDL_Rect icon_out_clip = {ICON_X, 0, ICON_W, ICON_H};
const SDL_Rect icon_raise_clip = {ICON_X, 16, ICON_W, ICON_H};
// Starts at 30, not 32: it shares its top two rows with the raise icon's bottom.
const SDL_Rect icon_check_clip = {ICON_X, 30, ICON_W, ICON_H};
const SDL_Rect icon_call_clip = {ICON_X, 48, ICON_W, ICON_H};

namespace {

constexpr int CARD_W = 27;
constexpr int CARD_H = 39;
// Rows of the card-set picture, in card-table suit order.
constexpr std::array<int, 4> SUIT_ROWS = {117, 78, 0, 39};

}  // namespace

int suit_row(const std::string& suit) {
  for (size_t s = 0; s < SUIT_NAMES.size(); ++s)
    if (suit == SUIT_NAMES[s]) return SUIT_ROWS[s];
  return -1;
}

SDL_Rect card_clip(const Card& card) {
  const int row = suit_row(card.suit);
  if (row < 0) return {0, 0, 0, 0};  // a card never dealt (no suit) draws nothing
  return {static_cast<Sint16>(CARD_W * (12 - card.value)), static_cast<Sint16>(row), CARD_W,
          CARD_H};
}

void set_coordinates() {
  log_line("Coordinates gotten");
}
