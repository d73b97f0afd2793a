// SPDX-License-Identifier: GPL-3.0-or-later
// The fast hand evaluator: the same category and points as get_points, for every hand of five to
// seven cards, from cards as small integers, with no trace, no strings and no allocation. For
// the places that write no trace (the chance to win, muted replays); the showdown keeps
// get_points and its trace.
#pragma once

#include <array>
#include <cstdint>

#include "eval/eval.h"
#include "table/cards.h"

// A card as a small integer, 0..51: 13 * suit + value, the suits in the order of SUIT_NAMES, as
// in the card table. Its value is code % 13.
using CardCode = int;
constexpr int CARD_CODES = 52;

// The code of a card of the card table (its suit found by name).
CardCode card_code(const Card& card);


// A hand's cards summed into one number: four bits per suit count the cards of that suit (from
// 3, so that five of one suit set the suit's top bit), three bits per value from bit 16 count the
// cards of that value. The sum of the cards' keys, in any order, so
// the board's part is summed once and each seat's two cards added to it.
using HandKey = uint64_t;

// A hand's strength as one number that orders hands as the showdown does: the category in the
// top four bits, the points (less the category's lowest) below them. Equal strengths tie.
using Strength = uint32_t;

class FastEval {
 public:
  // The evaluator's tables (under 240 KB), built on the first call and only read afterwards;
  // safe to share between threads.
  static const FastEval& tables();

  // The key of no card, and the key a card adds.
  static constexpr HandKey EMPTY_KEY = 0x3333;  // each suit count starts at 3
  HandKey card_key(CardCode card) const { return card_keys_[card]; }

  // The strength of a hand of exactly seven cards, given its key.
  Strength strength7(HandKey key) const {
    const uint64_t mix = (key >> VALUE_SHIFT) * KEY_MIX;
    const uint16_t displacement = displacement_[mix >> (64 - BUCKET_BITS)];
    const Strength plain = plain_[slot_of(mix, displacement)];
    if (__builtin_expect((key & FLUSH_BITS) != 0, 0)) return flush_strength(key, plain);
    return plain;
  }
  // The category and points a strength stands for.
  static HandValue value_of(Strength strength);

  // The category and points of n cards (5..7), in any order.
  HandValue value(const CardCode* cards, int n) const {
    if (n != HAND_SLOTS) return value_of(small_hand_strength(cards, n));
    const HandKey key = EMPTY_KEY + card_keys_[cards[0]] + card_keys_[cards[1]] +
                        card_keys_[cards[2]] + card_keys_[cards[3]] + card_keys_[cards[4]] +
                        card_keys_[cards[5]] + card_keys_[cards[6]];
    return value_of(strength7(key));
  }

  // Where a hand key keeps the value counts, and the suit counts' top bits.
  static constexpr int VALUE_SHIFT = 16;
  static constexpr HandKey FLUSH_BITS = 0x8888;

 private:
  FastEval();
  // Five cards share a suit: a flush or a straight flush, by the rules.
  static Strength flush_strength(HandKey key, Strength plain);
  Strength small_hand_strength(const CardCode* cards, int n) const;

  static constexpr int SLOTS = 50000;  // the 49,205 value multisets of seven cards, and room
  static constexpr int BUCKET_BITS = 14;
  // The perfect hash: the value counts times an odd constant (a one-to-one mix); its top bits
  // choose a bucket, and the bucket's displacement moves the bits below to a slot of their own.
  static constexpr uint64_t KEY_MIX = 0x9E3779B97F4A7C15ull;
  static int slot_of(uint64_t mix, uint16_t displacement) {
    const uint32_t x =
        (static_cast<uint32_t>(mix >> 20) ^ (displacement * 0x9E3779B9u)) * 0x85EBCA6Bu;
    return static_cast<int>((static_cast<uint64_t>(x) * SLOTS) >> 32);
  }

  std::array<HandKey, CARD_CODES> card_keys_{};
  std::array<uint16_t, 1 << BUCKET_BITS> displacement_{};
  std::array<Strength, SLOTS> plain_{};  // the strength without a flush, by slot
};
