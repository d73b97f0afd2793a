// SPDX-License-Identifier: GPL-3.0-or-later
// Ranking, payout, the game-over rule, and what the result panel and the final win show.
#pragma once

#include <string>

struct Player;
struct Table;

// "High Card" ... "Straight Flush"; empty for anything outside 0..8.
std::string category_name(int category);

// The category of the cards dealt to the seat in this hand: its hole cards and the board as far as
// it was dealt (the first cardcount cards of its hand). A hand's end is named by it (the result
// panel, the log, the listeners' HandResult), while a hand that ended before the river is ranked
// as if the rest of the board had been dealt. Fewer than five cards make at most a pair, two
// pairs, trips or quads. Writes nothing to any log.
int dealt_category(const Player& seat);

// Runs after the betting of every hand on the table: ranks the seats in the hand (best_seat,
// second_seat), pays the pot out, ends an elimination game the human has lost, shows the result to
// a human still in the hand (the view's result moment) and, when every opponent is broke in the
// elimination game, the final win, which ends the game.
void showdown(Table& table);
