// SPDX-License-Identifier: GPL-3.0-or-later
// The deal: which deck position goes to which seat and to the board, and when.
#include "table/deal.h"

#include "cards/random.h"
#include "table/events.h"
#include "table/table.h"

void deal_round(Table& table, const Deck& cards, int round) {
  if (round < 0 || round > 3) return;
  const int seat_count = table.rules.seat_count;
  const int seated = seat_count < MAX_SEATS ? seat_count : MAX_SEATS;
  for (int s = 0; s < seated; ++s) {
    Player& seat = table.state.seats[s];
    if (round == 0) {
      for (int position : HOLE_CARD_POSITIONS[s]) add_card(seat, cards[position]);
      continue;
    }
    // The board cards that this round adds to the ones on the table before it.
    for (int i = BOARD_CARDS_BY_ROUND[round - 1]; i < BOARD_CARDS_BY_ROUND[round]; ++i)
      add_card(seat, cards[BOARD_POSITIONS[i]]);
  }
}

Deck build_deck(Table& table) {
  const unsigned seed = table.deck_seeds.take();
  table.random.reseed(seed);
  tell_deck_seeded(table, seed);
  Deck shuffled;
  std::array<bool, DECK_SIZE> taken{};
  for (int i = 0; i < DECK_SIZE; ++i) {
    int k;
    do {
      k = draw(table.random, DECK_SIZE);
    } while (k == DECK_SIZE || taken[k]);
    taken[k] = true;
    shuffled[i] = table.state.card_table[k];
  }
  return shuffled;
}
