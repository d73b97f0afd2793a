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

// Every hand of five cards: both evaluators agree on each, and the categories come out as many
// times as five cards allow (with five cards this game's rules and the usual ones count alike).
TEST(EveryFiveCardHand, AgreesAndTheCategoriesCountAsPinned) {
  const FastEval& fast = FastEval::tables();
  Deck table;
  build_card_table(table);
  // The deck by value, then suit: cards taken in increasing positions come sorted by value.
  std::array<CardCode, CARD_CODES> by_value{};
  for (int i = 0; i < CARD_CODES; ++i) by_value[i] = 13 * (i % 4) + i / 4;
  std::array<long, 9> fast_counts{}, game_counts{};
  int disagreements = 0;
  std::array<CardCode, 5> codes{};
  std::array<Card, 5> hand;
  for (int a = 0; a < CARD_CODES; ++a)
    for (int b = a + 1; b < CARD_CODES; ++b)
      for (int c = b + 1; c < CARD_CODES; ++c)
        for (int d = c + 1; d < CARD_CODES; ++d)
          for (int e = d + 1; e < CARD_CODES; ++e) {
            codes = {by_value[a], by_value[b], by_value[c], by_value[d], by_value[e]};
            for (int k = 0; k < 5; ++k) hand[k] = table[codes[k]];
            const HandValue expected = value_hand(Log::muted(), hand.data(), 5);
            const HandValue got = fast.value(codes.data(), 5);
            ++game_counts[expected.category];
            ++fast_counts[got.category];
            if (got != expected && ++disagreements <= 5)
              ADD_FAILURE() << codes[0] << " " << codes[1] << " " << codes[2] << " " << codes[3]
                            << " " << codes[4] << ": expected " << expected << ", got " << got;
          }
  const std::array<long, 9> pinned = {1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 40};
  EXPECT_EQ(game_counts, pinned);
  EXPECT_EQ(fast_counts, pinned);
  EXPECT_EQ(disagreements, 0);
}
