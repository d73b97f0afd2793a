// The game's settings and the state of the table.
#include "table/state.h"

Settings settings;
TableState table;

void reset_settings() {
  settings = Settings{};
}

void reset_table() {
  table = TableState{};
}

void reset_dealer_and_blinds() {
  const TableState start;
  table.dealer_seat = start.dealer_seat;
  table.small_blind_seat = start.small_blind_seat;
  table.big_blind_seat = start.big_blind_seat;
}
