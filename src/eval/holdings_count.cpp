// SPDX-License-Identifier: GPL-3.0-or-later
// The opponents' holdings on a whole board, counted.
#include "eval/holdings_count.h"

namespace {

double pairs_of(int n) {
  return n < 2 ? 0 : static_cast<double>(n) * (n - 1) / 2;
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
  count.deals = 1;
  for (int seat = 0; seat < opponents; ++seat) count.deals *= pairs_of(holdings.cards() - 2 * seat);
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
