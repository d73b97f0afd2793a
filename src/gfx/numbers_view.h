// SPDX-License-Identifier: GPL-3.0-or-later
// The player's numbers as a picture on the 320x240 screen: this game's and all games' numbers
// side by side, the money over the hands as a plot, and each opponent profile's numbers.
#pragma once

struct Display;
struct GameNumbers;

// Draws the numbers onto the screen (not flipped), the headline in the display's bold font.
// `game` is the last game, `all` every kept one.
void draw_numbers(const Display& display, const GameNumbers& game, const GameNumbers& all);

// Draws them, flips the screen and waits for any button.
void show_numbers(const Display& display, const GameNumbers& game, const GameNumbers& all);
