// SPDX-License-Identifier: GPL-3.0-or-later
// The sets of holdings that share no card, counted by kinds of cards alike: what
// count_matched_deals (holdings_count.h) sums the deals of four opponents and more from.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "eval/card_sets.h"
#include "eval/holdings_count.h"

// The work of a count in steps: each state a few steps at each card (kept and gone through),
// each state made a step per count it clears, each state grown into a few steps (the state
// found) and a step per size and tie count it adds, each state joined or moved a step per
// count; ordering the cards a few steps for each card against each kind, each kind against
// each other and each kind against the others at each card, and some for the making. Steps per
// evaluation's time, measured on the handheld's ARM9 by instructions under qemu (about 17 a
// step against 38 an evaluation, tools/measure/hint_cost.sh) and counted so on every processor:
// the desktop's time is to spare (build/matching_cost).
constexpr long MATCHING_STEPS_PER_EVALUATION = 2;

// Every set of up to `most` holdings of the kinds asked for that share no card, counted by its
// size and by how many of its holdings tie the human, none of them one by one: the cards the
// holdings touch are taken in turn, and after each card the sets so far are counted by which
// of the later cards they have taken (at most `most`). A card not yet taken stays out of the set
// or goes with one of its later cards still free.
// Cards that stand alike against every card still to come (the same rank, mostly, and more of
// them as cards are taken) are one kind, and which of a kind a set has taken does not matter,
// only how many: the state keeps them as the kind's first cards, and a card going with one of a
// kind goes with any of those free at once. So there are few states where the cards taken reach
// few kinds beyond them, and the kinds are taken in the order that keeps those few.
class Matchings {
 public:
  // `with`: by card, the cards it makes a holding of the kinds counted with; `tied`: those of
  // them that tie. `only_full`: only the sets of `most` holdings are wanted, and counts that can
  // no longer grow to that size are left. Orders the cards.
  Matchings(const CardSets& with, const CardSets& tied, int cards, int most, bool only_full);

  // The steps the ordering took.
  long ordering_steps() const;
  // How dear the count looks: the states it may keep past each card (by the cards of each kind
  // reached), times the kinds they may grow with and their counts.
  uint64_t dearness() const { return dearness_; }
  // Counts within `steps`; false when they ran out first, or the states outgrew their room.
  bool count(long steps);
  long steps_left() const { return steps_left_; }
  // The sets of `size` holdings, `ties` of them tied.
  uint64_t found(int size, int ties) const {
    return ties > ties_most_ || ties > size ? 0 : found_[static_cast<size_t>(at(size) + ties)];
  }

 private:
  // The kinds of cards alike, and by kind the kinds it makes holdings with; their count.
  int find_kinds(const CardSets& with, const CardSets& tied, int cards, CardSets& alike,
                 CardSets& reach_kinds, std::array<int, Holdings::MOST>& first_of);
  void order_cards(const CardSets& with, const CardSets& tied, int cards);
  // The kinds alike among the cards after each card, from the kinds alike among all of them.
  void follow_kinds(CardSets kinds, int count);
  // Joins the kinds `now` that stood apart only against `card`; the kinds left.
  int join_alike(int card, CardSets& now, std::array<int, Holdings::MOST>& first, int count);
  // Adds to the dearness the states past `card`.
  void weigh(int card, uint64_t reached, const CardSets& now, int count);
  // Where the counts of a size start: the sets of it tie at most as many times as it has
  // holdings, and as there are tied holdings.
  int at(int size) const { return at_[static_cast<size_t>(size)]; }
  // Where the state `taken` is kept, or the free slot where it would be; the state there.
  uint32_t slot_for(uint64_t taken) const;
  size_t find_state(uint64_t taken) const;
  // Keeps the state `state` as `taken`.
  void keep_state(uint64_t taken, size_t state);
  // The state `taken` is, made with no sets if new; NO_STATE once there is no room for it.
  size_t state_of(uint64_t taken);
  static constexpr size_t NO_STATE = ~size_t{0};
  // The states keyed anew, with room for those a card of `grows` kinds to go with may make.
  void key_states(size_t grows);
  // Adds `ways` times the sets of state `from` to those of state `taken`, grown by a holding
  // (`tie`: 0 or 1).
  void grow(size_t from, uint64_t taken, int from_size, int tie, uint32_t ways);
  // The states once `card` is taken.
  void fold(int card);

  int most_;
  bool only_full_;
  long steps_left_ = 0, ordering_steps_ = 0;
  int cards_ = 0;  // the cards the holdings touch, in the order taken
  int ties_most_ = 0, entries_ = 1;
  std::array<int, MATCHED_SEATS_MOST + 2> at_{};
  uint64_t dearness_ = 0;
  // By order: the cards each card makes a holding with, and those it ties with.
  CardSets with_{}, tied_with_{};
  // By order: the kinds of the cards after each card that it makes holdings with (each kind's
  // cards, and whether they tie), and the kinds alike once the card is taken that were not
  // before (their cards).
  std::vector<uint64_t> reach_, merged_;
  std::vector<uint8_t> reach_ties_;
  std::array<int, Holdings::MOST + 1> reach_from_{}, merged_from_{};
  // The states: which later cards are taken, and the sets' counts by size and ties; those the
  // card being taken goes with a later card from, in their order.
  std::vector<uint64_t> taken_, counts_;
  size_t states_ = 0;
  std::vector<size_t> order_;
  std::vector<uint32_t> slot_stamp_;
  std::vector<int32_t> slot_state_;
  uint32_t stamp_ = 0, slot_mask_ = 0;
  std::vector<uint64_t> found_;
};
