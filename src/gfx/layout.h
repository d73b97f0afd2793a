// SPDX-License-Identifier: GPL-3.0-or-later
// Where everything stands on the 320x240 screen and which picture rectangles show what.
#pragma once

#include <SDL/SDL.h>

#include <array>
#include <cstddef>
#include <string>

#include "table/seats.h"

struct Point {
  int x;
  int y;
};

// A rectangle of the screen: top-left corner, width and height.
struct Area {
  int x, y, w, h;
  constexpr bool contains(Point p) const {
    return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h;
  }
  constexpr int right() const { return x + w; }   // the first column past it
  constexpr int bottom() const { return y + h; }  // the first row below it
};

// Per computer seat k (1..7), entry k - 1.
extern const std::array<Point, 7> opponent_name_pos;
extern const std::array<Point, 7> opponent_money_pos;
extern const std::array<Point, 7> opponent_bet_pos;
extern const std::array<Point, 7> opponent_card_pos;
// How wide a computer seat's name may be: from its text column to just inside its plate's right
// rim (tools/art/make_art.py paints the plates; the last one ends at x 318). A longer name is
// shortened to fit (gfx/text.h: fitted_text).
extern const std::array<int, 7> opponent_name_width;

extern const std::array<Point, 5> community_card_pos;  // flop 1..3, turn, river
extern const std::array<Point, 2> human_card_pos;
inline constexpr std::array<Point, 3> player_stats_pos = {{{144, 189}, {144, 204}, {144, 219}}};
inline constexpr std::array<Point, 3> button_label_pos = {{{46, 195}, {31, 217}, {80, 217}}};
inline constexpr Point pot_text_pos = {24, 142};  // "Pot:  $"; "Hands: " a line below

// The hint at the human's turn (two lines: the hand's name, the chance to win): on the felt right
// of the board, below the last seat's action icon and above the chips, where the table draws
// nothing.
inline constexpr Area hint_area = {243, 100, 77, 32};

// The light plates the table backgrounds keep under the pot's text, the human's stats and the
// Buttons panel (tools/art/make_art.py paints them there).
inline constexpr Area pot_plate = {13, 139, 72, 31};
inline constexpr Area human_plate = {138, 186, 81, 51};
inline constexpr Area buttons_plate = {15, 191, 112, 45};

// Where a tap or a click counts as each label of the Buttons panel (input/taps.h): Y, A, B.
// The labels are small; for a finger they share all the felt left of the human's plate and
// below the pot's: Y above, down to a few pixels over the A and B labels; A and B side by side
// below it to the screen's bottom, split in the gap between "A-Fold" and B's label.
inline constexpr std::array<Area, 3> button_tap_areas = {
    {{0, 170, 138, 42}, {0, 212, 67, 28}, {67, 212, 71, 28}}};

// The menu (input/menu.cpp), row by row: 0 the plain game's start button, 1 background, 2 card
// set, 3 speed, 4 seats, 5 the elimination game's start button.
inline constexpr std::array<Point, 6> menu_selector_pos = {
    {{25, 143}, {185, 133}, {185, 159}, {185, 186}, {185, 215}, {25, 186}}};
inline constexpr Point menu_selector_size = {118,
                                             24};  // data/selector.png, as big as a start button
// Where the background, card set, speed and seat values are written.
inline constexpr std::array<Point, 4> menu_value_pos = {
    {{185, 142}, {185, 168}, {185, 195}, {185, 224}}};
// The settings panel that menu.png draws behind the four value rows.
inline constexpr Area menu_panel = {146, 127, 174, 113};

// Where a tap or a click counts on each menu row. The two start buttons share the column left
// of the panel, below the hint band, split just above the lower button; each value row takes
// its band of the panel, from a line above its selector down to the next one's.
inline constexpr std::array<Area, 6> menu_row_tap_areas = {{
    {0, 127, 146, 56},
    {146, 127, 174, 31},
    {146, 158, 174, 27},
    {146, 185, 174, 29},
    {146, 214, 174, 26},
    {0, 183, 146, 57},
}};
// A value row's left part, up to this column, steps its value back; the rest steps it on. The
// middle of the selector, so each part holds half of the value's place.
inline constexpr int menu_value_split_x = 244;

// Where the result panel's picture stood on the splash when the offer showed one game.
inline constexpr Point offer_panel_pos = {68, 60};
// The result panel's divider between its two columns, inside the picture; the offer's texts
// run across it, so the offer covers it.
inline constexpr Area results_divider = {92, 24, 1, 67};

// The offer to go on with an unfinished game (input/offer.cpp): a light box over the splash
// (hiding its "press any button"), its headline, up to offer_rows_shown rows (the unfinished
// games, newest first, then "New game"; the chosen one lit), and a line naming the keys. A tap
// or click counts on a row's whole band.
inline constexpr Area offer_box = {10, 20, 300, 214};
inline constexpr int offer_middle_x = 160;  // the headline and the keys are centred on it
inline constexpr int offer_headline_y = 26;
inline constexpr int offer_rows_shown = 7;
inline constexpr int offer_first_row_y = 50;
inline constexpr int offer_row_height = 18;
inline constexpr int offer_text_x = 18;
inline constexpr int offer_keys_y = 214;
constexpr Area offer_row_area(int row) {
  return {offer_box.x, offer_first_row_y + row * offer_row_height - 3, offer_box.w,
          offer_row_height};
}
inline constexpr std::array<Area, offer_rows_shown> offer_row_tap_areas = {
    {offer_row_area(0), offer_row_area(1), offer_row_area(2), offer_row_area(3), offer_row_area(4),
     offer_row_area(5), offer_row_area(6)}};

// Picture rectangles of the table drawing.
extern const SDL_Rect card_back_clip;
extern const SDL_Rect icon_out_clip;
extern const SDL_Rect icon_raise_clip;
extern const SDL_Rect icon_check_clip;
extern const SDL_Rect icon_call_clip;

// Where a suit's row of faces starts in the card-set picture (y), by suit name; -1 if unknown.
int suit_row(const std::string& suit);
// The card's face in the card-set picture: 27x39, aces on the left, one row per suit; an empty
// rectangle for a card without a suit.
SDL_Rect card_clip(const Card& card);

// The layout is constant; this only writes "Coordinates gotten" each time the main loop asks.
void set_coordinates();
