// The hand driver: betting rounds, passes over the seats, redraws, then the showdown.
#pragma once

#include <SDL/SDL_ttf.h>

void play_hand(TTF_Font* font_oblique, TTF_Font* font_bold, bool verbose);

// The table as the driver shows it after each action: background, the round's cards, the
// panels, the computer seats' cards and the action icons, which flip and pause.
void redraw_hand_table(TTF_Font* font_oblique, TTF_Font* font_bold);
