// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the poker table: background, cards, panels, dealer marker and action icons.
#pragma once

#include <SDL/SDL_ttf.h>

#include <string>

#include "gfx/display.h"
#include "table/seats.h"

struct Table;

// Each draws the table it is given on the screen, with the pictures of `display`.
// "Background", "Hole Cards", "Flop", "Turn", "River", "Enemy Cards"; other names draw nothing.
void draw_region(const Display& display, const Table& table, const std::string& name);
// "Buttons", "Player Stats", "Money in Pot", "Enemy Stats" in the given font (the dealer marker
// of "Enemy Stats" from `display`).
void draw_panel(const Display& display, const Table& table, const std::string& name,
                TTF_Font* font);
// The card regions of the table's current betting_round.
void draw_round_cards(const Display& display, const Table& table);
// Each computer seat's last-action icon (screens/action_icons.h shows them, with the pauses).
void draw_action_icons(const Display& display, const Table& table);

// The mark of the human's turn: a lit rim around the human's plate and the Buttons panel.
void draw_turn_mark();
