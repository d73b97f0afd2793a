// SPDX-License-Identifier: GPL-3.0-or-later
// The table snapshot written to the log before the human's turn.
#pragma once

struct Table;

// Writes the table's lines for seat `seat` in betting round `round` (nothing outside 0..3).
void dump_state(const Table& table, int seat, int round);
