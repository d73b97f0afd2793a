// SPDX-License-Identifier: GPL-3.0-or-later
// Where everything stands on the 320x240 screen and which picture rectangles show what (the
// places the taps share: geometry/places.h).
#pragma once

#include <SDL/SDL.h>

#include <array>
#include <cstddef>
#include <string>

#include "geometry/places.h"
#include "table/seats.h"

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
inline constexpr Point pot_text_pos = {24, 142};  // "Pot:  $"; "Hands: " a line below

// The hint at the human's turn (two lines: the hand's name, the chance to win): on the felt right
// of the board, below the last seat's action icon and above the chips, where the table draws
// nothing.
inline constexpr Area hint_area = {243, 100, 77, 32};

// Where the result panel's picture stood on the splash when the offer showed one game.
inline constexpr Point offer_panel_pos = {68, 60};
// The result panel's divider between its two columns, inside the picture; the offer's texts
// run across it, so the offer covers it.
inline constexpr Area results_divider = {92, 24, 1, 67};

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
