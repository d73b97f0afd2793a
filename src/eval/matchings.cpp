// SPDX-License-Identifier: GPL-3.0-or-later
// The sets of holdings that share no card, counted by kinds of cards alike.
#include "eval/matchings.h"

namespace {

constexpr long STATE_STEPS = 4, ADD_STEPS = 5, ORDERING_STEPS = 5, MADE_STEPS = 1500;
// The most states kept past a card: more gives up. Their counts are 288 bytes at most each,
// and two cards' states are kept: 9 MB at most (the handheld's budget makes fewer states).
constexpr size_t MOST_STATES = size_t{1} << 14;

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

uint64_t* Matchings::state_of(uint64_t taken, bool& made) {
  // A 32-bit hash: the handheld multiplies 32 bits in one instruction.
  uint32_t slot =
      (static_cast<uint32_t>(taken) * 0x9E3779B1u ^ static_cast<uint32_t>(taken >> 32)) *
          0x85EBCA77u >>
      16;
  for (;; ++slot) {
    slot &= slot_mask_;
    if (slot_stamp_[slot] != stamp_) break;
    if (next_taken_[at_index(slot_state_[slot])] == taken) break;
  }
  made = slot_stamp_[slot] != stamp_;
  if (made) {
    if (next_states_ == MOST_STATES) return nullptr;
    if (next_states_ == next_taken_.size()) {
      next_taken_.resize(2 * next_states_);
      next_counts_.resize(next_taken_.size() * at_index(entries_));
    }
    steps_left_ -= entries_;  // its counts set
    slot_stamp_[slot] = stamp_;
    slot_state_[slot] = static_cast<int32_t>(next_states_);
    next_taken_[next_states_++] = taken;
  }
  return &next_counts_[at_index(slot_state_[slot]) * at_index(entries_)];
}

void Matchings::add(uint64_t taken, const uint64_t* counts, int from_size, bool grown, int tie,
                    uint32_t ways) {
  const int sizes = most_ + 1 - from_size - (grown ? 1 : 0);
  steps_left_ -= ADD_STEPS + (at(from_size + sizes) - at(from_size));
  // Of a kind alike anew, the cards taken are kept as its first ones.
  for (const uint64_t* kind = merging_; kind != merging_end_; ++kind) {
    int in = few_of(taken & *kind);
    if (!in) continue;
    taken &= ~*kind;
    for (uint64_t free = *kind; in; --in, free &= free - 1) taken |= lowest(free);
  }
  bool made = false;
  uint64_t* to = state_of(taken, made);
  if (!to) {
    steps_left_ = -1;
    return;
  }
  const int from = at(from_size);
  if (!grown) {
    // A state made by a set as it is takes its counts; one made grown starts from none.
    for (int k = 0; made && k < from; ++k) to[k] = 0;
    for (int k = from; k < entries_; ++k) to[k] = made ? counts[k] : to[k] + counts[k];
    return;
  }
  for (int k = 0; made && k < entries_; ++k) to[k] = 0;
  // Grown by a tie, a count at the most ties of its size is left: it is always 0 (a set has no
  // more ties than there are tied holdings, and the largest sets do not grow).
  for (int size = from_size; size < most_; ++size) {
    const int of_size = at(size), next = at(size + 1);
    const int length = next - of_size - (tie && at(size + 2) - next == next - of_size ? 1 : 0);
    uint64_t* into = to + next + tie;
    const uint64_t* of = counts + of_size;
    for (int k = 0; k < length; ++k) into[k] += ways * of[k];
  }
}

void Matchings::start_card(int card) {
  const size_t reach = at_index(reach_from_[at_index(card) + 1] - reach_from_[at_index(card)]);
  merging_ = merged_.data() + merged_from_[at_index(card)];
  merging_end_ = merged_.data() + merged_from_[at_index(card) + 1];
  steps_left_ -= STATE_STEPS * static_cast<long>(states_);
  size_t slots = 2;
  while (slots < 2 * states_ * (1 + reach) && slots < 2 * MOST_STATES) slots *= 2;
  if (slots > slot_stamp_.size()) {
    slot_stamp_.assign(slots, 0);
    slot_state_.resize(slots);
    stamp_ = 0;
  }
  slot_mask_ = static_cast<uint32_t>(slots - 1);
  ++stamp_;
  next_states_ = 0;
}

bool Matchings::count(long steps) {
  steps_left_ = steps;
  const size_t entries = at_index(entries_);
  taken_.assign(8, 0);
  counts_.assign(8 * entries, 0);
  next_taken_.assign(8, 0);
  next_counts_.assign(8 * entries, 0);
  states_ = 1;
  counts_[0] = 1;
  for (int card = 0; card < cards_ && steps_left_ >= 0; ++card) {
    start_card(card);
    const uint64_t bit = uint64_t{1} << card;
    const uint64_t* reach = reach_.data() + reach_from_[at_index(card)];
    const uint64_t* reach_end = reach_.data() + reach_from_[at_index(card) + 1];
    const uint8_t* ties = reach_ties_.data() + reach_from_[at_index(card)];
    for (size_t state = 0; state < states_ && steps_left_ >= 0; ++state) {
      const uint64_t taken = taken_[state];
      const uint64_t* counts = &counts_[state * entries];
      // Where only whole sets are wanted, the smaller ones that cannot grow to it are left.
      int from_size = 0;
      if (only_full_) {
        from_size = most_ - (cards_ - card - few_of(taken)) / 2;
        if (from_size < 0) from_size = 0;
      }
      add(taken & ~bit, counts, from_size, false, 0, 1);
      if ((taken & bit) || from_size >= most_) continue;
      for (const uint64_t* kind = reach; kind != reach_end; ++kind) {
        const uint64_t free = *kind & ~taken;
        if (free)
          add(taken | lowest(free), counts, from_size, true, ties[kind - reach],
              static_cast<uint32_t>(few_of(free)));
      }
    }
    taken_.swap(next_taken_);
    counts_.swap(next_counts_);
    states_ = next_states_;
  }
  if (steps_left_ < 0) return false;
  found_.assign(entries, 0);
  for (size_t state = 0; state < states_; ++state)
    for (size_t k = 0; k < entries; ++k) found_[k] += counts_[state * entries + k];
  return true;
}
