// Where everything stands on the 320x240 screen and which picture rectangles show what.
#pragma once

#include <SDL/SDL.h>

#include <array>
#include <string>

#include "table/cards.h"

struct Point {
  int x;
  int y;
};

// Per computer seat k (1..7), entry k - 1.
extern const std::array<Point, 7> opponent_name_pos;
extern const std::array<Point, 7> opponent_money_pos;
extern const std::array<Point, 7> opponent_bet_pos;
extern const std::array<Point, 7> opponent_card_pos;

extern const std::array<Point, 5> community_card_pos;  // flop 1..3, turn, river
extern const std::array<Point, 2> human_card_pos;
extern const std::array<Point, 3> player_stats_pos;  // name, money, bet
extern const std::array<Point, 3> button_label_pos;  // Y, A, B
extern const Point pot_text_pos;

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
