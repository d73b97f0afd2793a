// SPDX-License-Identifier: GPL-3.0-or-later
// The hand evaluator: category and points of five to seven sorted cards, with a trace in the log.
#pragma once

#include "log/log.h"
#include "cards/cards.h"

// Category numbers 0 (high card) to 8 (straight flush).
enum HandCategory {
  HIGH_CARD = 0,
  ONE_PAIR,
  TWO_PAIRS,
  TRIPS,
  STRAIGHT,
  FLUSH,
  FULL_HOUSE,
  QUADS,
  STRAIGHT_FLUSH
};

// Values the first n cards of `hand` (n 5..7, sorted by value, lowest first).
// Returns the points when category_mode is false, the category when it is true.
// Writes its trace to `log`; a muted log builds none of it. Reads the cards only.
int get_points(const Log& log, const Card* hand, int n, bool category_mode);

// Both values of one hand: the category (0..8) and the points.
struct HandValue {
  int category = 0;
  int points = 0;
};
inline bool operator==(const HandValue& a, const HandValue& b) {
  return a.category == b.category && a.points == b.points;
}
inline bool operator!=(const HandValue& a, const HandValue& b) {
  return !(a == b);
}

// The category and the points of the first n cards of `hand` from one evaluation, with the
// trace a call for the points and then one for the category would write (the showdown's).
HandValue value_hand(const Log& log, const Card* hand, int n);
