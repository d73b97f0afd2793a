// SPDX-License-Identifier: GPL-3.0-or-later
// The sets of holdings that share no card, counted by kinds of cards alike.
#include "eval/matchings.h"

namespace {

constexpr long STATE_STEPS = 4, ADD_STEPS = 6;
// The most states kept past a card: more gives up. Their counts are 288 bytes at most each:
// 4.7 MB at most (the handheld's budget makes fewer states).
constexpr size_t MOST_STATES = size_t{1} << 14;

}  // namespace

// Where the state `taken` is kept, or the free slot where it would be.
uint32_t Matchings::slot_for(uint64_t taken) const {
  // A 32-bit hash: the handheld multiplies 32 bits in one instruction.
  uint32_t slot =
      (static_cast<uint32_t>(taken) * 0x9E3779B1u ^ static_cast<uint32_t>(taken >> 32)) *
          0x85EBCA77u >>
      16;
  for (;; ++slot) {
    slot &= slot_mask_;
    if (slot_stamp_[slot] != stamp_ || taken_[at_index(slot_state_[slot])] == taken) return slot;
  }
}

size_t Matchings::find_state(uint64_t taken) const {
  const uint32_t slot = slot_for(taken);
  return slot_stamp_[slot] == stamp_ ? at_index(slot_state_[slot]) : NO_STATE;
}

void Matchings::keep_state(uint64_t taken, size_t state) {
  const uint32_t slot = slot_for(taken);
  slot_stamp_[slot] = stamp_;
  slot_state_[slot] = static_cast<int32_t>(state);
}

// The state `taken` is, made with no sets if new; no state once there is no room for it.
size_t Matchings::state_of(uint64_t taken) {
  const uint32_t slot = slot_for(taken);
  if (slot_stamp_[slot] == stamp_) return at_index(slot_state_[slot]);
  if (states_ == MOST_STATES) return NO_STATE;
  if (states_ == taken_.size()) {
    taken_.resize(2 * states_);
    counts_.resize(taken_.size() * at_index(entries_));
  }
  steps_left_ -= entries_;  // its counts cleared
  slot_stamp_[slot] = stamp_;
  slot_state_[slot] = static_cast<int32_t>(states_);
  taken_[states_] = taken;
  uint64_t* fresh = &counts_[states_ * at_index(entries_)];
  for (int k = 0; k < entries_; ++k) fresh[k] = 0;
  return states_++;
}

// Grown by a tie, a count at the most ties of its size is left: it is always 0 (a set has no
// more ties than there are tied holdings, and the largest sets do not grow).
void Matchings::grow(size_t from, uint64_t taken, int from_size, int tie, uint32_t ways) {
  steps_left_ -= ADD_STEPS + (entries_ - at(from_size));
  const size_t into_state = state_of(taken);
  if (into_state == NO_STATE) {
    steps_left_ = -1;
    return;
  }
  uint64_t* to = &counts_[into_state * at_index(entries_)];
  const uint64_t* counts = &counts_[from * at_index(entries_)];
  for (int size = from_size; size < most_; ++size) {
    const int of_size = at(size), next = at(size + 1);
    const int length = next - of_size - (tie && at(size + 2) - next == next - of_size ? 1 : 0);
    uint64_t* into = to + next + tie;
    const uint64_t* of = counts + of_size;
    for (int k = 0; k < length; ++k) into[k] += ways * of[k];
  }
}

// The states keyed anew, with room for those the card may make.
void Matchings::key_states(size_t grows) {
  size_t slots = 2;
  while (slots < 2 * states_ * (1 + grows) && slots < 2 * MOST_STATES) slots *= 2;
  if (slots > slot_stamp_.size()) {
    slot_stamp_.assign(slots, 0);
    slot_state_.resize(slots);
    stamp_ = 0;
  }
  slot_mask_ = static_cast<uint32_t>(slots - 1);
  ++stamp_;
  steps_left_ -= ADD_STEPS * static_cast<long>(states_);
  for (size_t state = 0; state < states_; ++state) keep_state(taken_[state], state);
}

// The states the card is taken in join those it is not, the kinds alike anew keep their cards
// taken first, states made the same join, and the states joined are left.
void Matchings::fold(int card) {
  const uint64_t bit = uint64_t{1} << card;
  const size_t entries = at_index(entries_);
  constexpr uint64_t JOINED = ~uint64_t{0};
  auto join = [&](size_t from, size_t into) {
    steps_left_ -= entries_;
    for (size_t k = 0; k < entries; ++k) counts_[into * entries + k] += counts_[from * entries + k];
    taken_[from] = JOINED;
  };
  const size_t states = states_;
  for (size_t state = 0; state < states; ++state) {
    if (!(taken_[state] & bit)) continue;
    const uint64_t without = taken_[state] & ~bit;
    const size_t other = find_state(without);
    if (other == NO_STATE) {
      taken_[state] = without;
    } else {
      join(state, other);
    }
  }
  const uint64_t* merging = merged_.data() + merged_from_[at_index(card)];
  const uint64_t* merging_end = merged_.data() + merged_from_[at_index(card) + 1];
  if (merging != merging_end) {
    ++stamp_;
    for (size_t state = 0; state < states; ++state) {
      uint64_t taken = taken_[state];
      if (taken == JOINED) continue;
      for (const uint64_t* kind = merging; kind != merging_end; ++kind) {
        int in = few_of(taken & *kind);
        if (!in) continue;
        taken &= ~*kind;
        for (uint64_t free = *kind; in; --in, free &= free - 1) taken |= lowest(free);
      }
      taken_[state] = taken;
      const size_t same = find_state(taken);
      if (same == NO_STATE) {
        keep_state(taken, state);
      } else {
        join(state, same);
      }
    }
  }
  // The states joined give their places to the last ones.
  size_t end = states;
  for (size_t state = 0; state < end;) {
    if (taken_[state] != JOINED) {
      ++state;
      continue;
    }
    do --end;
    while (end > state && taken_[end] == JOINED);
    if (end == state) break;
    steps_left_ -= entries_;
    taken_[state] = taken_[end];
    for (size_t k = 0; k < entries; ++k) counts_[state * entries + k] = counts_[end * entries + k];
    ++state;
  }
  states_ = end;
}

bool Matchings::count(long steps) {
  steps_left_ = steps;
  const size_t entries = at_index(entries_);
  taken_.assign(8, 0);
  counts_.assign(8 * entries, 0);
  states_ = 1;
  counts_[0] = 1;
  for (int card = 0; card < cards_ && steps_left_ >= 0; ++card) {
    const uint64_t bit = uint64_t{1} << card;
    const uint64_t* reach = reach_.data() + reach_from_[at_index(card)];
    const uint64_t* reach_end = reach_.data() + reach_from_[at_index(card) + 1];
    const uint8_t* ties = reach_ties_.data() + reach_from_[at_index(card)];
    key_states(at_index(reach_end - reach));
    // The card goes with a later one in a set: the sets grown are states with one card more
    // taken, so the states are gone through from the most cards taken, and none is grown from
    // after it is grown into.
    // (A state of `most_` later cards taken holds only sets that do not grow.)
    std::array<size_t, MATCHED_SEATS_MOST + 2> from{};
    for (size_t state = 0; state < states_; ++state) {
      const int taken = few_of(taken_[state]);
      if (!(taken_[state] & bit) && taken < most_) ++from[at_index(most_ - taken)];
    }
    for (int taken = 1; taken <= most_; ++taken) from[at_index(taken)] += from[at_index(taken - 1)];
    order_.resize(from[at_index(most_)]);
    for (size_t state = 0; state < states_; ++state) {
      const int taken = few_of(taken_[state]);
      if (!(taken_[state] & bit) && taken < most_)
        order_[from[at_index(most_ - taken - 1)]++] = state;
    }
    steps_left_ -= STATE_STEPS * static_cast<long>(states_);
    for (const size_t state : order_) {
      if (steps_left_ < 0) break;
      const uint64_t taken = taken_[state];
      // Where only whole sets are wanted, the smaller ones that cannot grow to it are left.
      int from_size = 0;
      if (only_full_) {
        from_size = most_ - (cards_ - card - few_of(taken)) / 2;
        if (from_size < 0) from_size = 0;
      }
      if (from_size >= most_) continue;
      for (const uint64_t* kind = reach; kind != reach_end; ++kind) {
        const uint64_t free = *kind & ~taken;
        if (free)
          grow(state, taken | lowest(free), from_size, ties[kind - reach],
               static_cast<uint32_t>(few_of(free)));
      }
    }
    if (steps_left_ >= 0) fold(card);
  }
  if (steps_left_ < 0) return false;
  found_.assign(entries, 0);
  for (size_t state = 0; state < states_; ++state)
    for (size_t k = 0; k < entries; ++k) found_[k] += counts_[state * entries + k];
  return true;
}
