// Velvet Limit: fixed-limit Texas Hold'em against up to seven computer opponents.
#include "app/game.h"
#include "table/table.h"

int main() {
  Table table;  // the one game's table, from game to game
  seed_decks_from_clock(table);
  const int status = start_up();
  if (status != 0) return status;
  const int end = main_loop(table);
  shut_down();
  return end;
}
