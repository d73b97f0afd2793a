// SPDX-License-Identifier: GPL-3.0-or-later
// The fast hand evaluator: the same category and points as get_points, for every hand of five to
// seven cards, from cards as small integers, with no trace, no strings and no allocation. For
// the places that write no trace (the chance to win, muted replays); the showdown keeps
// get_points and its trace.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "eval/eval.h"
#include "eval/fast_eval_tables.h"
#include "cards/cards.h"

// A card as a small integer, 0..51: 13 * suit + value, the suits in the order of SUIT_NAMES, as
// in the card table. Its value is code % 13.
using CardCode = int;
constexpr int CARD_CODES = 52;

// The code of a card of the card table (its suit found by name).
CardCode card_code(const Card& card);

// A hand's cards summed into one number, three fields added up card by card: four bits per suit
// that count the cards of that suit (from 3, so that five of one suit set the suit's top bit);
// from bit 16, two bits per value from the three up that count the cards of that value (a hand
// with five of one suit holds no value four times, so there the counts are whole); and from bit
// 41 to the top, the sum of the cards' value codes, which differs for every seven-card multiset
// of values (what overflows the top is lost, as the codes are reckoned). The sum of the cards'
// keys, in any order, so the board's part is summed once and each seat's two cards added to it.
using HandKey = uint64_t;

// A hand's strength as one number that orders hands as the showdown does: the category in the
// top four bits, the points (less the category's lowest) below them. Equal strengths tie.
using Strength = uint32_t;

class FastEval {
 public:
  // The evaluator's tables: shipped as data (src/eval/fast_eval_tables.cpp, written from the
  // game's evaluator by tools/dev/make_eval_tables.cpp), nothing built at run time; read only,
  // safe to share between threads.
  static const FastEval& tables();
  // The bytes the tables take.
  static size_t table_bytes();
  // Where the tables come from a file after the start (the page, whose first bytes must be
  // few: fast_eval_tables_loaded.cpp), true; they are then filled from the file's bytes, which
  // must be exactly the tables' size (false, and nothing filled, when they are not). Elsewhere
  // the tables are built in: false, and filling does nothing.
  static bool tables_come_later();
  static bool fill_tables(const unsigned char* bytes, size_t size);

  // The key of no card, and the key a card adds.
  static constexpr HandKey EMPTY_KEY = 0x3333;  // each suit count starts at 3
  HandKey card_key(CardCode card) const { return card_keys_[card]; }

  // The strength of a hand of exactly seven cards, given its key: the top bits of the value sum
  // choose a row, the row's offset moves the sum to its slot, the slot holds the strength.
  Strength strength7(HandKey key) const {
    if (__builtin_expect((key & FLUSH_BITS) != 0, 0)) return flush_strength(key);
    return FAST_EVAL_TABLES
        .plain[static_cast<uint32_t>(key >> SUM_SHIFT) +
               static_cast<uint32_t>(FAST_EVAL_TABLES.row_offsets[key >> ROW_SHIFT])];
  }
  // The category and points a strength stands for, and the strength of a category and points.
  static HandValue value_of(Strength strength) {
    const int category = static_cast<int>(strength >> OFFSET_BITS);
    return {category, static_cast<int>(strength + STRENGTH_TO_POINTS[category])};
  }
  static Strength strength_of(const HandValue& value);

  // The category and points of n cards (5..7), in any order.
  HandValue value(const CardCode* cards, int n) const {
    if (n != HAND_SLOTS) return value_of(small_hand_strength(cards, n));
    const HandKey key = EMPTY_KEY + card_keys_[cards[0]] + card_keys_[cards[1]] +
                        card_keys_[cards[2]] + card_keys_[cards[3]] + card_keys_[cards[4]] +
                        card_keys_[cards[5]] + card_keys_[cards[6]];
    return value_of(strength7(key));
  }

  // Each category's lowest points: a strength keeps the points less this, in 28 bits.
  static constexpr std::array<int, 9> CATEGORY_BASE = {-1000000000, -100000000, 0,
                                                       1200000000,  1300000000, 1400000000,
                                                       1623145804,  2000000000, 210000000};
  static constexpr int OFFSET_BITS = 28;
  static constexpr Strength OFFSET_MASK = (Strength{1} << OFFSET_BITS) - 1;
  // What turns a strength of each category into its points, modulo 2^32: the category's lowest
  // points, less the category's bits.
  static constexpr std::array<uint32_t, 9> STRENGTH_TO_POINTS = [] {
    std::array<uint32_t, 9> add{};
    for (uint32_t c = 0; c < add.size(); ++c)
      add[c] = static_cast<uint32_t>(CATEGORY_BASE[c]) - (c << OFFSET_BITS);
    return add;
  }();

  // The value weights: every multiset of seven values (each at most four times) has a sum of
  // its own, the greatest 7,825,759, under 2^23 (found by trying, value by value, the least
  // weight that keeps apart the sums of every count of cards so far). A value's code is its
  // weight times an odd number, modulo 2^23: the codes' sums are the weights' sums times that
  // number, so they differ as well, and they spread over the rows as a random choice would.
  static constexpr std::array<uint32_t, 13> VALUE_WEIGHTS = {
      0, 1, 5, 22, 98, 453, 2031, 8698, 22854, 83661, 262349, 636345, 1479181};
  static constexpr uint32_t VALUE_MIX = 0x4F1BBCDu;
  static constexpr int SUM_BITS = 23;
  static constexpr uint32_t value_code(int value) {
    return (VALUE_WEIGHTS[value] * VALUE_MIX) & ((uint32_t{1} << SUM_BITS) - 1);
  }
  // Where the fields of a key start; a row is 2^ROW_BITS sums.
  static constexpr int COUNT_SHIFT = 16;
  static constexpr int SUM_SHIFT = 64 - SUM_BITS;
  static constexpr int ROW_BITS = 10;
  static constexpr int ROW_SHIFT = SUM_SHIFT + ROW_BITS;
  // The suit counts' top bits.
  static constexpr HandKey FLUSH_BITS = 0x8888;

 private:
  FastEval();
  // Five cards share a suit: a flush or a straight flush, by the rules.
  static Strength flush_strength(HandKey key);
  static Strength small_hand_strength(const CardCode* cards, int n);

  std::array<HandKey, CARD_CODES> card_keys_{};
};
