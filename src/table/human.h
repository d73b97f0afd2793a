// SPDX-License-Identifier: GPL-3.0-or-later
// The human's choice at the table: one letter, typed on the table's letters or chosen with the
// device's buttons through the table's view.
#pragma once

#include <string>

struct Table;

// The word for a false key (any letter but b, c, f, k, q). The turn applies nothing for it, so
// the human is asked again.
inline const char* const FALSE_KEY_WORD = "Error!";

// Shows the table and takes the human's letter: from the view's buttons when it has them, else
// typed on the table's letters. Returns "Bet", "Call", "Fold", "Check", "Quit" or
// FALSE_KEY_WORD. START on the buttons and an ended input raise back_to_menu; a typed 'q' only
// ends the hand.
std::string human_action(Table& table);
