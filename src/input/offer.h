// SPDX-License-Identifier: GPL-3.0-or-later
// The offer, at start-up, to go on with the last game, which did not end.
#pragma once

#include <string>

struct Display;

// Shows the splash with the result panel over it: a headline, `about` (what the last game was),
// and two rows, "Go on" and "New game". Up and Down (keys: the arrows) move the selector, B
// (key b) takes the row it is on; a tap or click on a row takes that row. Returns true for
// going on, in the display's fonts. Frees its pictures before it returns.
bool offer_to_go_on(const Display& display, const std::string& about);
