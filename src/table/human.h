// The human's choice at the table: one letter, typed on standard input or chosen with the
// device's buttons through the table view.
#pragma once

#include <istream>
#include <string>

// Where typed letters come from (std::cin in the game; tests and tools may swap it).
extern std::istream* human_input;

// The word for a false key (any letter but b, c, f, k, q). The turn applies nothing for it, so
// the human is asked again.
inline const char* const FALSE_KEY_WORD = "Error!";

// Shows the table and takes the human's letter: from the view's buttons when it has them, else
// typed on human_input. Returns "Bet", "Call", "Fold", "Check", "Quit" or FALSE_KEY_WORD. An
// ended input is a quit and raises back_to_menu (so does START, in the view).
std::string human_action();
