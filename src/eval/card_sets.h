// SPDX-License-Identifier: GPL-3.0-or-later
// Sets of cards, a bit each, as the count of the sets of holdings (matchings.h) keeps them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "eval/holdings_count.h"

// By card: a set of cards, a bit each.
using CardSets = std::array<uint64_t, Holdings::MOST>;

// The cards in a set of them, a 32-bit half at a time (no loop, nor a table).
inline int count_of(uint64_t cards) {
  auto half = [](uint32_t x) {
    x -= (x >> 1) & 0x55555555u;
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    return static_cast<int>((((x + (x >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
  };
  return half(static_cast<uint32_t>(cards)) + half(static_cast<uint32_t>(cards >> 32));
}
// The cards in a set of few of them, one at a time.
inline int few_of(uint64_t cards) {
  int count = 0;
  for (; cards; cards &= cards - 1) ++count;
  return count;
}
// The lowest card of a set, and its number.
inline uint64_t lowest(uint64_t cards) {
  return cards & (~cards + 1);
}
inline int number_of(uint64_t card) {
  return count_of(card - 1);
}
inline size_t at_index(int index) {
  return static_cast<size_t>(index);
}
