// SPDX-License-Identifier: GPL-3.0-or-later
// Where a tap or a click counts on each screen: checked, as the game is built, against the
// places drawn there.
#include "input/hit_areas.h"

#include "platform/platform.h"

namespace {

constexpr Area SCREEN_AREA = {0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};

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
  if (menu_row_tap_areas[1].y != menu_panel.y || menu_row_tap_areas[4].bottom() != SCREEN_HEIGHT)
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
         elimination.bottom() == SCREEN_HEIGHT;
}
static_assert(menu_taps_tile(), "the menu's tap areas tile the screen below the hint band");
static_assert(menu_value_split_x == menu_selector_pos[1].x + menu_selector_size.x / 2,
              "a value row splits in the middle of its selector");

}  // namespace
