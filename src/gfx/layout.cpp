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
