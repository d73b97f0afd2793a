// The human's choice at the table: a game button, or one letter on standard input.
#pragma once

#include <SDL/SDL_ttf.h>

#include <istream>
#include <string>

// Where letters come from without a joystick (std::cin in the game; tests may swap it).
extern std::istream* human_input;

// The word for a false key (any letter but b, c, f, k, q). The turn applies nothing for it, so
// the human is asked again.
inline const char* const FALSE_KEY_WORD = "Error!";

// Redraws the table and waits for the human's choice. Returns "Bet", "Call", "Fold", "Check",
// "Quit" or FALSE_KEY_WORD. START raises back_to_menu.
std::string human_action(TTF_Font* font_oblique, TTF_Font* font_bold);
