// The hand driver: betting rounds, passes over the seats, redraws, then the showdown.
#pragma once

#include <SDL/SDL_ttf.h>

void play_hand(TTF_Font* font_oblique, TTF_Font* font_bold, bool verbose);
