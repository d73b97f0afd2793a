// SPDX-License-Identifier: GPL-3.0-or-later
// The chance to win, counted over every deal of the unseen cards or sampled from them.
#include "eval/chance.h"

#include <climits>
#include <cmath>

#include "eval/eval.h"
#include "eval/holdings_count.h"

namespace {

uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

HintRandom::HintRandom(uint64_t seed) {
  for (uint32_t& word : state_) word = static_cast<uint32_t>(splitmix(seed) >> 32) | 1;
}

uint32_t HintRandom::next() {
  uint32_t t = state_[3];
  const uint32_t s = state_[0];
  state_[3] = state_[2];
  state_[2] = state_[1];
  state_[1] = s;
  t ^= t << 11;
  t ^= t >> 8;
  return state_[0] = t ^ s ^ (s >> 19);
}

Chance sample_chance(const Spot& spot, int samples, HintRandom& random) {
  const FastEval& fast = FastEval::tables();
  std::array<bool, CARD_CODES> seen{};
  HandKey known_board = FastEval::EMPTY_KEY;
  for (int k = 0; k < spot.board_count; ++k) {
    seen[spot.board[k]] = true;
    known_board += fast.card_key(spot.board[k]);
  }
  seen[spot.hole[0]] = seen[spot.hole[1]] = true;
  const HandKey hole = fast.card_key(spot.hole[0]) + fast.card_key(spot.hole[1]);

  // The unseen cards' keys; each sample shuffles the ones it needs to the front.
  std::array<HandKey, CARD_CODES> unseen{};
  int unseen_count = 0;
  for (int card = 0; card < CARD_CODES; ++card)
    if (!seen[card]) unseen[unseen_count++] = fast.card_key(card);
  const int to_deal = BOARD_SIZE - spot.board_count;

  double sum = 0, sum_of_squares = 0;
  for (int s = 0; s < samples; ++s) {
    int dealt = 0;
    auto deal = [&] {
      const int k = dealt + random.below(unseen_count - dealt);
      const HandKey key = unseen[k];
      unseen[k] = unseen[dealt];
      unseen[dealt++] = key;
      return key;
    };
    HandKey board = known_board;
    for (int k = 0; k < to_deal; ++k) board += deal();
    const Strength mine = fast.strength7(board + hole);
    int sharing = 1;
    bool beaten = false;
    for (int o = 0; o < spot.opponents && !beaten; ++o) {
      const HandKey theirs_cards = deal();
      const Strength theirs = fast.strength7(board + theirs_cards + deal());
      beaten = theirs > mine;
      sharing += theirs == mine;
    }
    const double share = beaten ? 0.0 : 1.0 / sharing;
    sum += share;
    sum_of_squares += share * share;
  }
  Chance chance;
  chance.samples = samples;
  if (samples <= 0) return chance;
  chance.share = sum / samples;
  const double variance = sum_of_squares / samples - chance.share * chance.share;
  chance.margin = 1.96 * std::sqrt((variance > 0 ? variance : 0) / samples);
  return chance;
}

namespace {

// The unseen cards of a spot: all but the human's two and the board's.
struct Unseen {
  std::array<CardCode, CARD_CODES> cards{};
  int count = 0;
  explicit Unseen(const Spot& spot) {
    std::array<bool, CARD_CODES> seen{};
    for (int k = 0; k < spot.board_count; ++k) seen[spot.board[k]] = true;
    seen[spot.hole[0]] = seen[spot.hole[1]] = true;
    for (int card = 0; card < CARD_CODES; ++card)
      if (!seen[card]) cards[count++] = card;
  }
};

long pairs_of(long n) {
  return n * (n - 1) / 2;
}

// One whole board: the human's strength against every two of the cards left, and the deals
// of the opponents counted by what they hold against it (four and more within `budget`).
DealsCount count_board(const FastEval& fast, HandKey board, Strength mine, const CardCode* left,
                       int left_count, int opponents, long budget) {
  Holdings holdings(left_count);
  for (int i = 0; i < left_count; ++i) {
    const HandKey with_first = board + fast.card_key(left[i]);
    for (int j = i + 1; j < left_count; ++j) {
      const Strength theirs = fast.strength7(with_first + fast.card_key(left[j]));
      holdings.tell(i, j,
                    theirs < mine    ? Against::Beaten
                    : theirs == mine ? Against::Tied
                                     : Against::Wins);
    }
  }
  if (opponents > 3) return count_matched_deals(holdings, opponents, budget);
  DealsCount count = count_deals(holdings, opponents);
  count.work = count_deals_work(left_count, opponents);
  return count;
}

// The boards still to come and the cards left beside each.
long boards_to_come(const Spot& spot) {
  const int unseen = CARD_CODES - 2 - spot.board_count;
  const int to_deal = BOARD_SIZE - spot.board_count;
  return to_deal == 0 ? 1 : (to_deal == 1 ? unseen : pairs_of(unseen));
}
constexpr int LEFT_BESIDE_BOARD = CARD_CODES - 2 - BOARD_SIZE;

}  // namespace

long exact_evaluations(const Spot& spot) {
  if (spot.board_count < 3 || spot.opponents < 1 || spot.opponents > 3) return 0;
  const int left = LEFT_BESIDE_BOARD;
  return boards_to_come(spot) * (1 + pairs_of(left) + count_deals_work(left, spot.opponents));
}

Chance exact_chance_within(const Spot& spot, long budget) {
  Chance chance;
  const int left_count = LEFT_BESIDE_BOARD;
  if (spot.board_count < 3 || spot.opponents < 1 || spot.opponents > MATCHED_SEATS_MOST ||
      boards_to_come(spot) * (1 + pairs_of(left_count)) > budget)
    return chance;
  const FastEval& fast = FastEval::tables();
  const Unseen unseen(spot);
  const int to_deal = BOARD_SIZE - spot.board_count;
  HandKey known = FastEval::EMPTY_KEY;
  for (int k = 0; k < spot.board_count; ++k) known += fast.card_key(spot.board[k]);
  const HandKey hole = fast.card_key(spot.hole[0]) + fast.card_key(spot.hole[1]);

  double share_sum = 0, deals = 0;
  bool within = true;
  std::array<CardCode, CARD_CODES> left{};
  // The board's last cards are unseen cards a < b (none, one or two of them); the cards left
  // are the others. Once the budget is spent, the rest is not counted.
  auto count = [&](HandKey board, int a, int b) {
    if (!within) return;
    int n = 0;
    for (int k = 0; k < unseen.count; ++k)
      if (k != a && k != b) left[n++] = unseen.cards[k];
    chance.work += 1 + pairs_of(n);
    const DealsCount c = count_board(fast, board, fast.strength7(board + hole), left.data(), n,
                                     spot.opponents, budget - chance.work);
    chance.work += c.work;
    within = c.counted && chance.work <= budget;
    share_sum += c.share_sum;
    deals += c.deals;
  };
  if (to_deal == 0) {
    count(known, -1, -1);
  } else {
    for (int a = 0; a < unseen.count; ++a) {
      const HandKey with_a = known + fast.card_key(unseen.cards[a]);
      if (to_deal == 1) {
        count(with_a, a, -1);
        continue;
      }
      for (int b = a + 1; b < unseen.count; ++b)
        count(with_a + fast.card_key(unseen.cards[b]), a, b);
    }
  }
  chance.exact = within;
  chance.share = within && deals > 0 ? share_sum / deals : 0;
  return chance;
}

Chance exact_chance(const Spot& spot) {
  return exact_chance_within(spot, LONG_MAX);
}

int spot_category(const Spot& spot) {
  if (spot.board_count == 0) return spot.hole[0] % 13 == spot.hole[1] % 13 ? ONE_PAIR : HIGH_CARD;
  std::array<CardCode, HAND_SLOTS> cards{spot.hole[0], spot.hole[1]};
  for (int k = 0; k < spot.board_count; ++k) cards[2 + k] = spot.board[k];
  return FastEval::tables().value(cards.data(), 2 + spot.board_count).category;
}

uint64_t spot_seed(const Spot& spot, int hand_number) {
  uint64_t seed = static_cast<uint64_t>(hand_number) << 40;
  seed ^= static_cast<uint64_t>(spot.hole[0] * CARD_CODES + spot.hole[1]) << 24;
  for (int k = 0; k < spot.board_count; ++k)
    seed = seed * 61 + static_cast<uint64_t>(spot.board[k]);
  return seed * 11 + static_cast<uint64_t>(spot.opponents);
}

Chance estimate_chance(const Spot& spot, int samples, long exact_budget, HintRandom& random) {
  // Up to three opponents the count's cost is known before: counted when within the budget.
  // Four and more: counted with what the budget leaves beside the samples it falls back on
  // when the count gives up, so either way the hint takes at most the budget (each sample
  // values at most the human's hand and every opponent's).
  const long evaluations = exact_evaluations(spot);
  const long budget = evaluations > 0
                          ? (evaluations <= exact_budget ? evaluations : 0)
                          : exact_budget - static_cast<long>(samples) * (1 + spot.opponents);
  const Chance counted = exact_chance_within(spot, budget);
  if (counted.exact) return counted;
  if (spot.opponents > 0) return sample_chance(spot, samples, random);
  Chance chance;
  chance.share = 1;  // everybody else folded: the pot is the player's
  chance.exact = true;
  return chance;
}
