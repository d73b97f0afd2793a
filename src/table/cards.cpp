// SPDX-License-Identifier: GPL-3.0-or-later
// Cards, the deck, the seats and the pot.
#include "table/cards.h"

#include <cmath>

#include "table/events.h"
#include "table/table.h"

// Builds the ordered card table, shuffles it into a deck and files dealt cards into a seat's hand.
// The card table must be filled before a deck is built, since the shuffle copies its cards from
// there. Each shuffle first takes a seed, reseeds the generator and tells the listeners.
const std::array<const char*, 13> RANK_NAMES = {"Zwei",   "Drei",   "Vier", "Fuenf", "Sechs",
                                                "Sieben", "Acht",   "Neun", "Zehn",  "Bube",
                                                "Dame",   "Koenig", "Ass"};
const std::array<const char*, 4> SUIT_NAMES = {"Pik", "Kreuz", "Herz", "Karo"};

void build_card_table(Deck& cards) {
  for (int s = 0; s < 4; ++s) {
    for (int v = 0; v < 13; ++v) {
      Card& card = cards[13 * s + v];
      card.value = v;
      card.suit = SUIT_NAMES[s];
      card.name = RANK_NAMES[v];
    }
  }
}

int draw(Random& random, int k) {
  return static_cast<int>(std::trunc(random.next() * static_cast<double>(k) / 2147483647.0));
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
      // Draws again for a card already used and for 52, which has no slot in `taken`, so that test
      // has to come first.
      k = draw(table.random, DECK_SIZE);
    } while (k == DECK_SIZE || taken[k]);
    taken[k] = true;
    shuffled[i] = table.state.card_table[k];
  }
  return shuffled;
}

void add_card(Player& seat, const Card& card) {
  const int n = seat.cardcount;
  if (n < HAND_SLOTS) {
    // Stops at the first equal value, so a 5 added to 3, 5, 9 goes in at index 1, before the other
    // 5.
    int at = 0;
    while (at < n && seat.hand[at].value < card.value) ++at;
    // Moves from the top down; going upward would overwrite cards not yet moved.
    for (int i = n; i > at; --i) seat.hand[i] = seat.hand[i - 1];
    seat.hand[at] = card;
    if (n < 2) seat.hole[n] = card;
  }
  ++seat.cardcount;
}
