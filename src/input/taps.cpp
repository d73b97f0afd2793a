// SPDX-License-Identifier: GPL-3.0-or-later
// Taps and clicks as the console's pad: one table of hit areas per screen.
#include "input/taps.h"

#include <array>

#include "input/hit_areas.h"
#include "platform/buttons.h"
#include "platform/platform.h"

namespace {

// Turns a tap's position into a button by looking it up in constant tables of rectangles. tap_at
// picks the table by the waiting site, and find searches it. No state is kept; wait_pass's helper
// turns the answer into events.
struct HitArea {
  Area area;
  int button;
  int row;
};

constexpr Area WHOLE_SCREEN = {0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};

// A value row's part left of the split steps back (Y), the rest steps on (A).
constexpr HitArea back_part(int row) {
  const Area& band = menu_row_tap_areas[row];
  return {{band.x, band.y, menu_value_split_x - band.x, band.h}, BUTTON_Y, row};
}
// Shares the split with back_part, so the two widths add up to the band's and moving the split
// leaves no gap.
constexpr HitArea on_part(int row) {
  const Area& band = menu_row_tap_areas[row];
  return {{menu_value_split_x, band.y, band.right() - menu_value_split_x, band.h}, BUTTON_A, row};
}

constexpr std::array<HitArea, 3> TABLE_TAPS = {{
    {button_tap_areas[0], BUTTON_Y, NO_ROW},
    {button_tap_areas[1], BUTTON_A, NO_ROW},
    {button_tap_areas[2], BUTTON_B, NO_ROW},
}};

// Each row number repeats its area's index, because the menu receives it as the row chosen.
constexpr std::array<HitArea, 10> MENU_TAPS = {{
    {menu_row_tap_areas[0], BUTTON_B, 0},
    back_part(1),
    on_part(1),
    back_part(2),
    on_part(2),
    back_part(3),
    on_part(3),
    back_part(4),
    on_part(4),
    {menu_row_tap_areas[5], BUTTON_B, 5},
}};

// The row chosen is the row shown: screens/offer.cpp counts it from the first row it shows.
constexpr std::array<HitArea, offer_rows_shown> OFFER_TAPS = {{
    {offer_row_tap_areas[0], BUTTON_B, 0},
    {offer_row_tap_areas[1], BUTTON_B, 1},
    {offer_row_tap_areas[2], BUTTON_B, 2},
    {offer_row_tap_areas[3], BUTTON_B, 3},
    {offer_row_tap_areas[4], BUTTON_B, 4},
    {offer_row_tap_areas[5], BUTTON_B, 5},
    {offer_row_tap_areas[6], BUTTON_B, 6},
}};

constexpr std::array<HitArea, 1> ANY_BUTTON_TAPS = {{{WHOLE_SCREEN, BUTTON_B, NO_ROW}}};
constexpr std::array<HitArea, 1> START_TAPS = {{{WHOLE_SCREEN, BUTTON_START, NO_ROW}}};

template <std::size_t N>
Tap find(const std::array<HitArea, N>& taps, Point at) {
  // The first match wins, so order matters if areas overlap.
  for (const HitArea& hit : taps)
    if (hit.area.contains(at)) return {hit.button, hit.row};
  return {NO_BUTTON, NO_ROW};
}

}  // namespace

Tap tap_at(WaitSite site, int x, int y) {
  const Point at = {x, y};
  switch (site) {
    case WaitSite::HumanTurn:
      return find(TABLE_TAPS, at);
    case WaitSite::Menu:
      return find(MENU_TAPS, at);
    case WaitSite::Offer:
      return find(OFFER_TAPS, at);
    case WaitSite::Splash:
    case WaitSite::Result:
    case WaitSite::Replay:  // a tap pauses a replay, or lets it go on
      return find(ANY_BUTTON_TAPS, at);
    case WaitSite::FinalWin:
      return find(START_TAPS, at);
  }
  return {NO_BUTTON, NO_ROW};
}
