// SPDX-License-Identifier: GPL-3.0-or-later
// Cards and the deck.
#include "cards/cards.h"

#include <cmath>

#include "cards/random.h"

// Fills a deck in suit and rank order from these two name lists, and scales the generator's
// numbers to a range.
const std::array<const char*, 13> RANK_NAMES = {"Zwei",   "Drei",   "Vier", "Fuenf", "Sechs",
                                                "Sieben", "Acht",   "Neun", "Zehn",  "Bube",
                                                "Dame",   "Koenig", "Ass"};
const std::array<const char*, 4> SUIT_NAMES = {"Pik", "Kreuz", "Herz", "Karo"};

void build_card_table(Deck& cards) {
  for (int s = 0; s < 4; ++s) {
    for (int v = 0; v < 13; ++v) {
      // Suit 2 with value 12 lands at 38, Herz Ass.
      Card& card = cards[13 * s + v];
      card.value = v;
      card.suit = SUIT_NAMES[s];
      card.name = RANK_NAMES[v];
    }
  }
}

int draw(Random& random, int k) {
  // Multiplied as doubles, since the int product could overflow: 1073741824 with k = 52 gives just
  // over 26, cut to 26.
  return static_cast<int>(std::trunc(random.next() * static_cast<double>(k) / 2147483647.0));
}
