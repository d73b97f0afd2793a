// The hand history of the game being played, kept in the saves folder.
#include "app/records.h"

#include <algorithm>

#include "platform/saves.h"
#include "table/table.h"

KeptHands::KeptHands(Table& table, const std::string& folder, int game_number) : table_(table) {
  if (folder.empty()) return;
  file_.open(game_file(folder, game_number, ".hands.txt"), std::ios::app);
  if (!file_) return;
  history_ = std::make_unique<HandHistory>(file_, game_number, local_time_now);
  table_.listeners.push_back(history_.get());
}

KeptHands::~KeptHands() {
  auto& listeners = table_.listeners;
  listeners.erase(std::remove(listeners.begin(), listeners.end(), history_.get()), listeners.end());
}
