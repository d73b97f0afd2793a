// The deal: which deck position goes to which seat and to the board, and when.
#include "table/deal.h"

#include "table/state.h"

void deal_round(const Deck& cards, int round) {
  if (round < 0 || round > 3) return;
  const int seated = seat_count < MAX_SEATS ? seat_count : MAX_SEATS;
  for (int s = 0; s < seated; ++s) {
    if (round == 0) {
      for (int position : HOLE_CARD_POSITIONS[s]) add_card(seats[s], cards[position]);
      continue;
    }
    // The board cards that this round adds to the ones on the table before it.
    for (int i = BOARD_CARDS_BY_ROUND[round - 1]; i < BOARD_CARDS_BY_ROUND[round]; ++i)
      add_card(seats[s], cards[BOARD_POSITIONS[i]]);
  }
}
