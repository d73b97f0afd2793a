// SPDX-License-Identifier: GPL-3.0-or-later
// The player's numbers as a picture on the 320x240 screen: this game's and all games' numbers
// side by side, the money over the hands as a plot, and each opponent profile's numbers.
#pragma once

struct Display;
struct GameNumbers;

// Draws the numbers onto the screen (not flipped), the headline in the display's bold font.
// `game` is the last game, `all` every kept one.
void draw_numbers(const Display& display, const GameNumbers& game, const GameNumbers& all);

// The end of a game the human went broke in, drawn onto the screen (not flipped): the game is
// over, the hands played, the biggest pot the human won, and the money over the hands as the
// numbers draw it.
void draw_game_over(const Display& display, const GameNumbers& game);

// Draws it, flips the screen and waits for any button.
void show_game_over(const Display& display, const GameNumbers& game);

// Draws them, flips the screen and waits for any button.
void show_numbers(const Display& display, const GameNumbers& game, const GameNumbers& all);
