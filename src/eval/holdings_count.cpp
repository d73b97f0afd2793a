// SPDX-License-Identifier: GPL-3.0-or-later
// The opponents' holdings on a whole board, counted.
#include "eval/holdings_count.h"

namespace {

double pairs_of(int n) {
  return n < 2 ? 0 : static_cast<double>(n) * (n - 1) / 2;
}

// The holdings beaten and tied by the human's hand, in all and by card.
struct Degrees {
  int64_t beaten = 0, tied = 0;
  std::array<int64_t, Holdings::MOST> beaten_with{}, tied_with{};
};

Degrees degrees_of(const Holdings& holdings) {
  Degrees d;
  for (int i = 0; i < holdings.cards; ++i)
    for (int j = i + 1; j < holdings.cards; ++j) {
      const Against against = holdings.against[i][j];
      if (against == Against::Beaten) {
        ++d.beaten;
        ++d.beaten_with[i];
        ++d.beaten_with[j];
      } else if (against == Against::Tied) {
        ++d.tied;
        ++d.tied_with[i];
        ++d.tied_with[j];
      }
    }
  return d;
}

// The share over the deals to the seats still to be dealt (one or two) from the cards left
// once the cards `out` are gone, when `ties` seats dealt before already tie the human: a pot
// split k ways gives 1/k. The ordered deals of two holdings from a set that share no card are
// the set's size squared less the pairs that share one: for each card, the holdings with it
// squared (each holding counted twice against itself).
double share_of_the_rest(const Holdings& holdings, const Degrees& all, int seats, int ties,
                         const int* out, int out_count) {
  auto against = [&](int a, int b, Against kind) { return holdings.against[a][b] == kind; };
  int64_t beaten = all.beaten, tied = all.tied;
  for (int k = 0; k < out_count; ++k) {
    beaten -= all.beaten_with[out[k]];
    tied -= all.tied_with[out[k]];
    for (int m = k + 1; m < out_count; ++m) {
      beaten += against(out[k], out[m], Against::Beaten);
      tied += against(out[k], out[m], Against::Tied);
    }
  }
  if (seats == 1) return beaten / (1.0 + ties) + tied / (2.0 + ties);
  int64_t beaten_beaten = beaten * beaten + beaten, tied_tied = tied * tied + tied;
  int64_t beaten_tied = beaten * tied;
  for (int card = 0; card < holdings.cards; ++card) {
    bool gone = false;
    int64_t b = all.beaten_with[card], t = all.tied_with[card];
    for (int k = 0; k < out_count; ++k) {
      gone = gone || out[k] == card;
      b -= card != out[k] && against(card, out[k], Against::Beaten);
      t -= card != out[k] && against(card, out[k], Against::Tied);
    }
    if (gone) continue;
    beaten_beaten -= b * b;
    tied_tied -= t * t;
    beaten_tied -= b * t;
  }
  // Both beaten; one tie, either way round; two ties.
  return beaten_beaten / (1.0 + ties) + 2.0 * beaten_tied / (2.0 + ties) + tied_tied / (3.0 + ties);
}

}  // namespace

DealsCount count_deals(const Holdings& holdings, int opponents) {
  DealsCount count;
  if (opponents < 1 || opponents > 3) return count;
  const Degrees all = degrees_of(holdings);
  count.deals = 1;
  for (int seat = 0; seat < opponents; ++seat) count.deals *= pairs_of(holdings.cards - 2 * seat);
  if (opponents <= 2) {
    count.share_sum = share_of_the_rest(holdings, all, opponents, 0, nullptr, 0);
    return count;
  }
  // Three: the first opponent's every holding that does not beat the human, then the other two
  // counted from the cards it leaves.
  for (int i = 0; i < holdings.cards; ++i)
    for (int j = i + 1; j < holdings.cards; ++j) {
      const Against first = holdings.against[i][j];
      if (first == Against::Wins) continue;
      const int out[2] = {i, j};
      count.share_sum +=
          share_of_the_rest(holdings, all, 2, first == Against::Tied ? 1 : 0, out, 2);
    }
  return count;
}

long count_deals_work(int cards, int opponents) {
  const long holdings = cards < 2 ? 0 : static_cast<long>(cards) * (cards - 1) / 2;
  if (opponents == 1 || opponents == 2) return holdings;
  if (opponents == 3) return holdings * (1 + cards / 4);
  return 0;
}
