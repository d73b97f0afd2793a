// SPDX-License-Identifier: GPL-3.0-or-later
// The opponents' holdings on a whole board, counted.
#include "eval/holdings_count.h"

#include <array>
#include <climits>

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

// Holdings of one kind looked at per evaluation's time while going through their sets (a test
// of two cards against the cards taken, and the step on), and the looks' time of a set found.
// Measured on the handheld's processor, where a look takes about a quarter of an evaluation's
// time and a set found (the call, its count, the cards left) about two; the desktop is counted
// the same.
constexpr long LOOKS_PER_EVALUATION = 4;
constexpr long NODE_LOOKS = 8;

// Every set of up to `most` holdings of all but one kind that share no card, counted by its size
// and by how many of its holdings tie the human: each set is found once, from its holdings in the
// order they were told, within a number of looks at a holding.
class Matchings {
 public:
  // `only_full`: only the sets of `most` holdings are wanted, and a set that can no longer
  // grow to that size is left.
  Matchings(const Holdings& holdings, Against left_out, int most, bool only_full, long looks)
      : most_(most), only_full_(only_full), looks_left_(looks) {
    const int cards = holdings.cards();
    for (int i = 0; i < cards; ++i)
      for (int j = i + 1; j < cards; ++j) {
        const Against against = holdings.against(i, j);
        if (against != left_out)
          kind_[count_++] = {(uint64_t{1} << i) | (uint64_t{1} << j), 0, against == Against::Tied};
      }
    uint64_t later = 0;
    for (int k = count_; k-- > 0;) kind_[k].from_here = later |= kind_[k].cards;
  }

  // False when the looks ran out first.
  bool count() { return walk(0, 0, 0, 0); }
  long found(int size, int ties) const { return found_[size][ties]; }
  long looks_left() const { return looks_left_; }

 private:
  struct Pair {
    uint64_t cards;
    uint64_t from_here;  // the cards of this holding and the ones after it
    bool tied;
  };

  // The cards in a set of them, a 32-bit half at a time (no loop, nor a table).
  static int count_of(uint64_t cards) {
    auto half = [](uint32_t x) {
      x -= (x >> 1) & 0x55555555u;
      x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
      return static_cast<int>((((x + (x >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
    };
    return half(static_cast<uint32_t>(cards)) + half(static_cast<uint32_t>(cards >> 32));
  }

  // Each set found, and the ones it grows into: a look at each holding after its last.
  bool walk(int from, uint64_t taken, int size, int ties) {
    found_[size][ties] += 1;
    looks_left_ -= NODE_LOOKS;
    if (size == most_ || from == count_) return looks_left_ >= 0;
    // Where only whole sets are wanted, none grows from here without cards enough left.
    if (only_full_ && count_of(kind_[from].from_here & ~taken) < 2 * (most_ - size))
      return looks_left_ >= 0;
    looks_left_ -= count_ - from;
    if (looks_left_ < 0) return false;
    for (int next = from; next < count_; ++next) {
      const Pair& pair = kind_[next];
      if ((pair.cards & taken) == 0 &&
          !walk(next + 1, taken | pair.cards, size + 1, ties + pair.tied))
        return false;
    }
    return true;
  }

  int most_;
  bool only_full_;
  long looks_left_;
  int count_ = 0;
  std::array<Pair, Holdings::MOST*(Holdings::MOST - 1) / 2> kind_;  // 32 KB at most
  // Integers: a handheld has no floating point of its own. Fewer than the looks.
  long found_[MATCHED_SEATS_MOST + 1][MATCHED_SEATS_MOST + 1] = {};
};

}  // namespace

DealsCount count_matched_deals(const Holdings& holdings, int opponents, long budget) {
  DealsCount count;
  count.counted = false;
  if (opponents < 1 || opponents > MATCHED_SEATS_MOST || budget <= 0) return count;
  const int cards = holdings.cards();
  const double winning = pairs_of(cards) - holdings.beaten() - holdings.tied();
  // The fewer of the holdings not beating the human and the holdings not losing to it.
  const bool through_beaten = holdings.beaten() <= winning;
  const long looks =
      budget < LONG_MAX / LOOKS_PER_EVALUATION ? budget * LOOKS_PER_EVALUATION : LONG_MAX;
  Matchings sets(holdings, through_beaten ? Against::Wins : Against::Beaten, opponents,
                 through_beaten, looks);
  const bool done = sets.count();
  const long looked = looks - (sets.looks_left() > 0 ? sets.looks_left() : 0);
  count.work = (looked + LOOKS_PER_EVALUATION - 1) / LOOKS_PER_EVALUATION;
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
