// SPDX-License-Identifier: GPL-3.0-or-later
// The count of the sets of holdings: its cards in kinds alike and in order, before it counts.
#include "eval/matchings.h"

namespace {

constexpr long ORDERING_STEPS = 6, MADE_STEPS = 2000;

}  // namespace

Matchings::Matchings(const CardSets& with, const CardSets& tied, int cards, int most,
                     bool only_full)
    : most_(most), only_full_(only_full) {
  int tied_count = 0;
  for (int card = 0; card < cards; ++card) tied_count += count_of(tied[at_index(card)]);
  tied_count /= 2;
  ties_most_ = tied_count < most_ ? tied_count : most_;
  for (int size = 0; size <= most_; ++size)
    at_[at_index(size + 1)] = at(size) + 1 + (size < ties_most_ ? size : ties_most_);
  entries_ = at(most_ + 1);
  order_cards(with, tied, cards);
}

long Matchings::ordering_steps() const {
  return ORDERING_STEPS * ordering_steps_ + MADE_STEPS;
}

// Two cards are alike when each stands as the other does against every third card: as their
// holdings with it are there or not, and tie or not. It holds from one card of a kind to all.
int Matchings::find_kinds(const CardSets& with, const CardSets& tied, int cards, CardSets& alike,
                          CardSets& reach_kinds, std::array<int, Holdings::MOST>& first_of) {
  int kinds = 0;
  for (int card = 0; card < cards; ++card) {
    if (!with[at_index(card)]) continue;
    int kind = 0;
    for (; kind < kinds; ++kind) {
      const int other = first_of[at_index(kind)];
      const uint64_t both = ~((uint64_t{1} << card) | (uint64_t{1} << other));
      if (((with[at_index(card)] ^ with[at_index(other)]) & both) == 0 &&
          ((tied[at_index(card)] ^ tied[at_index(other)]) & both) == 0)
        break;
    }
    if (kind == kinds) first_of[at_index(kinds++)] = card;
    alike[at_index(kind)] |= uint64_t{1} << card;
  }
  for (int kind = 0; kind < kinds; ++kind) {
    const uint64_t reach = with[at_index(first_of[at_index(kind)])];
    for (int other = 0; other < kinds; ++other)
      if (reach & alike[at_index(other)]) reach_kinds[at_index(kind)] |= uint64_t{1} << other;
  }
  ordering_steps_ += static_cast<long>(cards) * kinds + static_cast<long>(kinds) * kinds;
  return kinds;
}

// Each kind next the one that leaves the fewest kinds not taken reached from those taken (then
// the fewest such cards); the cards numbered in that order.
void Matchings::order_cards(const CardSets& with, const CardSets& tied, int cards) {
  CardSets alike{}, reach_kinds{};
  std::array<int, Holdings::MOST> first_of{}, order{};
  const int kinds = find_kinds(with, tied, cards, alike, reach_kinds, first_of);
  CardSets kind_cards{};
  uint64_t placed = 0, placed_kinds = 0;    // the cards and kinds taken
  uint64_t reached = 0, reached_kinds = 0;  // the cards and kinds not taken they reach
  for (int taken = 0; taken < kinds; ++taken) {
    int best = -1, best_weight = 0;
    for (int kind = 0; kind < kinds; ++kind) {
      const uint64_t one = uint64_t{1} << kind;
      if (placed_kinds & one) continue;
      const uint64_t then_kinds =
          (reached_kinds | reach_kinds[at_index(kind)]) & ~placed_kinds & ~one;
      const uint64_t then =
          (reached | with[at_index(first_of[at_index(kind)])]) & ~placed & ~alike[at_index(kind)];
      const int weight = 64 * count_of(then_kinds) + count_of(then);
      if (best < 0 || weight < best_weight) best = kind, best_weight = weight;
    }
    const uint64_t its = alike[at_index(best)];
    placed_kinds |= uint64_t{1} << best;
    placed |= its;
    reached_kinds = (reached_kinds | reach_kinds[at_index(best)]) & ~placed_kinds;
    reached = (reached | with[at_index(first_of[at_index(best)])]) & ~placed;
    for (uint64_t left = its; left; left &= left - 1) {
      kind_cards[at_index(taken)] |= uint64_t{1} << cards_;
      order[at_index(cards_++)] = number_of(lowest(left));
    }
  }
  CardSets at{};
  for (int k = 0; k < cards_; ++k) at[at_index(order[at_index(k)])] = uint64_t{1} << k;
  // A 32-bit half at a time, a bit shifted out at a time: cheap on a 32-bit processor.
  for (int k = 0; k < cards_; ++k) {
    const size_t card = at_index(order[at_index(k)]);
    for (int half = 0; half < 2; ++half) {
      uint32_t reach = static_cast<uint32_t>(with[card] >> (32 * half));
      uint32_t ties = static_cast<uint32_t>(tied[card] >> (32 * half));
      for (size_t other = at_index(32 * half); reach; reach >>= 1, ties >>= 1, ++other) {
        if (!(reach & 1)) continue;
        with_[at_index(k)] |= at[other];
        if (ties & 1) tied_with_[at_index(k)] |= at[other];
      }
    }
  }
  follow_kinds(kind_cards, kinds);
}

// Cards alike stay alike once a card is taken, and two kinds become one where they stood apart
// only against it.
void Matchings::follow_kinds(CardSets now, int count) {
  std::array<int, Holdings::MOST> first{};  // of each kind now, its first card
  for (int k = 0; k < count; ++k) first[at_index(k)] = number_of(lowest(now[at_index(k)]));
  uint64_t reached = 0;
  for (int card = 0; card < cards_; ++card) {
    const uint64_t bit = uint64_t{1} << card;
    const uint64_t with = with_[at_index(card)], tied = tied_with_[at_index(card)];
    reach_from_[at_index(card)] = static_cast<int>(reach_.size());
    merged_from_[at_index(card)] = static_cast<int>(merged_.size());
    int left = 0;
    for (int k = 0; k < count; ++k) {
      uint64_t kind = now[at_index(k)];
      int first_card = first[at_index(k)];
      if (first_card == card) {
        kind &= ~bit;
        if (!kind) continue;
        first_card = number_of(lowest(kind));
      }
      if (with & kind) {
        reach_.push_back(kind);
        reach_ties_.push_back((tied & kind) != 0);
      }
      now[at_index(left)] = kind;
      first[at_index(left++)] = first_card;
    }
    count = join_alike(card, now, first, left);
    reached |= with;
    weigh(card, reached, now, count);
  }
  reach_from_[at_index(cards_)] = static_cast<int>(reach_.size());
  merged_from_[at_index(cards_)] = static_cast<int>(merged_.size());
}

// How the card stands against each kind (with holdings or not, tied or not), then two kinds
// that it stands apart compared by their first cards against the rest.
int Matchings::join_alike(int card, CardSets& now, std::array<int, Holdings::MOST>& first,
                          int count) {
  const uint64_t with = with_[at_index(card)], tied = tied_with_[at_index(card)];
  const uint64_t after = ~((uint64_t{2} << card) - 1);
  ordering_steps_ += static_cast<long>(count) * count / 2;
  std::array<bool, Holdings::MOST> gone{};
  std::array<uint8_t, Holdings::MOST> side{};
  for (int k = 0; k < count; ++k)
    side[at_index(k)] = static_cast<uint8_t>(((with & now[at_index(k)]) != 0) |
                                             ((tied & now[at_index(k)]) != 0) << 1);
  for (int a = 0; a < count; ++a) {
    if (gone[at_index(a)]) continue;
    const uint64_t kind_a = now[at_index(a)];
    const size_t first_a = at_index(first[at_index(a)]);
    uint64_t joined = kind_a;
    for (int b = a + 1; b < count; ++b) {
      if (gone[at_index(b)] || side[at_index(b)] == side[at_index(a)]) continue;
      const size_t first_b = at_index(first[at_index(b)]);
      const uint64_t rest = after & ~(uint64_t{1} << first_a) & ~(uint64_t{1} << first_b);
      if (((with_[first_a] ^ with_[first_b]) & rest) != 0 ||
          ((tied_with_[first_a] ^ tied_with_[first_b]) & rest) != 0)
        continue;
      joined |= now[at_index(b)];
      gone[at_index(b)] = true;
      if (first[at_index(b)] < first[at_index(a)]) first[at_index(a)] = first[at_index(b)];
    }
    if (joined != kind_a) merged_.push_back(joined);
    now[at_index(a)] = joined;
  }
  int left = 0;
  for (int k = 0; k < count; ++k) {
    if (gone[at_index(k)]) continue;
    now[at_index(left)] = now[at_index(k)];
    first[at_index(left++)] = first[at_index(k)];
  }
  return left;
}

// The states past the card at most: a count of cards taken for each kind, up to those of it
// reached, in all at most the sets' size; in 32-bit whole numbers held below 2^24 (the
// handheld has no floating point).
void Matchings::weigh(int card, uint64_t reached, const CardSets& now, int count) {
  constexpr uint32_t MOST_WAYS = uint32_t{1} << 24;
  std::array<uint32_t, MATCHED_SEATS_MOST + 1> ways{1};
  for (int k = 0; k < count; ++k) {
    const uint64_t in_kind = now[at_index(k)] & reached;
    if (!in_kind) continue;
    const int in = few_of(in_kind);
    for (int total = most_; total > 0; --total) {
      uint32_t sum = ways[at_index(total)];
      for (int more = 1; more <= in && more <= total; ++more) sum += ways[at_index(total - more)];
      ways[at_index(total)] = sum < MOST_WAYS ? sum : MOST_WAYS;
    }
  }
  uint64_t states = 0;
  for (int total = 0; total <= most_; ++total) states += ways[at_index(total)];
  const uint64_t grows = 1 + reach_.size() - at_index(reach_from_[at_index(card)]);
  dearness_ += states * grows * static_cast<uint64_t>(entries_);
}
