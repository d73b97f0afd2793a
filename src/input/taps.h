// SPDX-License-Identifier: GPL-3.0-or-later
// Taps and clicks as the console's pad: where on each screen a tap stands for which button.
#pragma once

#include <SDL/SDL.h>

#include "input/wait.h"
#include "platform/buttons.h"
#include "platform/keys.h"

// What a tap stands for: the button it presses (NO_BUTTON for none) and, in the menu and the
// offer, the row it
// chooses first (NO_ROW elsewhere).
constexpr int NO_ROW = -1;
struct Tap {
  int button;
  int row;
};

// The tap at game pixel (x, y) on the screen that waits at `site` (areas: input/hit_areas.h):
// - the table: the Buttons panel's labels Y, A and B, each as its button;
// - the menu: a start button chooses its row and presses B; a value row is chosen, and its left
//   part presses Y (the value steps back), its right part A (the value steps on);
// - the offer to go on with the last game: each of its two rows chooses itself and presses B;
// - the splash and the result panel: anywhere, B (they wait for any button); the final win:
//   anywhere, START (the one button it waits for).
// Anywhere else, and off the screen, {NO_BUTTON, NO_ROW}.
Tap tap_at(WaitSite site, int x, int y);
