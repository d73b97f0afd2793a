// The table snapshot written to the log before the human's turn.
#pragma once

// Writes the lines for seat `seat` in betting round `round` (nothing outside 0..3).
void dump_state(int seat, int round);
