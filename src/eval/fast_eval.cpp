// SPDX-License-Identifier: GPL-3.0-or-later
// The fast hand evaluator. Without a flush a hand's category and points depend only on how many
// cards of each value it holds, so every seven-card hand without a flush is one of 49,205 value
// multisets: their strengths are worked out once by the rules and kept in a table, reached
// through a perfect hash of the hand key's value counts. With five cards of one suit (one hand in
// thirty) the strength is worked out by the rules from the counts.
//
// The rules below are the game's own (see eval.cpp for where they differ from the usual poker
// conventions on purpose): the groups are read from the top down, the lowest run of five counts,
// a run beside five cards of one suit is a straight flush, and the points read the highest cards
// and the fixed positions of the whole hand.
#include "eval/fast_eval.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "eval/eval.h"

namespace {

constexpr int VALUES = 13;
constexpr int COUNT_BITS = 3;  // per value in a hand key

// Each category's lowest points: a strength keeps the points less this, in 28 bits.
constexpr std::array<int, 9> CATEGORY_BASE = {-1000000000, -100000000, 0,
                                              1200000000,  1300000000, 1400000000,
                                              1623145804,  2000000000, 210000000};
constexpr int OFFSET_BITS = 28;
constexpr Strength OFFSET_MASK = (Strength{1} << OFFSET_BITS) - 1;

Strength make_strength(int category, int points) {
  return (static_cast<Strength>(category) << OFFSET_BITS) |
         static_cast<Strength>(points - CATEGORY_BASE[category]);
}

// The value counts of a hand: how many cards of each value.
using Counts = std::array<int, VALUES>;

// The rules, from the value counts and whether five cards share a suit.
Strength rules_strength(const Counts& count, bool flush) {
  std::array<int, HAND_SLOTS> c{};  // the values sorted, lowest first
  int n = 0;
  int present = 0;  // bit v: a card of value v
  for (int v = 0; v < VALUES; ++v) {
    for (int k = 0; k < count[v]; ++k) c[n++] = v;
    if (count[v]) present |= 1 << v;
  }
  const int h1 = c[n - 1], h2 = c[n - 2], h3 = c[n - 3];

  // The first group is the highest value held twice or more. Below it, the highest group
  // decides between two pairs and a full house, and the lowest is g2.
  enum { NONE, PAIR, TWO_PAIRS, TRIPS, FULL, QUADS_FOUND } finding = NONE;
  int g1 = 0, g2 = 0;
  int top = VALUES - 1;
  while (top >= 0 && count[top] < 2) --top;
  if (top >= 0) {
    g1 = top;
    int upper = -1, lowest = -1;
    for (int v = top - 1; v >= 0; --v) {
      if (count[v] < 2) continue;
      if (upper < 0) upper = v;
      lowest = v;
    }
    if (lowest >= 0) g2 = lowest;
    if (count[top] == 4)
      finding = QUADS_FOUND;
    else if (count[top] == 3)
      finding = upper >= 0 ? FULL : TRIPS;
    else if (upper < 0)
      finding = PAIR;
    else
      finding = count[upper] >= 3 ? FULL : TWO_PAIRS;
  }

  // The lowest run of five values; the ace-low run only where the two starts it.
  int t = -1;
  const int runs = present & (present >> 1) & (present >> 2) & (present >> 3) & (present >> 4);
  if (runs & 1 || (present & 0x100F) == 0x100F)
    t = 4;
  else if (runs)
    t = __builtin_ctz(static_cast<unsigned>(runs)) + 4;

  const int low5 = c[4] * 100 + c[3] * 10 + c[2];  // h1 * 10,000 + h2 * 1,000 + these
  if (t >= 0 && flush) return make_strength(STRAIGHT_FLUSH, h1 + 210000000);
  if (finding == QUADS_FOUND) return make_strength(QUADS, g1 * 1400000 + 2000000000);
  if (finding == FULL)
    return make_strength(FULL_HOUSE,
                         g2 * 15000000 + g1 * 1400000 + h1 * 10000 + h2 * 1000 + low5 + 1623145804);
  if (flush)
    return make_strength(FLUSH, h1 * 1000000 + h2 * 100000 + c[4] * 10000 + c[3] * 1000 +
                                    c[2] * 100 + c[1] * 10 + c[0] + 1400000000);
  if (t >= 0)
    return make_strength(STRAIGHT, t * 1000000 + h1 * 100000 + h2 * 10000 + h3 * 1000 + c[2] * 100 +
                                       c[1] * 10 + c[0] + 1300000000);
  switch (finding) {
    case TRIPS:
      return make_strength(TRIPS, g1 * 14000000 + h1 * 100000 + h2 * 10000 + c[4] * 1000 +
                                      c[3] * 100 + c[2] * 10 + c[1] + 1200000000);
    case TWO_PAIRS:
      return make_strength(TWO_PAIRS, g1 * 15000000 + g2 * 1400000 + h1 * 10000 + h2 * 1000 + low5);
    case PAIR:
      return make_strength(ONE_PAIR, g1 * 140000 + h1 * 10000 + h2 * 1000 + low5 - 100000000);
    default:
      return make_strength(HIGH_CARD, h1 * 10000 + h2 * 1000 + low5 - 1000000000);
  }
}

// The value counts of a hand key.
Counts counts_of(HandKey key) {
  Counts count{};
  for (int v = 0; v < VALUES; ++v)
    count[v] = static_cast<int>((key >> (FastEval::VALUE_SHIFT + COUNT_BITS * v)) & 7);
  return count;
}

// Calls visit(key) for the value counts of every seven-card multiset (each value at most four
// times), as the key of those cards without their suits (and without the key's shift).
template <class Visit>
void each_multiset(int value, int left, HandKey key, Visit& visit) {
  if (value == VALUES) {
    if (left == 0) visit(key);
    return;
  }
  for (int k = 0; k <= 4 && k <= left; ++k)
    each_multiset(value + 1, left - k,
                  key + (HandKey{static_cast<unsigned>(k)} << (COUNT_BITS * value)), visit);
}

}  // namespace

CardCode card_code(const Card& card) {
  for (int s = 0; s < 4; ++s)
    if (card.suit == SUIT_NAMES[s]) return 13 * s + card.value;
  return card.value;
}

// The tables stay small enough for the handheld's caches and the page's memory.
static_assert(sizeof(FastEval) < 240 * 1024, "the fast evaluator's tables grew");

const FastEval& FastEval::tables() {
  static const FastEval built;
  return built;
}

FastEval::FastEval() {
  for (int card = 0; card < CARD_CODES; ++card)
    card_keys_[card] = (HandKey{1} << (VALUE_SHIFT + COUNT_BITS * (card % 13))) |
                       (HandKey{1} << (4 * (card / 13)));

  // Every multiset into its bucket, then the buckets placed biggest first, each with the first
  // displacement that puts all its keys on free slots.
  std::vector<std::vector<HandKey>> buckets(displacement_.size());
  auto collect = [&](HandKey counts) {
    buckets[(counts * KEY_MIX) >> (64 - BUCKET_BITS)].push_back(counts);
  };
  each_multiset(0, HAND_SLOTS, 0, collect);
  std::vector<int> order(buckets.size());
  for (size_t b = 0; b < order.size(); ++b) order[b] = static_cast<int>(b);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return buckets[a].size() > buckets[b].size(); });

  std::vector<bool> taken(SLOTS);
  std::vector<int> slots;
  for (int b : order) {
    const std::vector<HandKey>& keys = buckets[b];
    if (keys.empty()) break;
    bool placed = false;
    for (uint32_t d = 0; d <= 0xFFFF && !placed; ++d) {
      slots.clear();
      placed = true;
      for (HandKey key : keys) {
        const int slot = slot_of(key * KEY_MIX, static_cast<uint16_t>(d));
        if (taken[slot] || std::find(slots.begin(), slots.end(), slot) != slots.end()) {
          placed = false;
          break;
        }
        slots.push_back(slot);
      }
      if (!placed) continue;
      displacement_[b] = static_cast<uint16_t>(d);
      for (size_t k = 0; k < keys.size(); ++k) {
        taken[slots[k]] = true;
        plain_[slots[k]] = rules_strength(counts_of(keys[k] << VALUE_SHIFT), false);
      }
    }
    if (!placed) {
      std::cerr << "fast_eval: no displacement places bucket " << b << "\n";
      std::abort();
    }
  }
}

Strength FastEval::flush_strength(HandKey key, Strength plain) {
  const HandKey counts = key >> VALUE_SHIFT;
  // A run beside the flush (the only way the hand without its suits is a straight): a straight
  // flush, on the highest value of the hand.
  if (plain >> OFFSET_BITS == STRAIGHT) {
    const int h1 = (63 - __builtin_clzll(counts)) / COUNT_BITS;
    return make_strength(STRAIGHT_FLUSH, h1 + 210000000);
  }
  // A flush: all seven values, lowest first, weighted 1, 10, 100 ... 1,000,000.
  int points = 1400000000;
  int weight = 1;
  for (int v = 0; v < VALUES; ++v)
    for (int k = static_cast<int>((counts >> (COUNT_BITS * v)) & 7); k > 0; --k) {
      points += v * weight;
      weight *= 10;
    }
  return make_strength(FLUSH, points);
}

HandValue FastEval::value_of(Strength strength) {
  const int category = static_cast<int>(strength >> OFFSET_BITS);
  return {category, static_cast<int>(strength & OFFSET_MASK) + CATEGORY_BASE[category]};
}

Strength FastEval::small_hand_strength(const CardCode* cards, int n) const {
  HandKey key = EMPTY_KEY;
  for (int k = 0; k < n; ++k) key += card_keys_[cards[k]];
  return rules_strength(counts_of(key), (key & FLUSH_BITS) != 0);
}
