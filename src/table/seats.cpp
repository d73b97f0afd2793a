// SPDX-License-Identifier: GPL-3.0-or-later
// The seats and the pot.
#include "table/seats.h"

// Shifts higher and equal cards up to insert the new one in ascending order, so it lands before
// its equals.
void add_card(Player& seat, const Card& card) {
  const int n = seat.cardcount;
  if (n < HAND_SLOTS) {
    int at = 0;
    while (at < n && seat.hand[at].value < card.value) ++at;
    for (int i = n; i > at; --i) seat.hand[i] = seat.hand[i - 1];
    seat.hand[at] = card;
    if (n < 2) seat.hole[n] = card;
  }
  ++seat.cardcount;
}
