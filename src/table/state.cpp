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
