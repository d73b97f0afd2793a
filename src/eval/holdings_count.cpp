// SPDX-License-Identifier: GPL-3.0-or-later
// The opponents' holdings on a whole board, counted.
#include "eval/holdings_count.h"

#include <climits>
#include <cstddef>

#include "eval/matchings.h"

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

// A count that looks no dearer than this (in steps) is not weighed against the other way's.
constexpr uint64_t CHEAP_COUNT = 50000;

// By card: the cards it makes a holding with that the human does not lose to (`not_beaten`)
// and that do not beat it (`not_winning`), and those of them tied.
void holdings_by_card(const Holdings& holdings, CardSets& not_winning, CardSets& not_beaten,
                      CardSets& tied_with) {
  CardSets beaten_with{}, winning_with{};
  uint64_t bit_i = 1;
  for (int i = 0; i < holdings.cards(); ++i, bit_i <<= 1) {
    uint64_t bit_j = bit_i << 1;
    for (int j = i + 1; j < holdings.cards(); ++j, bit_j <<= 1) {
      const Against against = holdings.against(i, j);
      CardSets& kind = against == Against::Beaten ? beaten_with
                       : against == Against::Tied ? tied_with
                                                  : winning_with;
      kind[static_cast<size_t>(i)] |= bit_j;
      kind[static_cast<size_t>(j)] |= bit_i;
    }
  }
  for (size_t card = 0; card < static_cast<size_t>(holdings.cards()); ++card) {
    not_winning[card] = beaten_with[card] | tied_with[card];
    not_beaten[card] = winning_with[card] | tied_with[card];
  }
}

// The deals counted through the sets `sets` counts: of the holdings not beating the human
// (`through_beaten`) or of those not losing to it; within the steps less those `ordering` took.
DealsCount counted_through(Matchings& sets, bool through_beaten, int cards, int opponents,
                           long steps, long ordering) {
  DealsCount count;
  const bool done = ordering <= steps && sets.count(steps - ordering);
  const long spent =
      ordering <= steps ? steps - (sets.steps_left() > 0 ? sets.steps_left() : 0) : steps;
  count.work = (spent + MATCHING_STEPS_PER_EVALUATION - 1) / MATCHING_STEPS_PER_EVALUATION;
  count.counted = false;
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

}  // namespace

DealsCount count_matched_deals(const Holdings& holdings, int opponents, long budget) {
  if (opponents < 1 || opponents > MATCHED_SEATS_MOST || budget <= 0) {
    DealsCount none;
    none.counted = false;
    return none;
  }
  const int cards = holdings.cards();
  const long steps = budget < LONG_MAX / MATCHING_STEPS_PER_EVALUATION
                         ? budget * MATCHING_STEPS_PER_EVALUATION
                         : LONG_MAX;
  CardSets not_winning{}, not_beaten{}, tied_with{};
  holdings_by_card(holdings, not_winning, not_beaten, tied_with);
  // The way through the fewer holdings ordered first, and counted where it looks cheap; else
  // the other ordered too, and the one that looks cheaper counted.
  const bool fewer_beaten =
      holdings.beaten() <= pairs_of(cards) - holdings.beaten() - holdings.tied();
  Matchings first(fewer_beaten ? not_winning : not_beaten, tied_with, cards, opponents,
                  fewer_beaten);
  if (first.dearness() <= CHEAP_COUNT)
    return counted_through(first, fewer_beaten, cards, opponents, steps, first.ordering_steps());
  Matchings second(fewer_beaten ? not_beaten : not_winning, tied_with, cards, opponents,
                   !fewer_beaten);
  const long ordering = first.ordering_steps() + second.ordering_steps();
  if (second.dearness() < first.dearness())
    return counted_through(second, !fewer_beaten, cards, opponents, steps, ordering);
  return counted_through(first, fewer_beaten, cards, opponents, steps, ordering);
}
