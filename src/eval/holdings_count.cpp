// SPDX-License-Identifier: GPL-3.0-or-later
// The opponents' holdings on a whole board, counted.
#include "eval/holdings_count.h"

#include <array>
#include <climits>
#include <cstddef>
#include <vector>

namespace {

double pairs_of(int n) {
  return n < 2 ? 0 : static_cast<double>(n) * (n - 1) / 2;
}

// The ordered deals of `seats` holdings from `cards` cards, no card twice.
double ordered_deals(int cards, int seats) {
  double deals = 1;
  for (int seat = 0; seat < seats; ++seat) deals *= pairs_of(cards - 2 * seat);
  return deals;
}

// The holdings of the cards left, beaten and tied, and the ordered deals of two of them to two
// seats by kind (both beaten, one of each either way round, both tied). The ordered deals of
// two holdings from a set that share no card are the set's size squared less the pairs that
// share one: for each card, the holdings with it squared (each holding counted twice against
// itself). Every figure fits 32 bits for a deck's 1,326 holdings.
struct Rest {
  int32_t beaten = 0, tied = 0;
  int32_t beaten_beaten = 0, beaten_tied = 0, tied_tied = 0;

  // Adds one card left, with the holdings beaten and tied that it is in.
  void add_card(int32_t b, int32_t t) {
    beaten_beaten -= b * b;
    beaten_tied -= b * t;
    tied_tied -= t * t;
  }
  // Once every card is added: the deals of two holdings from all the holdings left.
  void close() {
    beaten_beaten += beaten * beaten + beaten;
    beaten_tied += beaten * tied;
    tied_tied += tied * tied + tied;
  }
};

// One seat still to be dealt, or two, when `ties` seats dealt before tie the human already: a
// pot split k ways gives 1/k.
double share_of(const Rest& rest, int seats, int ties) {
  if (seats == 1) return rest.beaten / (1.0 + ties) + rest.tied / (2.0 + ties);
  return rest.beaten_beaten / (1.0 + ties) + 2.0 * rest.beaten_tied / (2.0 + ties) +
         rest.tied_tied / (3.0 + ties);
}

Rest rest_of_all(const Holdings& holdings) {
  Rest rest;
  rest.beaten = holdings.beaten();
  rest.tied = holdings.tied();
  for (int card = 0; card < holdings.cards(); ++card)
    rest.add_card(holdings.beaten_with(card), holdings.tied_with(card));
  rest.close();
  return rest;
}

// The cards left once the holding of cards u < v is dealt.
Rest rest_without(const Holdings& holdings, int u, int v) {
  Rest rest;
  const Against between = holdings.against(u, v);
  rest.beaten = holdings.beaten() - holdings.beaten_with(u) - holdings.beaten_with(v) +
                (between == Against::Beaten);
  rest.tied =
      holdings.tied() - holdings.tied_with(u) - holdings.tied_with(v) + (between == Against::Tied);
  // Each card's holdings less the ones with u or v, read from the lower card's row.
  auto add = [&](int card, Against with_u, Against with_v) {
    rest.add_card(
        holdings.beaten_with(card) - (with_u == Against::Beaten) - (with_v == Against::Beaten),
        holdings.tied_with(card) - (with_u == Against::Tied) - (with_v == Against::Tied));
  };
  for (int card = 0; card < u; ++card)
    add(card, holdings.against(card, u), holdings.against(card, v));
  for (int card = u + 1; card < v; ++card)
    add(card, holdings.against(u, card), holdings.against(card, v));
  for (int card = v + 1; card < holdings.cards(); ++card)
    add(card, holdings.against(u, card), holdings.against(v, card));
  rest.close();
  return rest;
}

}  // namespace

DealsCount count_deals(const Holdings& holdings, int opponents) {
  DealsCount count;
  if (opponents < 1 || opponents > 3) return count;
  count.deals = ordered_deals(holdings.cards(), opponents);
  if (opponents <= 2) {
    count.share_sum = share_of(rest_of_all(holdings), opponents, 0);
    return count;
  }
  // Three: the first opponent's every holding that does not beat the human, then the other two
  // counted from the cards it leaves.
  for (int i = 0; i < holdings.cards(); ++i)
    for (int j = i + 1; j < holdings.cards(); ++j) {
      const Against first = holdings.against(i, j);
      if (first == Against::Wins) continue;
      count.share_sum += share_of(rest_without(holdings, i, j), 2, first == Against::Tied);
    }
  return count;
}

long count_deals_work(int cards, int opponents) {
  const long holdings = cards < 2 ? 0 : static_cast<long>(cards) * (cards - 1) / 2;
  if (opponents == 1 || opponents == 2) return 0;
  if (opponents == 3) return holdings * (1 + cards / 3);
  return 0;
}

namespace {

// The work of the count below in steps: each state of the sets carried past a card is a few
// steps, each state made anew a step per count it clears, and each count of sets added to a
// state a few steps (the state found) and a step per size and tie count it adds. Steps per
// evaluation's time, measured on each processor against the evaluations of a count's holdings: on
// x86-64 by time (build/matching_cost, where the dearest counts are those whose states outgrow the
// caches and an evaluation is cheap beside them), on the handheld's ARM9 by instructions under qemu
// (tools/measure/hint_cost.sh: about 12 a step against 38 an evaluation). Every other
// processor is counted as the handheld.
#if defined(__x86_64__)
constexpr long STEPS_PER_EVALUATION = 2;
#else
constexpr long STEPS_PER_EVALUATION = 3;
#endif
constexpr long STATE_STEPS = 4, ADD_STEPS = 4;
// The most states kept past a card (their counts are 512 bytes at most each): more gives up.
constexpr size_t MOST_STATES = size_t{1} << 11;

// Every set of up to `most` holdings of all but one kind that share no card, counted by its size
// and by how many of its holdings tie the human, none of them one by one: the cards the
// holdings touch are taken in turn, and after each card the sets so far are counted by which of
// the later cards they have taken (at most `most`: few states where each card's holdings reach
// few cards beyond it). A card not yet taken stays out of the set or goes with one of its later
// cards still free. Within a number of steps.
class Matchings {
 public:
  // `only_full`: only the sets of `most` holdings are wanted, and counts that can no longer grow
  // to that size are left.
  Matchings(const Holdings& holdings, Against left_out, int most, bool only_full, long steps)
      : most_(most), only_full_(only_full), steps_left_(steps) {
    order_cards(holdings, left_out);
    width_ = ties_most_ + 1;
    entries_ = (most_ + 1) * width_;
  }

  // False when the steps ran out first.
  bool count();
  uint64_t found(int size, int ties) const {
    return ties > ties_most_ ? 0 : found_[static_cast<size_t>(size * width_ + ties)];
  }
  long steps_left() const { return steps_left_; }

 private:
  void order_cards(const Holdings& holdings, Against left_out);
  // Adds `counts` to the state `taken`'s, grown by a holding (`tie`: 0 or 1) or as they are.
  void add(uint64_t taken, const uint64_t* counts, int from_size, bool grown, int tie);

  int most_;
  bool only_full_;
  long steps_left_;
  int cards_ = 0;  // the cards the holdings touch, in the order taken
  int ties_most_ = 0, width_ = 1, entries_ = 1;
  std::array<uint64_t, Holdings::MOST> later_{}, later_tied_{};  // by order: the later cards
  // The states: which later cards are taken, and the sets' counts by size and ties.
  std::vector<uint64_t> taken_, counts_, next_taken_, next_counts_;
  std::vector<uint32_t> slot_stamp_;
  std::vector<int32_t> slot_state_;
  uint32_t stamp_ = 0, slot_mask_ = 0;
  std::vector<uint64_t> found_;
};

// The cards in a set of them, a 32-bit half at a time (no loop, nor a table).
int count_of(uint64_t cards) {
  auto half = [](uint32_t x) {
    x -= (x >> 1) & 0x55555555u;
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    return static_cast<int>((((x + (x >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
  };
  return half(static_cast<uint32_t>(cards)) + half(static_cast<uint32_t>(cards >> 32));
}

// Each card next the one with the most holdings with the cards already taken (the fewest with
// the others on a tie), so that few later cards are reached from the ones before.
void Matchings::order_cards(const Holdings& holdings, Against left_out) {
  const int cards = holdings.cards();
  std::array<uint64_t, Holdings::MOST> with{}, tied_with{};
  int tied = 0;
  for (int i = 0; i < cards; ++i)
    for (int j = i + 1; j < cards; ++j) {
      const Against against = holdings.against(i, j);
      if (against == left_out) continue;
      with[i] |= uint64_t{1} << j;
      with[j] |= uint64_t{1} << i;
      if (against == Against::Tied) {
        tied_with[i] |= uint64_t{1} << j;
        tied_with[j] |= uint64_t{1} << i;
        ++tied;
      }
    }
  ties_most_ = tied < most_ ? tied : most_;
  std::array<int, Holdings::MOST> order{};
  uint64_t placed = 0, touched = 0;
  for (int card = 0; card < cards; ++card)
    if (with[card]) touched |= uint64_t{1} << card;
  for (; placed != touched; ++cards_) {
    int best = -1, best_in = -1, best_out = 0;
    for (int card = 0; card < cards; ++card) {
      if (!(touched >> card & 1) || (placed >> card & 1)) continue;
      const int in = count_of(with[card] & placed), out = count_of(with[card] & ~placed);
      if (in > best_in || (in == best_in && out < best_out))
        best = card, best_in = in, best_out = out;
    }
    order[static_cast<size_t>(cards_)] = best;
    placed |= uint64_t{1} << best;
  }
  std::array<int, Holdings::MOST> place{};
  for (int k = 0; k < cards_; ++k) place[static_cast<size_t>(order[static_cast<size_t>(k)])] = k;
  for (int k = 0; k < cards_; ++k) {
    const int card = order[static_cast<size_t>(k)];
    for (int other = 0; other < cards; ++other) {
      if (!(with[card] >> other & 1) || place[static_cast<size_t>(other)] <= k) continue;
      later_[static_cast<size_t>(k)] |= uint64_t{1} << place[static_cast<size_t>(other)];
      if (tied_with[card] >> other & 1)
        later_tied_[static_cast<size_t>(k)] |= uint64_t{1} << place[static_cast<size_t>(other)];
    }
  }
}

void Matchings::add(uint64_t taken, const uint64_t* counts, int from_size, bool grown, int tie) {
  const int sizes = most_ + 1 - from_size - (grown ? 1 : 0);
  steps_left_ -= ADD_STEPS + sizes * width_;
  uint32_t slot = static_cast<uint32_t>((taken ^ (taken >> 29)) * 0x9E3779B97F4A7C15ull >> 32);
  for (;; ++slot) {
    slot &= slot_mask_;
    if (slot_stamp_[slot] != stamp_) break;
    if (next_taken_[static_cast<size_t>(slot_state_[slot])] == taken) break;
  }
  if (slot_stamp_[slot] != stamp_) {
    if (next_taken_.size() == MOST_STATES) {
      steps_left_ = -1;
      return;
    }
    steps_left_ -= entries_;  // its counts cleared
    slot_stamp_[slot] = stamp_;
    slot_state_[slot] = static_cast<int32_t>(next_taken_.size());
    next_taken_.push_back(taken);
    next_counts_.resize(next_counts_.size() + static_cast<size_t>(entries_), 0);
  }
  uint64_t* to = &next_counts_[static_cast<size_t>(slot_state_[slot]) * entries_];
  // Grown by a tie, a count at the most ties moves into the next size's none: it is always 0
  // (a set has no more ties than there are tied holdings, and the largest sets do not grow).
  const int shift = grown ? width_ + tie : 0;
  const int from = from_size * width_;
  for (int k = from; k < from + sizes * width_ - (grown ? tie : 0); ++k) to[k + shift] += counts[k];
}

bool Matchings::count() {
  taken_.assign(1, 0);
  counts_.assign(static_cast<size_t>(entries_), 0);
  counts_[0] = 1;
  for (int card = 0; card < cards_; ++card) {
    const uint64_t bit = uint64_t{1} << card;
    const uint64_t later = later_[static_cast<size_t>(card)];
    const size_t reach = taken_.size() * static_cast<size_t>(1 + count_of(later));
    steps_left_ -= STATE_STEPS * static_cast<long>(taken_.size());
    if (steps_left_ < 0) return false;
    size_t slots = 2;
    while (slots < 2 * reach && slots < 2 * MOST_STATES) slots *= 2;
    if (slots > slot_stamp_.size()) {
      slot_stamp_.assign(slots, 0);
      slot_state_.resize(slots);
      stamp_ = 0;
    }
    slot_mask_ = static_cast<uint32_t>(slots - 1);
    ++stamp_;
    next_taken_.clear();
    next_counts_.clear();
    // Room for twice the states so far, up to the most kept.
    const size_t states_most = 2 * taken_.size() < MOST_STATES ? 2 * taken_.size() : MOST_STATES;
    next_taken_.reserve(states_most);
    next_counts_.reserve(states_most * static_cast<size_t>(entries_));
    for (size_t state = 0; state < taken_.size() && steps_left_ >= 0; ++state) {
      const uint64_t taken = taken_[state];
      const uint64_t* counts = &counts_[state * static_cast<size_t>(entries_)];
      // Where only whole sets are wanted, the smaller ones that cannot grow to it are left.
      int from_size = 0;
      if (only_full_) {
        from_size = most_ - (cards_ - card - count_of(taken)) / 2;
        if (from_size < 0) from_size = 0;
      }
      if (taken & bit) {
        add(taken & ~bit, counts, from_size, false, 0);
        continue;
      }
      add(taken, counts, from_size, false, 0);
      if (from_size >= most_) continue;
      for (uint64_t free = later & ~taken; free; free &= free - 1) {
        const uint64_t other = free & (~free + 1);
        add(taken | other, counts, from_size, true,
            (later_tied_[static_cast<size_t>(card)] & other) != 0);
      }
    }
    if (steps_left_ < 0) return false;
    taken_.swap(next_taken_);
    counts_.swap(next_counts_);
  }
  found_.assign(static_cast<size_t>(entries_), 0);
  for (size_t state = 0; state < taken_.size(); ++state)
    for (int k = 0; k < entries_; ++k)
      found_[static_cast<size_t>(k)] +=
          counts_[state * static_cast<size_t>(entries_) + static_cast<size_t>(k)];
  return true;
}

}  // namespace

DealsCount count_matched_deals(const Holdings& holdings, int opponents, long budget) {
  DealsCount count;
  count.counted = false;
  if (opponents < 1 || opponents > MATCHED_SEATS_MOST || budget <= 0) return count;
  const int cards = holdings.cards();
  const double winning = pairs_of(cards) - holdings.beaten() - holdings.tied();
  // The fewer of the holdings not beating the human and the holdings not losing to it.
  const bool through_beaten = holdings.beaten() <= winning;
  const long steps =
      budget < LONG_MAX / STEPS_PER_EVALUATION ? budget * STEPS_PER_EVALUATION : LONG_MAX;
  Matchings sets(holdings, through_beaten ? Against::Wins : Against::Beaten, opponents,
                 through_beaten, steps);
  const bool done = sets.count();
  const long spent = steps - (sets.steps_left() > 0 ? sets.steps_left() : 0);
  count.work = (spent + STEPS_PER_EVALUATION - 1) / STEPS_PER_EVALUATION;
  if (!done) return count;
  count.deals = ordered_deals(cards, opponents);
  // Through the holdings not beating the human: the deals of `opponents` of them that share no
  // card, each split among the ties and the human.
  // Through the holdings not losing to it: a deal's share is the integral over z in 0..1 of the
  // product of its holdings' weights, 1 for a beaten holding, z for a tied one, 0 for a winning
  // one. Each weight is 1 less (1 - z for a tie, 1 for a win); multiplied out over the seats,
  // the sets of j of them dealt to j of the seats, in any order, each with the deals of the
  // others from the cards left, and the integral of (1 - z)^ties is 1 / (1 + ties).
  double orders = 1;  // the ways to seat a set of `size` holdings
  double apart = 0;   // the sum of the terms' sizes, for how sure their sum is
  for (int size = 0; size <= opponents; orders *= opponents - size, ++size) {
    if (through_beaten && size < opponents) continue;
    double sets_of_size = 0;
    for (int ties = 0; ties <= size; ++ties) sets_of_size += sets.found(size, ties) / (1.0 + ties);
    const double term = orders * ordered_deals(cards - 2 * size, opponents - size) * sets_of_size;
    count.share_sum += size % 2 == 0 || through_beaten ? term : -term;
    apart += term;
  }
  // Doubles carry about 16 digits: the share is sure to 1e-12 while the terms are within 1e3 of
  // the deals.
  count.counted = apart <= 1e3 * count.deals;
  return count;
}
