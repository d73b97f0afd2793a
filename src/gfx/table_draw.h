// Drawing the poker table: background, cards, panels, dealer marker and action icons.
#pragma once

#include <SDL/SDL_ttf.h>

#include <string>

#include "table/cards.h"

struct Table;

// Each draws the table it is given on the screen.
// "Background", "Hole Cards", "Flop", "Turn", "River", "Enemy Cards"; other names draw nothing.
void draw_region(const Table& table, const std::string& name);
// "Buttons", "Player Stats", "Money in Pot", "Enemy Stats" in the given font.
void draw_panel(const Table& table, const std::string& name, TTF_Font* font);
// The card regions of the table's current betting_round.
void draw_round_cards(const Table& table);
// Each computer seat's last-action icon; flips the screen; pauses the view's game_speed ms
// before and after while the human is in the hand.
void draw_action_icons(const Table& table);
