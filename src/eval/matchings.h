// SPDX-License-Identifier: GPL-3.0-or-later
// The sets of holdings that share no card, counted by kinds of cards alike: what
// count_matched_deals (holdings_count.h) sums the deals of four opponents and more from.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "eval/holdings_count.h"

// By card: a set of cards, a bit each.
using CardSets = std::array<uint64_t, Holdings::MOST>;

// The work of a count in steps: each state of the sets carried past a card is a few steps,
// each state made anew a step per count it sets, and each count of sets added to a state a few
// steps (the state found) and a step per size and tie count it adds; ordering the cards a few
// steps for each card against each kind, each kind against each other and each kind against
// the others at each card, and some for the making. Steps per evaluation's time, measured on
// each processor against the evaluations of a count's holdings: on x86-64 by time
// (build/matching_cost), on the handheld's ARM9 by instructions under qemu (about 19 a step
// against 38 an evaluation, tools/measure/hint_cost.sh). Every other processor is counted as
// the handheld.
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
  // Readies the states past `card`.
  void start_card(int card);
  // The counts of the state past the card that `taken` is, made if new: `made` says so. Null
  // once there is no room for it.
  uint64_t* state_of(uint64_t taken, bool& made);
  // Adds `ways` times `counts` to the state `taken`'s, grown by a holding (`tie`: 0 or 1) or
  // as they are.
  void add(uint64_t taken, const uint64_t* counts, int from_size, bool grown, int tie,
           uint32_t ways);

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
  const uint64_t* merging_ = nullptr;  // the kinds alike anew past the card being taken
  const uint64_t* merging_end_ = nullptr;
  // The states: which later cards are taken, and the sets' counts by size and ties.
  std::vector<uint64_t> taken_, counts_, next_taken_, next_counts_;
  size_t states_ = 0, next_states_ = 0;
  std::vector<uint32_t> slot_stamp_;
  std::vector<int32_t> slot_state_;
  uint32_t stamp_ = 0, slot_mask_ = 0;
  std::vector<uint64_t> found_;
};
