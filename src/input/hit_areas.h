// SPDX-License-Identifier: GPL-3.0-or-later
// Where a tap or a click counts on each screen (input/taps.h reads them as the pad's buttons),
// next to the places drawn there (geometry/places.h).
#pragma once

#include <array>

#include "geometry/places.h"

// Where a tap or a click counts as each label of the Buttons panel: Y, A, B. The labels are
// small; for a finger they share all the felt left of the human's plate and below the pot's: Y
// above, down to a few pixels over the A and B labels; A and B side by side below it to the
// screen's bottom, split in the gap between "A-Fold" and B's label.
inline constexpr std::array<Area, 3> button_tap_areas = {
    {{0, 170, 138, 42}, {0, 212, 67, 28}, {67, 212, 71, 28}}};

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

// The offer's rows: a tap or click counts on a row's whole band, the one lit when it is chosen.
inline constexpr std::array<Area, offer_rows_shown> offer_row_tap_areas = {
    {offer_row_area(0), offer_row_area(1), offer_row_area(2), offer_row_area(3), offer_row_area(4),
     offer_row_area(5), offer_row_area(6)}};
