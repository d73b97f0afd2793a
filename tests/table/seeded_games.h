// Whole seeded games the hand-history and numbers tests play: elimination games at 3 and 8
// seats with the human calling, folding, raising, mixing letters and stopping the betting, and
// the plain game below zero.
#pragma once

#include <string>
#include <vector>

#include "table/table.h"

struct SeededGame {
  std::string what;
  int seats = 8;
  bool elimination = true;
  int start_money = 500;
  unsigned seed = 1;
  std::string letters;  // repeated for as long as the game asks
};

// Every game: each letter pattern at 3 and 8 seats over a few seeds, and the plain game.
std::vector<SeededGame> seeded_games();

// Sets the table up for the game (the log muted); the letters, repeated, are returned.
std::string set_up(Table& table, const SeededGame& game);
