// Ranking, payout, the game-over rule, the result panel and the final-win picture.
#pragma once

#include <SDL/SDL_ttf.h>

#include <string>

// "High Card" ... "Straight Flush"; empty for anything outside 0..8.
std::string category_name(int category);

// Runs after the betting of every hand.
void showdown(TTF_Font* font_oblique, TTF_Font* font_bold);
