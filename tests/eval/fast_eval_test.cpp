// SPDX-License-Identifier: GPL-3.0-or-later
// The fast evaluator against the game's evaluator: random hands of five, six and seven cards,
// and the order its strengths give.
#include "eval/fast_eval.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

#include "core_support.h"
#include "eval/eval.h"

namespace {

// Random hands of n different cards from a fixed seed, each as codes and as the seat's sorted hand.
class RandomHands {
 public:
  explicit RandomHands(unsigned seed) : generator_(seed) {
    build_card_table(card_table_);
    for (int card = 0; card < CARD_CODES; ++card) codes_[card] = card;
  }

  // Draws the next hand of n cards.
  void draw(int n) {
    n_ = n;
    for (int k = 0; k < n; ++k) {
      std::uniform_int_distribution<int> pick(k, CARD_CODES - 1);
      std::swap(codes_[k], codes_[pick(generator_)]);
      sorted_[k] = card_table_[codes_[k]];
    }
    std::sort(sorted_.begin(), sorted_.begin() + n,
              [](const Card& a, const Card& b) { return a.value < b.value; });
  }

  const CardCode* codes() const { return codes_.data(); }
  // What the game's evaluator gives, with its log muted.
  HandValue expected() const {
    return {get_points(Log::muted(), sorted_.data(), n_, true),
            get_points(Log::muted(), sorted_.data(), n_, false)};
  }
  std::string text() const {
    std::string written;
    for (int k = 0; k < n_; ++k) written += std::to_string(codes_[k]) + " ";
    return written;
  }

 private:
  std::mt19937 generator_;
  Deck card_table_;
  std::array<CardCode, CARD_CODES> codes_{};
  std::array<Card, HAND_SLOTS> sorted_{};
  int n_ = 0;
};

struct Sample {
  int cards;  // per hand
  int hands;
  unsigned seed;
};

std::ostream& operator<<(std::ostream& out, const Sample& s) {
  return out << s.hands << " hands of " << s.cards;
}

class RandomHandsAgree : public ::testing::TestWithParam<Sample> {};

TEST_P(RandomHandsAgree, WithTheGamesEvaluatorInCategoryAndPoints) {
  const FastEval& fast = FastEval::tables();
  RandomHands hands(GetParam().seed);
  int disagreements = 0;
  for (int i = 0; i < GetParam().hands && disagreements < 5; ++i) {
    hands.draw(GetParam().cards);
    const HandValue expected = hands.expected();
    const HandValue got = fast.value(hands.codes(), GetParam().cards);
    if (got == expected) continue;
    ++disagreements;
    ADD_FAILURE() << "cards " << hands.text() << ": expected " << expected << ", got " << got;
  }
}

INSTANTIATE_TEST_SUITE_P(Hands, RandomHandsAgree,
                         ::testing::ValuesIn(std::vector<Sample>{
                             {7, 1000000, 20261216u},
                             {6, 200000, 6u},
                             {5, 200000, 5u},
                         }));

// The showdown ranks by category, then points; two hands tie when both are equal.
int showdown_order(const HandValue& a, const HandValue& b) {
  if (a.category != b.category) return a.category < b.category ? -1 : 1;
  if (a.points != b.points) return a.points < b.points ? -1 : 1;
  return 0;
}

TEST(FastEval, StrengthsOrderAndTieHandsAsTheShowdownDoes) {
  const FastEval& fast = FastEval::tables();
  RandomHands hands(77u);
  for (int i = 0; i < 200000; ++i) {
    // Pairs of hands that share a board of five are the ones that tie often.
    hands.draw(HAND_SLOTS);
    std::array<CardCode, 9> cards{};
    std::copy(hands.codes(), hands.codes() + 7, cards.begin());
    hands.draw(2);
    std::array<CardCode, 7> other{};
    std::copy(cards.begin() + 2, cards.begin() + 7, other.begin());
    other[5] = hands.codes()[0];
    other[6] = hands.codes()[1];
    if (std::find(cards.begin(), cards.begin() + 7, other[5]) != cards.begin() + 7 ||
        std::find(cards.begin(), cards.begin() + 7, other[6]) != cards.begin() + 7)
      continue;
    HandKey a = FastEval::EMPTY_KEY, b = FastEval::EMPTY_KEY;
    for (int k = 0; k < 7; ++k) {
      a += fast.card_key(cards[k]);
      b += fast.card_key(other[k]);
    }
    const Strength sa = fast.strength7(a), sb = fast.strength7(b);
    const int by_strength = sa < sb ? -1 : (sa > sb ? 1 : 0);
    ASSERT_EQ(by_strength, showdown_order(FastEval::value_of(sa), FastEval::value_of(sb)));
    ASSERT_EQ(FastEval::value_of(sa), fast.value(cards.data(), 7));
  }
}

}  // namespace
