// The narrow seam between the rules and whatever shows them.
#include "table/view.h"

const TableView* table_view = nullptr;

void view_game_opened() {
  if (table_view && table_view->game_opened) table_view->game_opened();
}

void view_hand_opened() {
  if (table_view && table_view->hand_opened) table_view->hand_opened();
}

void view_round_dealt(int round) {
  if (table_view && table_view->round_dealt) table_view->round_dealt(round);
}

void view_turn_done() {
  if (table_view && table_view->turn_done) table_view->turn_done();
}

char view_human_asked() {
  return table_view && table_view->human_asked ? table_view->human_asked() : 0;
}

void view_letter_read() {
  if (table_view && table_view->letter_read) table_view->letter_read();
}

void view_result_shown(const ResultPanel& panel) {
  if (table_view && table_view->result_shown) table_view->result_shown(panel);
}

void view_final_win() {
  if (table_view && table_view->final_win) table_view->final_win();
}
