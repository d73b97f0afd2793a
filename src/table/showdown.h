// Ranking, payout, the game-over rule, and what the result panel and the final win show.
#pragma once

#include <string>

struct Table;

// "High Card" ... "Straight Flush"; empty for anything outside 0..8.
std::string category_name(int category);

// Runs after the betting of every hand on the table: ranks the seats in the hand (best_seat,
// second_seat), pays the pot out, ends an elimination game the human has lost, shows the result to
// a human still in the hand (the view's result moment) and, when every opponent is broke in the
// elimination game, the final win, which ends the game.
void showdown(Table& table);
