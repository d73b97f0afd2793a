// A table as one value.
#include "table/table.h"

unsigned DeckSeeds::take() {
  if (clock) return clock();
  const unsigned seed = next;
  next += step;
  return seed;
}
