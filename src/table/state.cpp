// SPDX-License-Identifier: GPL-3.0-or-later
// The rules' settings and the state of a table.
#include "table/state.h"

void reset_dealer_and_blinds(TableState& state) {
  const TableState start;
  state.dealer_seat = start.dealer_seat;
  state.small_blind_seat = start.small_blind_seat;
  state.big_blind_seat = start.big_blind_seat;
}
