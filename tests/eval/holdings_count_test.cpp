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

class CountedDeals : public ::testing::TestWithParam<Case> {};

TEST_P(CountedDeals, AreTheDealsDealtOneByOne) {
  const Case& c = GetParam();
  const Holdings holdings = random_holdings(c);
  const DealsCount counted = count_deals(holdings, c.opponents);
  const DealsCount dealt = dealt_one_by_one(holdings, c.opponents);
  EXPECT_EQ(counted.deals, dealt.deals);
  EXPECT_NEAR(counted.share_sum, dealt.share_sum, 1e-9 * dealt.deals);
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

}  // namespace
