// SPDX-License-Identifier: GPL-3.0-or-later
// The fast hand evaluator. Without a flush a hand's category and points depend only on how many
// cards of each value it holds, so every seven-card hand without a flush is one of 49,205 value
// multisets: their strengths are worked out once by the game's evaluator and shipped as a table
// (fast_eval_tables.cpp), reached through the hand key's value sum, one of its own for each
// multiset: the sum's row moves it to its slot, with no multiply on the way. With five cards of
// one suit (one hand in thirty) the strength is worked out by the rules from the key's counts.
//
// The rules below are the game's own (see eval.cpp for where they differ from the usual poker
// conventions on purpose): the groups are read from the top down, the lowest run of five counts,
// a run beside five cards of one suit is a straight flush, and the points read the highest cards
// and the fixed positions of the whole hand.
#include "eval/fast_eval.h"

#include <algorithm>

#include "eval/eval.h"

namespace {

constexpr int VALUES = 13;
constexpr int COUNT_BITS = 3;  // per value in a hand key

constexpr int OFFSET_BITS = FastEval::OFFSET_BITS;
constexpr auto& CATEGORY_BASE = FastEval::CATEGORY_BASE;

Strength make_strength(int category, int points) {
  return (static_cast<Strength>(category) << OFFSET_BITS) |
         static_cast<Strength>(points - CATEGORY_BASE[category]);
}

// The value counts of a hand: how many cards of each value.
using Counts = std::array<int, VALUES>;

// The groups of a hand, read from the top down: the first group is the highest value held twice
// or more; below it the highest group decides between two pairs and a full house, and the lowest
// is `second`.
enum Finding { NONE, PAIR, TWO_PAIRS_FOUND, TRIPS_FOUND, FULL, QUADS_FOUND };
struct Groups {
  Finding finding = NONE;
  int first = 0;
  int second = 0;
};

Groups find_groups(const Counts& count) {
  Groups groups;
  int top = VALUES - 1;
  while (top >= 0 && count[top] < 2) --top;
  if (top < 0) return groups;
  groups.first = top;
  int upper = -1, lowest = -1;
  for (int v = top - 1; v >= 0; --v) {
    if (count[v] < 2) continue;
    if (upper < 0) upper = v;
    lowest = v;
  }
  if (lowest >= 0) groups.second = lowest;
  if (count[top] == 4)
    groups.finding = QUADS_FOUND;
  else if (count[top] == 3)
    groups.finding = upper >= 0 ? FULL : TRIPS_FOUND;
  else if (upper < 0)
    groups.finding = PAIR;
  else
    groups.finding = count[upper] >= 3 ? FULL : TWO_PAIRS_FOUND;
  return groups;
}

// The top value of the lowest run of five values (bit v of `present`: a card of value v), or -1;
// the ace-low run (top value 4, the six) only where the two starts it.
int lowest_run(int present) {
  const int runs = present & (present >> 1) & (present >> 2) & (present >> 3) & (present >> 4);
  if (runs & 1 || (present & 0x100F) == 0x100F) return 4;
  if (runs) return __builtin_ctz(static_cast<unsigned>(runs)) + 4;
  return -1;
}

// The points of a hand without a straight or a flush, from its groups and its values sorted
// lowest first (c, n of them).
Strength group_strength(const Groups& groups, const std::array<int, HAND_SLOTS>& c, int n) {
  const int h1 = c[n - 1], h2 = c[n - 2];
  const int g1 = groups.first, g2 = groups.second;
  const int low5 = c[4] * 100 + c[3] * 10 + c[2];  // h1 * 10,000 + h2 * 1,000 + these
  switch (groups.finding) {
    case TRIPS_FOUND:
      return make_strength(TRIPS, g1 * 14000000 + h1 * 100000 + h2 * 10000 + c[4] * 1000 +
                                      c[3] * 100 + c[2] * 10 + c[1] + 1200000000);
    case TWO_PAIRS_FOUND:
      return make_strength(TWO_PAIRS, g1 * 15000000 + g2 * 1400000 + h1 * 10000 + h2 * 1000 + low5);
    case PAIR:
      return make_strength(ONE_PAIR, g1 * 140000 + h1 * 10000 + h2 * 1000 + low5 - 100000000);
    default:
      return make_strength(HIGH_CARD, h1 * 10000 + h2 * 1000 + low5 - 1000000000);
  }
}

// The rules, from the value counts and whether five cards share a suit: the groups, the lowest
// run, then the categories from the straight flush down.
Strength rules_strength(const Counts& count, bool flush) {
  std::array<int, HAND_SLOTS> c{};  // the values sorted, lowest first
  int n = 0;
  int present = 0;  // bit v: a card of value v
  for (int v = 0; v < VALUES; ++v) {
    for (int k = 0; k < count[v]; ++k) c[n++] = v;
    if (count[v]) present |= 1 << v;
  }
  const int h1 = c[n - 1], h2 = c[n - 2], h3 = c[n - 3];
  const Groups groups = find_groups(count);
  const int t = lowest_run(present);

  const int low5 = c[4] * 100 + c[3] * 10 + c[2];
  if (t >= 0 && flush) return make_strength(STRAIGHT_FLUSH, h1 + 210000000);
  if (groups.finding == QUADS_FOUND)
    return make_strength(QUADS, groups.first * 1400000 + 2000000000);
  if (groups.finding == FULL)
    return make_strength(FULL_HOUSE, groups.second * 15000000 + groups.first * 1400000 +
                                         h1 * 10000 + h2 * 1000 + low5 + 1623145804);
  if (flush)
    return make_strength(FLUSH, h1 * 1000000 + h2 * 100000 + c[4] * 10000 + c[3] * 1000 +
                                    c[2] * 100 + c[1] * 10 + c[0] + 1400000000);
  if (t >= 0)
    return make_strength(STRAIGHT, t * 1000000 + h1 * 100000 + h2 * 10000 + h3 * 1000 + c[2] * 100 +
                                       c[1] * 10 + c[0] + 1300000000);
  return group_strength(groups, c, n);
}

// The digits of a flush's cards of four values, from the three up (part 0: the threes to the
// sixes, 1: the sevens to the tens, 2: the jacks to the aces), by their two-bit counts in a
// hand key: in the low bits the values highest first as digits (the top part's moved up to the
// first of seven places), and in the four top bits a count modulo 16: for the top part the
// places it leaves, for the others less the cards they hold. The three entries' sum so counts
// the twos (the digit fields never carry), and each count picks its power of ten.
constexpr int DIGITS_BITS = 28;
constexpr uint32_t DIGITS_MASK = (uint32_t{1} << DIGITS_BITS) - 1;
// Ten to the power of a count: 0 to 7 as they are, 9 to 15 as 16 less the power; kept with the
// digits, so one address reaches both.
struct DigitTable {
  std::array<std::array<uint32_t, 256>, 3> parts;
  std::array<uint32_t, 16> powers;
};
constexpr DigitTable flush_digits() {
  DigitTable table{{},
                   {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 0, 10000000, 1000000,
                    100000, 10000, 1000, 100, 10}};
  for (int part = 0; part < 3; ++part)
    for (int counts = 0; counts < 256; ++counts) {
      uint32_t digits = 0, n = 0;
      for (int k = 3; k >= 0; --k)
        for (int c = (counts >> (2 * k)) & 3; c > 0; --c, ++n)
          digits = digits * 10 + static_cast<uint32_t>(1 + 4 * part + k);
      if (part == 2)
        for (uint32_t k = n; k < HAND_SLOTS; ++k) digits *= 10;
      const uint32_t count = part == 2 ? HAND_SLOTS - n : (16 - n) % 16;
      table.parts[part][counts] = digits | count << DIGITS_BITS;
    }
  return table;
}
constexpr DigitTable FLUSH_DIGITS = flush_digits();
}  // namespace

CardCode card_code(const Card& card) {
  for (int s = 0; s < 4; ++s)
    if (card.suit == SUIT_NAMES[s]) return 13 * s + card.value;
  return card.value;
}

// The tables stay small enough for the handheld's caches and the page's memory.
#ifndef VELVET_EVAL_TABLES_LOADED
bool FastEval::tables_come_later() {
  return false;
}
bool FastEval::fill_tables(const unsigned char*, size_t) {
  return false;
}
#endif

size_t FastEval::table_bytes() {
  return sizeof(FastEval) + sizeof(FAST_EVAL_TABLES) + sizeof(FLUSH_DIGITS);
}
static_assert(sizeof(FastEval) + sizeof(FAST_EVAL_TABLES) + sizeof(FLUSH_DIGITS) <= 256 * 1024,
              "the fast evaluator's tables grew");

const FastEval& FastEval::tables() {
  static const FastEval built;
  return built;
}

FastEval::FastEval() {
  for (int card = 0; card < CARD_CODES; ++card) {
    const int v = card % 13;
    card_keys_[card] = (HandKey{value_code(v)} << SUM_SHIFT) | (HandKey{1} << (4 * (card / 13))) |
                       (v > 0 ? HandKey{1} << (COUNT_SHIFT + 2 * (v - 1)) : 0);
  }
}

Strength FastEval::flush_strength(HandKey key) {
  // A run beside the flush: a straight flush, on the highest value of the hand. (Beside five
  // cards of one suit the two others make no quads and no full house, so a run is the only way
  // the hand without its suits is a straight.)
  const Strength plain =
      FAST_EVAL_TABLES.plain[static_cast<uint32_t>(key >> SUM_SHIFT) +
                             static_cast<uint32_t>(FAST_EVAL_TABLES.row_offsets[key >> ROW_SHIFT])];
  if (plain >> OFFSET_BITS == STRAIGHT) {
    // The counts of the values from the three up (never all 0: no more than four twos).
    const uint32_t counts = static_cast<uint32_t>(key >> COUNT_SHIFT) & 0xFFFFFF;
    const int h1 = (31 - __builtin_clz(counts)) / 2 + 1;
    return make_strength(STRAIGHT_FLUSH, h1 + 210000000);
  }
  // A flush: all seven values, highest first, as the digits of one number; each four values'
  // cards give their digits (the top four's already in their places), the twos the zeros at
  // the end.
  const uint32_t top = FLUSH_DIGITS.parts[2][(key >> (COUNT_SHIFT + 16)) & 0xFF];
  const uint32_t middle = FLUSH_DIGITS.parts[1][(key >> (COUNT_SHIFT + 8)) & 0xFF];
  const uint32_t low = FLUSH_DIGITS.parts[0][(key >> COUNT_SHIFT) & 0xFF];
  const uint32_t below =
      (middle & DIGITS_MASK) * FLUSH_DIGITS.powers[low >> DIGITS_BITS] + (low & DIGITS_MASK);
  const uint32_t digits =
      (top & DIGITS_MASK) + below * FLUSH_DIGITS.powers[(top + middle + low) >> DIGITS_BITS];
  return make_strength(FLUSH, static_cast<int>(digits) + 1400000000);
}

Strength FastEval::strength_of(const HandValue& value) {
  return make_strength(value.category, value.points);
}

Strength FastEval::small_hand_strength(const CardCode* cards, int n) {
  Counts count{};
  std::array<int, 4> suits{};
  for (int k = 0; k < n; ++k) {
    ++count[cards[k] % 13];
    ++suits[cards[k] / 13];
  }
  const bool flush = *std::max_element(suits.begin(), suits.end()) >= 5;
  return rules_strength(count, flush);
}
