// SPDX-License-Identifier: GPL-3.0-or-later
// A table as one value.
#include "table/table.h"

unsigned DeckSeeds::take() {
  if (clock) return clock();
  const unsigned seed = next;
  next += step;
  return seed;
}
