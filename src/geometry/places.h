// SPDX-License-Identifier: GPL-3.0-or-later
// The places on the 320x240 screen that the drawing and the taps must agree on: what is drawn
// there (gfx/layout.h) and where a tap counts for it (input/hit_areas.h) both start from these.
#pragma once

#include <array>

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

// Whether `inner` lies wholly inside `outer`.
constexpr bool inside(const Area& inner, const Area& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
         inner.bottom() <= outer.bottom();
}

// The Buttons panel's labels Y, A and B.
inline constexpr std::array<Point, 3> button_label_pos = {{{46, 195}, {31, 217}, {80, 217}}};

// The light plates the table backgrounds keep under the pot's text, the human's stats and the
// Buttons panel (tools/art/make_art.py paints them there).
inline constexpr Area pot_plate = {13, 139, 72, 31};
inline constexpr Area human_plate = {138, 186, 81, 51};
inline constexpr Area buttons_plate = {15, 191, 112, 45};

// The menu (screens/menu.cpp), row by row: 0 the plain game's start button, 1 background, 2 card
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

// The offer to go on with an unfinished game (screens/offer.cpp): a light box over the splash
// (hiding its "press any button"), its headline, up to offer_rows_shown rows (the unfinished
// games, newest first, then "New game"; the chosen one lit on its band), and a line naming the
// keys.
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
