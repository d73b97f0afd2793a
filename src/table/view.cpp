// SPDX-License-Identifier: GPL-3.0-or-later
// The narrow seam between the rules and whatever shows them.
#include "table/view.h"

#include "table/table.h"

// Passes each moment of a hand on to the function the table's view holds for it, together with the
// view's context and the table. Both the view and the single function pointer are tested at each
// call, so a table without a view, or a view that fills in only some moments, plays on with
// nothing shown and nothing waited for.
void view_game_opened(const Table& table) {
  const TableView* view = table.view;
  if (view && view->game_opened) view->game_opened(view->context, table);
}

void view_hand_opened(const Table& table) {
  const TableView* view = table.view;
  if (view && view->hand_opened) view->hand_opened(view->context, table);
}

void view_round_dealt(const Table& table, int round) {
  const TableView* view = table.view;
  if (view && view->round_dealt) view->round_dealt(view->context, table, round);
}

void view_turn_done(const Table& table, int seat) {
  const TableView* view = table.view;
  if (view && view->turn_done) view->turn_done(view->context, table, seat);
}

// Without a view or its human_asked the default choice comes back: letter 0, so the letter is to
// be typed.
DeviceChoice view_human_asked(const Table& table) {
  const TableView* view = table.view;
  return view && view->human_asked ? view->human_asked(view->context, table) : DeviceChoice{};
}

void view_letter_read(const Table& table) {
  const TableView* view = table.view;
  if (view && view->letter_read) view->letter_read(view->context, table);
}

void view_result_shown(const Table& table, const ResultPanel& panel) {
  const TableView* view = table.view;
  if (view && view->result_shown) view->result_shown(view->context, table, panel);
}

void view_final_win(const Table& table) {
  const TableView* view = table.view;
  if (view && view->final_win) view->final_win(view->context, table);
}
