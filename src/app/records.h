// What a game leaves in the player's saves folder (platform/saves.h) besides its journal: the
// hand history game-N.hands.txt, written hand by hand while the game is played.
#pragma once

#include <fstream>
#include <memory>
#include <string>

#include "table/history.h"

struct Table;

// Listens to `table` for one game from its construction to its end. Nothing is written when
// the folder is "" (nowhere to keep games) or the file cannot be opened.
class KeptHands {
 public:
  KeptHands(Table& table, const std::string& folder, int game_number);
  ~KeptHands();
  KeptHands(const KeptHands&) = delete;
  KeptHands& operator=(const KeptHands&) = delete;

 private:
  Table& table_;
  std::ofstream file_;
  std::unique_ptr<HandHistory> history_;
};
