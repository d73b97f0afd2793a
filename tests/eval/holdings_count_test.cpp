// SPDX-License-Identifier: GPL-3.0-or-later
#include "eval/holdings_count.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace {

struct Case {
  const char* name;
  int cards;
  int opponents;
  unsigned seed;
  int beaten_in_100;  // how many holdings of 100 the human's hand beats; ties take 10 of the rest
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

Holdings random_holdings(const Case& c) {
  std::mt19937 random(c.seed);
  Holdings holdings(c.cards);
  for (int i = 0; i < c.cards; ++i)
    for (int j = i + 1; j < c.cards; ++j) {
      const int roll = static_cast<int>(random() % 100);
      const Against against = roll < c.beaten_in_100        ? Against::Beaten
                              : roll < c.beaten_in_100 + 10 ? Against::Tied
                                                            : Against::Wins;
      holdings.tell(i, j, against);
    }
  return holdings;
}

// Every ordered deal dealt out one by one.
DealsCount dealt_one_by_one(const Holdings& holdings, int opponents) {
  std::vector<std::pair<int, int>> all;
  for (int i = 0; i < holdings.cards(); ++i)
    for (int j = i + 1; j < holdings.cards(); ++j) all.emplace_back(i, j);
  DealsCount count;
  std::vector<bool> used(holdings.cards());
  auto deal = [&](auto& self, int seat, bool beaten, int ties) -> void {
    if (seat == opponents) {
      count.deals += 1;
      count.share_sum += beaten ? 0 : 1.0 / (1 + ties);
      return;
    }
    for (const auto& [i, j] : all) {
      if (used[i] || used[j]) continue;
      used[i] = used[j] = true;
      const Against against = holdings.against(i, j);
      self(self, seat + 1, beaten || against == Against::Wins, ties + (against == Against::Tied));
      used[i] = used[j] = false;
    }
  };
  deal(deal, 0, false, 0);
  return count;
}

// The same, each set of holdings that share no card dealt once and counted for every order of
// the seats: fast enough for seven seats on fourteen cards.
DealsCount dealt_as_sets(const Holdings& holdings, int opponents) {
  std::vector<std::pair<int, int>> all;
  for (int i = 0; i < holdings.cards(); ++i)
    for (int j = i + 1; j < holdings.cards(); ++j) all.emplace_back(i, j);
  double orders = 1;
  for (int seat = 2; seat <= opponents; ++seat) orders *= seat;
  DealsCount count;
  std::vector<bool> used(holdings.cards());
  auto deal = [&](auto& self, size_t from, int seat, bool beaten, int ties) -> void {
    if (seat == opponents) {
      count.deals += orders;
      count.share_sum += beaten ? 0 : orders / (1 + ties);
      return;
    }
    for (size_t k = from; k < all.size(); ++k) {
      const auto [i, j] = all[k];
      if (used[i] || used[j]) continue;
      used[i] = used[j] = true;
      const Against against = holdings.against(i, j);
      self(self, k + 1, seat + 1, beaten || against == Against::Wins,
           ties + (against == Against::Tied));
      used[i] = used[j] = false;
    }
  };
  deal(deal, 0, 0, false, 0);
  return count;
}

// The same deals, and the same share of them to `digits` (of the share, 0 to 1).
void expect_same_deals(const DealsCount& counted, const DealsCount& dealt, double digits) {
  EXPECT_EQ(counted.deals, dealt.deals);
  EXPECT_NEAR(counted.share_sum / counted.deals, dealt.share_sum / dealt.deals, digits);
}

TEST(DealtAsSets, IsDealtOneByOne) {
  const Holdings holdings = random_holdings({"", 10, 4, 10, 60});
  expect_same_deals(dealt_as_sets(holdings, 4), dealt_one_by_one(holdings, 4), 1e-12);
}

class CountedDeals : public ::testing::TestWithParam<Case> {};

TEST_P(CountedDeals, AreTheDealsDealtOneByOne) {
  const Case& c = GetParam();
  const Holdings holdings = random_holdings(c);
  const DealsCount dealt = dealt_one_by_one(holdings, c.opponents);
  expect_same_deals(count_deals(holdings, c.opponents), dealt, 1e-9);
  EXPECT_GT(dealt.share_sum, 0);
}

const Case CASES[] = {
    {"one_opponent", 12, 1, 1, 60},     {"two_opponents", 12, 2, 2, 60},
    {"three_opponents", 12, 3, 3, 60},  {"three_mostly_ties", 10, 3, 4, 5},
    {"three_all_beaten", 9, 3, 5, 100}, {"three_on_nine_cards", 9, 3, 6, 50},
    {"two_on_four_cards", 4, 2, 7, 70}, {"three_on_six_cards", 6, 3, 8, 80},
};

INSTANTIATE_TEST_SUITE_P(Holdings, CountedDeals, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CountedDeals, NoneForSeatCountsItDoesNotCount) {
  const Holdings holdings = random_holdings({"", 10, 4, 9, 50});
  EXPECT_EQ(count_deals(holdings, 4).deals, 0);
  EXPECT_EQ(count_deals(holdings, 0).deals, 0);
  EXPECT_EQ(count_deals_work(10, 4), 0);
  EXPECT_GT(count_deals_work(45, 3), 0);
}

// Four seats and more, counted through the sets of holdings that share no card: a human who
// beats nearly everything (the few holdings not losing to it gone through), one who beats
// nearly nothing (the few not beating it), and the middle, on decks small enough to deal one by
// one.
class MatchedDeals : public ::testing::TestWithParam<Case> {};

// Counted with budget enough, the deals of the holdings dealt as sets.
void expect_matched_as_dealt(const Holdings& holdings, int opponents) {
  const DealsCount matched = count_matched_deals(holdings, opponents, 100000000);
  ASSERT_TRUE(matched.counted);
  expect_same_deals(matched, dealt_as_sets(holdings, opponents), 1e-12);
  EXPECT_GT(matched.work, 0);
}

TEST_P(MatchedDeals, AreTheDealsDealtOneByOne) {
  expect_matched_as_dealt(random_holdings(GetParam()), GetParam().opponents);
}

const Case MATCHED_CASES[] = {
    {"four_strong", 12, 4, 11, 85},         {"five_strong", 12, 5, 12, 90},
    {"six_strong", 12, 6, 13, 80},          {"four_weak", 12, 4, 14, 5},
    {"five_weak", 12, 5, 15, 10},           {"six_weak", 12, 6, 16, 3},
    {"four_middle", 12, 4, 17, 50},         {"five_on_ten_cards", 10, 5, 18, 70},
    {"seven_strong", 14, 7, 19, 97},        {"seven_weak", 14, 7, 24, 2},
    {"one_strong", 12, 1, 20, 90},          {"two_weak", 12, 2, 21, 5},
    {"three_middle", 12, 3, 22, 45},        {"seven_only_ties", 14, 7, 25, 0},
    {"six_middle", 14, 6, 26, 40},          {"five_strong_on_sixteen", 16, 5, 27, 95},
    {"four_weak_on_sixteen", 16, 4, 28, 4},
};

INSTANTIATE_TEST_SUITE_P(Holdings, MatchedDeals, ::testing::ValuesIn(MATCHED_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Holdings that stand by kinds of cards, as ranks do: the cards dealt round the kinds, each
// two kinds (or two of one kind) standing one way. The first `singles` cards stand among
// themselves each two their own way, as cards of one suit do where the board has three of it:
// they are alike with their kinds' other cards only once the other singles are taken.
struct KindedCase {
  const char* name;
  int cards, kinds, singles, opponents;
  unsigned seed;
  int beaten_in_100;
};

void PrintTo(const KindedCase& c, std::ostream* out) {
  *out << c.name;
}

Holdings kinded_holdings(const KindedCase& c) {
  std::mt19937 random(c.seed);
  auto roll = [&] {
    const int at = static_cast<int>(random() % 100);
    return at < c.beaten_in_100        ? Against::Beaten
           : at < c.beaten_in_100 + 10 ? Against::Tied
                                       : Against::Wins;
  };
  std::vector<std::vector<Against>> by_kinds(c.kinds, std::vector<Against>(c.kinds));
  for (int a = 0; a < c.kinds; ++a)
    for (int b = a; b < c.kinds; ++b) by_kinds[a][b] = by_kinds[b][a] = roll();
  Holdings holdings(c.cards);
  for (int i = 0; i < c.cards; ++i)
    for (int j = i + 1; j < c.cards; ++j)
      holdings.tell(i, j,
                    i < c.singles && j < c.singles ? roll() : by_kinds[i % c.kinds][j % c.kinds]);
  return holdings;
}

class KindedMatchedDeals : public ::testing::TestWithParam<KindedCase> {};

TEST_P(KindedMatchedDeals, AreTheDealsDealtOneByOne) {
  expect_matched_as_dealt(kinded_holdings(GetParam()), GetParam().opponents);
}

const KindedCase KINDED_CASES[] = {
    {"four_in_four_kinds", 14, 4, 0, 4, 31, 50},
    {"five_in_five_kinds_with_singles", 15, 5, 5, 5, 32, 60},
    {"seven_in_seven_kinds_with_singles", 14, 7, 5, 7, 33, 70},
    {"six_in_three_kinds_weak", 14, 3, 4, 6, 34, 20},
    {"five_in_six_kinds_with_singles_strong", 16, 6, 6, 5, 35, 85},
    {"seven_in_two_kinds_mostly_ties", 14, 2, 6, 7, 36, 0},
};

INSTANTIATE_TEST_SUITE_P(Holdings, KindedMatchedDeals, ::testing::ValuesIn(KINDED_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MatchedDeals, GiveUpOnceTheBudgetIsSpent) {
  const Holdings holdings = random_holdings({"", 16, 5, 23, 50});
  const DealsCount whole = count_matched_deals(holdings, 5, 100000000);
  ASSERT_TRUE(whole.counted);
  EXPECT_TRUE(count_matched_deals(holdings, 5, whole.work).counted);
  const DealsCount short_of_it = count_matched_deals(holdings, 5, whole.work / 2);
  EXPECT_FALSE(short_of_it.counted);
  EXPECT_LE(short_of_it.work, whole.work / 2 + 1);
  EXPECT_FALSE(count_matched_deals(holdings, 8, 100000000).counted);
  EXPECT_FALSE(count_matched_deals(holdings, 0, 100000000).counted);
}

}  // namespace
