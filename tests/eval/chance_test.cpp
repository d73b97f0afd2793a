// SPDX-License-Identifier: GPL-3.0-or-later
// The chance to win from the cards seen: sampled against exact enumeration on spots where
// enumerating is cheap, the exact count against the game's own evaluator, and the estimate's
// choice between counting and sampling.
#include "eval/chance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "cards/cards.h"
#include "core_support.h"
#include "eval/eval.h"
#include "eval/holdings_count.h"
#include "log/log.h"

namespace {

// The exact expected share: every board to come and every opponents' holding, each deal once,
// ranked as the showdown ranks (category, then points; a tie splits the pot evenly).
class Enumeration {
 public:
  explicit Enumeration(const Spot& spot) : spot_(spot), fast_(FastEval::tables()) {
    for (int k = 0; k < spot.board_count; ++k) used_[spot.board[k]] = true;
    used_[spot.hole[0]] = used_[spot.hole[1]] = true;
  }

  double share() {
    HandKey board = FastEval::EMPTY_KEY;
    for (int k = 0; k < spot_.board_count; ++k) board += fast_.card_key(spot_.board[k]);
    deal_board(board, BOARD_SIZE - spot_.board_count, 0);
    return total_ / deals_;
  }

 private:
  void deal_board(HandKey board, int left, int from) {
    if (left == 0) {
      const Strength mine =
          fast_.strength7(board + fast_.card_key(spot_.hole[0]) + fast_.card_key(spot_.hole[1]));
      deal_opponents(board, mine, 0, 1, false);
      return;
    }
    for (int card = from; card < CARD_CODES; ++card) {
      if (used_[card]) continue;
      used_[card] = true;
      deal_board(board + fast_.card_key(card), left - 1, card + 1);
      used_[card] = false;
    }
  }

  void deal_opponents(HandKey board, Strength mine, int opponent, int sharing, bool beaten) {
    if (opponent == spot_.opponents) {
      total_ += beaten ? 0.0 : 1.0 / sharing;
      deals_ += 1;
      return;
    }
    for (int a = 0; a < CARD_CODES; ++a) {
      if (used_[a]) continue;
      used_[a] = true;
      for (int b = a + 1; b < CARD_CODES; ++b) {
        if (used_[b]) continue;
        used_[b] = true;
        const Strength theirs = fast_.strength7(board + fast_.card_key(a) + fast_.card_key(b));
        deal_opponents(board, mine, opponent + 1, sharing + (theirs == mine),
                       beaten || theirs > mine);
        used_[b] = false;
      }
      used_[a] = false;
    }
  }

  Spot spot_;
  const FastEval& fast_;
  std::array<bool, CARD_CODES> used_{};
  double total_ = 0;
  double deals_ = 0;
};

struct SpotCase {
  const char* what;
  const char* cards;  // hole | board
  int opponents;
};

class SampledChance : public ::testing::TestWithParam<SpotCase> {};

TEST_P(SampledChance, AgreesWithExactEnumerationWithinTheSamplingError) {
  const Spot spot = spot_of(GetParam().cards, GetParam().opponents);
  const double exact = Enumeration(spot).share();
  HintRandom random(20261216u);
  const Chance sampled = sample_chance(spot, 10000, random);  // the desktop hint's samples
  // 10,000 samples: within one percentage point 95 times in 100; the check allows three
  // standard errors (the seed is fixed, so the run is the same every time).
  EXPECT_LE(sampled.margin, 0.01);
  EXPECT_NEAR(sampled.share, exact, 3 * sampled.margin / 1.96 + 1e-9)
      << "exact " << exact << ", sampled " << sampled.share << " +- " << sampled.margin;
}

INSTANTIATE_TEST_SUITE_P(Spots, SampledChance,
                         ::testing::ValuesIn(std::vector<SpotCase>{
                             {"HeadsUpFlopFlushDrawAndOvercards", "Ah Kh | Qh 7h 2c", 1},
                             {"HeadsUpFlopSet", "7s 7c | Ks 7d 2h", 1},
                             {"HeadsUpFlopLowRunDraw", "2s 3c | 4h 5d Kc", 1},
                             {"HeadsUpTurnAcesUpOnTwoPairedBoard", "As Ad | Kc Kd 5h 5s", 1},
                             {"HeadsUpTurnStraightFlushDraw", "9h 8h | 7h 6c 2h Kd", 1},
                             {"HeadsUpTurnNothingYet", "4d 3d | Ts 9d 2c 8s", 1},
                             {"ThreeHandedRiverStraightFlush", "As Ks | Qs Js Ts 2d 3c", 2},
                             {"ThreeHandedRiverFullHouseOnTheBoard", "2c 2d | 9s 9h 9c Kd Kh", 2},
                             {"ThreeHandedRiverStraightOnTheBoardSplits", "Ah 3d | 5c 6s 7h 8d 9c",
                              2},
                             {"ThreeHandedRiverPairOfKings", "Kh 4c | Ks 9d 7s 3h 2c", 2},
                         }),
                         [](const auto& info) { return std::string(info.param.what); });

// The exact share as the game's own evaluator gives it: every board to come, every holding of
// the cards left valued by get_points (category, then points), and for two opponents every
// ordered two holdings that share no card, one by one; for three, the first two one by one and
// the third's holdings, beaten or tied, that share no card with them counted from the cards.
double games_evaluator_share(const Spot& spot) {
  Deck table;
  build_card_table(table);
  std::array<bool, CARD_CODES> seen{};
  for (int k = 0; k < spot.board_count; ++k) seen[spot.board[k]] = true;
  seen[spot.hole[0]] = seen[spot.hole[1]] = true;
  std::vector<CardCode> unseen;
  for (int card = 0; card < CARD_CODES; ++card)
    if (!seen[card]) unseen.push_back(card);
  auto value_of = [&](const std::array<CardCode, 7>& codes) {
    std::array<Card, HAND_SLOTS> hand;
    for (int k = 0; k < HAND_SLOTS; ++k) hand[k] = table[codes[k]];
    std::sort(hand.begin(), hand.end(),
              [](const Card& a, const Card& b) { return a.value < b.value; });
    const HandValue v = value_hand(Log::muted(), hand.data(), HAND_SLOTS);
    return std::make_pair(v.category, v.points);
  };
  std::vector<std::vector<CardCode>> boards;
  const int to_deal = BOARD_SIZE - spot.board_count;
  std::vector<CardCode> known(spot.board.begin(), spot.board.begin() + spot.board_count);
  if (to_deal == 0) boards.push_back(known);
  for (size_t a = 0; a < unseen.size() && to_deal > 0; ++a) {
    if (to_deal == 1) {
      boards.push_back(known);
      boards.back().push_back(unseen[a]);
      continue;
    }
    for (size_t b = a + 1; b < unseen.size(); ++b) {
      boards.push_back(known);
      boards.back().push_back(unseen[a]);
      boards.back().push_back(unseen[b]);
    }
  }
  double total = 0, deals = 0;
  for (const std::vector<CardCode>& board : boards) {
    std::vector<CardCode> left;
    for (CardCode card : unseen)
      if (std::find(board.begin(), board.end(), card) == board.end()) left.push_back(card);
    std::array<CardCode, 7> codes{spot.hole[0], spot.hole[1]};
    std::copy(board.begin(), board.end(), codes.begin() + 2);
    const auto mine = value_of(codes);
    struct Holding {
      CardCode a, b;
      int against;  // -1 beats me, 0 ties, 1 loses to me
    };
    std::vector<Holding> holdings;
    for (size_t i = 0; i < left.size(); ++i)
      for (size_t j = i + 1; j < left.size(); ++j) {
        codes[0] = left[i];
        codes[1] = left[j];
        const auto theirs = value_of(codes);
        holdings.push_back({left[i], left[j], theirs > mine ? -1 : (theirs == mine ? 0 : 1)});
      }
    // For a third opponent: how each two cards stand, and the holdings tied (0) and beaten (1)
    // with each card, and in all (at CARD_CODES).
    std::vector<std::vector<int>> against(CARD_CODES, std::vector<int>(CARD_CODES, -1));
    std::array<std::array<double, CARD_CODES + 1>, 2> with{};
    for (const Holding& h : holdings) {
      against[h.a][h.b] = against[h.b][h.a] = h.against;
      if (h.against < 0) continue;
      with[h.against][h.a] += 1;
      with[h.against][h.b] += 1;
      with[h.against][CARD_CODES] += 1;
    }
    for (const Holding& first : holdings) {
      if (spot.opponents == 1) {
        deals += 1;
        total += first.against < 0 ? 0.0 : (first.against == 0 ? 0.5 : 1.0);
        continue;
      }
      for (const Holding& second : holdings) {
        if (second.a == first.a || second.a == first.b || second.b == first.a ||
            second.b == first.b)
          continue;
        const int ties = (first.against == 0) + (second.against == 0);
        if (spot.opponents == 2) {
          deals += 1;
          if (first.against >= 0 && second.against >= 0) total += 1.0 / (1 + ties);
          continue;
        }
        deals += static_cast<double>(left.size() - 4) * (left.size() - 5) / 2;
        if (first.against < 0 || second.against < 0) continue;
        const CardCode out[4] = {first.a, first.b, second.a, second.b};
        for (int kind : {0, 1}) {
          double third = with[kind][CARD_CODES];
          for (int k = 0; k < 4; ++k) {
            third -= with[kind][out[k]];
            for (int m = k + 1; m < 4; ++m) third += against[out[k]][out[m]] == kind;
          }
          total += third / (1 + ties + (kind == 0));
        }
      }
    }
  }
  return total / deals;
}

class ExactChance : public ::testing::TestWithParam<SpotCase> {};

TEST_P(ExactChance, IsTheGamesEvaluatorsCountToTheLastDigitShown) {
  const Spot spot = spot_of(GetParam().cards, GetParam().opponents);
  ASSERT_GT(exact_evaluations(spot), 0);
  const Chance exact = exact_chance(spot);
  const double expected = games_evaluator_share(spot);
  EXPECT_TRUE(exact.exact);
  EXPECT_EQ(exact.margin, 0);
  EXPECT_NEAR(exact.share, expected, 1e-12);
  EXPECT_EQ(std::lround(exact.share * 100), std::lround(expected * 100)) << expected;
}

INSTANTIATE_TEST_SUITE_P(
    Spots, ExactChance,
    ::testing::ValuesIn(std::vector<SpotCase>{
        {"HeadsUpFlopFlushDrawAndOvercards", "Ah Kh | Qh 7h 2c", 1},
        {"HeadsUpFlopLowRunDraw", "2s 3c | 4h 5d Kc", 1},
        {"HeadsUpTurnAcesUpOnTwoPairedBoard", "As Ad | Kc Kd 5h 5s", 1},
        {"ThreeHandedTurnStraightFlushDraw", "9h 8h | 7h 6c 2h Kd", 2},
        {"ThreeHandedTurnSetOnAPairedBoard", "7s 7c | Ks 7d Kh 2c", 2},
        {"HeadsUpRiverFlushOnTheBoard", "2c 3d | As Ks 9s 4s 7s", 1},
        {"ThreeHandedRiverStraightOnTheBoardSplits", "Ah 3d | 5c 6s 7h 8d 9c", 2},
        {"ThreeHandedRiverPairOfKings", "Kh 4c | Ks 9d 7s 3h 2c", 2},
        {"FourHandedRiverTwoPairs", "Kh 4c | Ks 9d 4s 3h 2c", 3},
        {"FourHandedRiverStraightOnTheBoardSplits", "Ah 3d | 5c 6s 7h 8d 9c", 3},
        {"FourHandedRiverFlushDrawMissed", "Ah Th | 2h 7h Kc 9s 4d", 3},
        {"FourHandedTurnTopPair", "Ac Jd | As 8h 5c 2d", 3},
    }),
    [](const auto& info) { return std::string(info.param.what); });

// A river spot's holdings, every two of the cards left, as the game's own evaluator ranks
// them against the human's hand (category, then points).
Holdings games_holdings(const Spot& spot, std::vector<CardCode>& left) {
  Deck table;
  build_card_table(table);
  std::array<bool, CARD_CODES> seen{};
  for (int k = 0; k < BOARD_SIZE; ++k) seen[spot.board[k]] = true;
  seen[spot.hole[0]] = seen[spot.hole[1]] = true;
  for (int card = 0; card < CARD_CODES; ++card)
    if (!seen[card]) left.push_back(card);
  auto value_of = [&](CardCode a, CardCode b) {
    std::array<Card, HAND_SLOTS> hand{table[a], table[b]};
    for (int k = 0; k < BOARD_SIZE; ++k) hand[2 + k] = table[spot.board[k]];
    std::sort(hand.begin(), hand.end(),
              [](const Card& x, const Card& y) { return x.value < y.value; });
    const HandValue v = value_hand(Log::muted(), hand.data(), HAND_SLOTS);
    return std::make_pair(v.category, v.points);
  };
  const auto mine = value_of(spot.hole[0], spot.hole[1]);
  Holdings holdings(static_cast<int>(left.size()));
  for (size_t i = 0; i < left.size(); ++i)
    for (size_t j = i + 1; j < left.size(); ++j) {
      const auto theirs = value_of(left[i], left[j]);
      holdings.tell(static_cast<int>(i), static_cast<int>(j),
                    theirs < mine    ? Against::Beaten
                    : theirs == mine ? Against::Tied
                                     : Against::Wins);
    }
  return holdings;
}

// The share summed over every deal the human has a share of, one set of holdings at a time:
// `opponents` holdings that do not beat the human and share no card, in every order of the
// seats, each split among the ties. Only for a human who beats little.
double share_of_the_deals_not_lost(const Holdings& holdings, int opponents) {
  std::vector<std::pair<int, int>> not_beating;
  for (int i = 0; i < holdings.cards(); ++i)
    for (int j = i + 1; j < holdings.cards(); ++j)
      if (holdings.against(i, j) != Against::Wins) not_beating.emplace_back(i, j);
  double orders = 1;
  for (int seat = 2; seat <= opponents; ++seat) orders *= seat;
  double sum = 0;
  std::vector<bool> used(holdings.cards());
  auto deal = [&](auto& self, size_t from, int seat, int ties) -> void {
    if (seat == opponents) {
      sum += orders / (1 + ties);
      return;
    }
    for (size_t k = from; k < not_beating.size(); ++k) {
      const auto [i, j] = not_beating[k];
      if (used[i] || used[j]) continue;
      used[i] = used[j] = true;
      self(self, k + 1, seat + 1, ties + (holdings.against(i, j) == Against::Tied));
      used[i] = used[j] = false;
    }
  };
  deal(deal, 0, 0, 0);
  return sum;
}

// River spots for four to seven opponents: a human whose hand few holdings do not lose to, one
// whose hand few holdings do not beat, and one between.
const SpotCase STRONG_RIVER = {"TripAcesOnlyRunsBeatThem", "Ah Ad | As 9c 5d 2h Kh", 0};
const SpotCase WEAK_RIVER = {"SixHighUnderFourOvercards", "6c 2d | As Kd Qh 9s 4c", 0};
const SpotCase MIDDLE_RIVER = {"OverPairOfQueens", "Qh Qs | 3c 7d Jh 2s 8c", 0};
const SpotCase ANOTHER_WEAK_RIVER = {"FiveHighUnderFourOvercards", "5c 2d | As Kd Qh 9s 4c", 0};
const SpotCase ANOTHER_STRONG_RIVER = {"NineHighFlush", "9h 8h | Th Jh 2h 5c Kd", 0};
// The board's full house plays for the human: every holding ties it or beats it, and those
// that tie are any two cards but aces and queens, too many sets of them against seven for the
// count to fit any budget the hint has.
const SpotCase CROWDED_RIVER = {"TheBoardsFullHousePlays", "Jc Td | Qh Ah Ac As Qs", 0};

// For one to three opponents, the sets of holdings counted by the game's own evaluator's
// ranking agree with the deals counted seat by seat, whichever of the two kinds is gone
// through.
class MatchedRiverDeals : public ::testing::TestWithParam<SpotCase> {};

TEST_P(MatchedRiverDeals, AreTheDealsCountedSeatBySeat) {
  std::vector<CardCode> left;
  const Holdings holdings = games_holdings(spot_of(GetParam().cards, 1), left);
  for (int opponents = 1; opponents <= 3; ++opponents) {
    const DealsCount matched = count_matched_deals(holdings, opponents, 100000000);
    const DealsCount seat_by_seat = count_deals(holdings, opponents);
    ASSERT_TRUE(matched.counted) << opponents;
    EXPECT_EQ(matched.deals, seat_by_seat.deals);
    EXPECT_NEAR(matched.share_sum / matched.deals, seat_by_seat.share_sum / seat_by_seat.deals,
                1e-12)
        << opponents;
  }
}

INSTANTIATE_TEST_SUITE_P(Spots, MatchedRiverDeals,
                         ::testing::ValuesIn(std::vector<SpotCase>{
                             STRONG_RIVER, ANOTHER_STRONG_RIVER, WEAK_RIVER, ANOTHER_WEAK_RIVER}),
                         [](const auto& info) { return std::string(info.param.what); });

// Four opponents: the first seat's every holding that does not beat the human, the other three
// counted seat by seat on the cards it leaves, for hands no holding ties (each deal's share is
// then all or nothing): strong hands, counted through the few holdings not losing to them.
class MatchedRiverDealsOfFour : public ::testing::TestWithParam<SpotCase> {};

TEST_P(MatchedRiverDealsOfFour, AreTheFirstSeatsHoldingsWithThreeCountedSeatBySeat) {
  std::vector<CardCode> left;
  const Holdings holdings = games_holdings(spot_of(GetParam().cards, 1), left);
  ASSERT_EQ(holdings.tied(), 0);
  const int cards = holdings.cards();
  double share_sum = 0, deals = 0;
  for (int i = 0; i < cards; ++i)
    for (int j = i + 1; j < cards; ++j) {
      std::vector<int> rest;
      for (int card = 0; card < cards; ++card)
        if (card != i && card != j) rest.push_back(card);
      Holdings others(cards - 2);
      for (size_t a = 0; a < rest.size(); ++a)
        for (size_t b = a + 1; b < rest.size(); ++b)
          others.tell(static_cast<int>(a), static_cast<int>(b), holdings.against(rest[a], rest[b]));
      const DealsCount three = count_deals(others, 3);
      deals += three.deals;
      if (holdings.against(i, j) == Against::Beaten) share_sum += three.share_sum;
    }
  const DealsCount matched = count_matched_deals(holdings, 4, 100000000);
  ASSERT_TRUE(matched.counted);
  EXPECT_EQ(matched.deals, deals);
  EXPECT_NEAR(matched.share_sum / matched.deals, share_sum / deals, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Spots, MatchedRiverDealsOfFour,
                         ::testing::ValuesIn(std::vector<SpotCase>{STRONG_RIVER,
                                                                   ANOTHER_STRONG_RIVER}),
                         [](const auto& info) { return std::string(info.param.what); });

// Four to seven opponents on the river, counted with budget enough: the share of a
// weak hand is every deal it is not beaten in, dealt as sets and ranked by the game's own
// evaluator; every share is the sampled one within the sampling error.
class ManyOnTheRiver : public ::testing::TestWithParam<SpotCase> {};

TEST_P(ManyOnTheRiver, AreCountedExactlyWhereFewHoldingsStandApart) {
  for (int opponents = 4; opponents <= 7; ++opponents) {
    const Spot spot = spot_of(GetParam().cards, opponents);
    const Chance exact = exact_chance_within(spot, 50000000);
    ASSERT_TRUE(exact.exact) << opponents;
    EXPECT_EQ(exact.margin, 0);
    EXPECT_GT(exact.work, 990);
    EXPECT_LE(exact.work, 50000000);
    std::vector<CardCode> left;
    const Holdings holdings = games_holdings(spot, left);
    if (holdings.beaten() + holdings.tied() < 100) {
      double deals = 1;
      for (int seat = 0; seat < opponents; ++seat)
        deals *= (45.0 - 2 * seat) * (44.0 - 2 * seat) / 2;
      const double expected = share_of_the_deals_not_lost(holdings, opponents) / deals;
      EXPECT_NEAR(exact.share, expected, 1e-12) << opponents;
      EXPECT_EQ(std::lround(exact.share * 100), std::lround(expected * 100)) << expected;
    }
    HintRandom random(20270101u + opponents);
    const Chance sampled = sample_chance(spot, 10000, random);
    // Three standard errors, and at least three deals in 10,000 where none or all were won.
    EXPECT_NEAR(sampled.share, exact.share, 3 * sampled.margin / 1.96 + 3e-4) << opponents;
  }
}

INSTANTIATE_TEST_SUITE_P(Spots, ManyOnTheRiver,
                         ::testing::ValuesIn(std::vector<SpotCase>{
                             STRONG_RIVER, ANOTHER_STRONG_RIVER, WEAK_RIVER, ANOTHER_WEAK_RIVER,
                             MIDDLE_RIVER}),
                         [](const auto& info) { return std::string(info.param.what); });

// On the turn the same count is made for every river card: aces full against five, as
// sampled, and the same as the river's counts averaged over the river cards.
TEST(ManyOnTheTurn, AreTheRiversCountsAveraged) {
  const Spot turn = spot_of("Ah Ad | As 9c Kd Kh", 5);
  const Chance exact = exact_chance_within(turn, 50000000);
  ASSERT_TRUE(exact.exact);
  double rivers = 0;
  int count = 0;
  for (CardCode card = 0; card < CARD_CODES; ++card) {
    if (card == turn.hole[0] || card == turn.hole[1] ||
        std::find(turn.board.begin(), turn.board.begin() + 4, card) != turn.board.begin() + 4)
      continue;
    Spot river = turn;
    river.board[4] = card;
    river.board_count = 5;
    const Chance counted = exact_chance_within(river, 50000000);
    ASSERT_TRUE(counted.exact) << card;
    rivers += counted.share;
    ++count;
  }
  EXPECT_EQ(count, 46);
  EXPECT_NEAR(exact.share, rivers / count, 1e-12);
  HintRandom random(20270102u);
  const Chance sampled = sample_chance(turn, 10000, random);
  EXPECT_NEAR(sampled.share, exact.share, 3 * sampled.margin / 1.96 + 3e-4);
}

// A spot whose count would take more than the budget gives up, spending no more than the
// budget, and the estimate samples it; counted with budget enough, it is the sampled share.
TEST(ManyOnTheRiver, PastTheBudgetAreSampled) {
  const Spot spot = spot_of(CROWDED_RIVER.cards, 7);
  for (const long budget : {50000L, 1200000L, 100000000L}) {
    const Chance given_up = exact_chance_within(spot, budget);
    EXPECT_FALSE(given_up.exact) << budget;
    EXPECT_LE(given_up.work, budget);
    EXPECT_GT(given_up.work, 990) << "the holdings at least";
    EXPECT_EQ(given_up.share, 0);
  }
  HintRandom random(5);
  const Chance estimate = estimate_chance(spot, 2000, 50000, random);
  EXPECT_FALSE(estimate.exact);
  EXPECT_EQ(estimate.samples, 2000);
  EXPECT_GT(estimate.margin, 0);
  EXPECT_FALSE(exact_chance_within(spot_of(STRONG_RIVER.cards, 6), 990).exact)
      << "not even the holdings fit";
  HintRandom unused(5);
  EXPECT_TRUE(estimate_chance(spot_of(STRONG_RIVER.cards, 6), 2000, 50000, unused).exact);
  const Spot six = spot_of(CROWDED_RIVER.cards, 6);
  const Chance counted = exact_chance_within(six, 100000000);
  ASSERT_TRUE(counted.exact);
  HintRandom sampling(7);
  const Chance sampled = sample_chance(six, 10000, sampling);
  EXPECT_NEAR(sampled.share, counted.share, 3 * sampled.margin / 1.96 + 3e-4);
}

// Where the hint counts and where it samples: one to three opponents from the flop, within the
// evaluations the settings allow.
TEST(ExactEvaluations, AreCountedOnlyForOneToThreeOpponentsAfterTheFlop) {
  struct Case {
    const char* cards;
    int opponents;
    long evaluations;
  };
  const std::vector<Case> cases = {
      {"Ah Kh | ", 1, 0},                                 // before the flop: sampled
      {"Ah Kh | Qh 7h 2c", 1, 1081L * 991},               // every turn and river, every holding
      {"Ah Kh | Qh 7h 2c", 2, 1081L * 991},               // the same holdings, paired
      {"Ah Kh | Qh 7h 2c", 3, 1081L * (991 + 990 * 16)},  // and the deals of three counted
      {"Ah Kh | Qh 7h 2c 9d", 2, 46L * 991},              //
      {"Ah Kh | Qh 7h 2c 9d 3s", 1, 991},                 //
      {"Ah Kh | Qh 7h 2c 9d 3s", 3, 991 + 990 * 16},      //
      {"Ah Kh | Qh 7h 2c 9d 3s", 4, 0},                   // four opponents: sampled
  };
  for (const Case& c : cases)
    EXPECT_EQ(exact_evaluations(spot_of(c.cards, c.opponents)), c.evaluations)
        << c.cards << ", " << c.opponents;
}

TEST(Enumeration, ABoardThatPlaysForEverybodySplitsThePotEvenly) {
  // A royal run of spades on the board: every hand is the same straight flush.
  EXPECT_NEAR(Enumeration(spot_of("2c 3d | As Ks Qs Js Ts", 2)).share(), 1.0 / 3, 1e-9);
}

// The estimate counts where the budget allows, samples beyond it with the generator given (the
// same seed, the same estimate), and gives the whole pot when nobody else is in.
TEST(EstimateChance, CountsWithinTheBudgetSamplesBeyondItAndTakesThePotAlone) {
  const Spot flop = spot_of("Ah Kh | Qh 7h 2c", 1);
  HintRandom unused(1);
  const Chance counted = estimate_chance(flop, 500, exact_evaluations(flop), unused);
  EXPECT_TRUE(counted.exact);
  EXPECT_EQ(counted.share, exact_chance(flop).share);
  EXPECT_EQ(unused.next(), HintRandom(1).next()) << "a count draws nothing";

  HintRandom first(spot_seed(flop, 3)), second(spot_seed(flop, 3));
  const Chance sampled = estimate_chance(flop, 500, exact_evaluations(flop) - 1, first);
  EXPECT_FALSE(sampled.exact);
  EXPECT_EQ(sampled.samples, 500);
  EXPECT_EQ(estimate_chance(flop, 500, 0, second).share, sampled.share);
  EXPECT_NE(spot_seed(flop, 4), spot_seed(flop, 3)) << "another hand, other deals";

  HintRandom alone_random(7);
  const Chance alone = estimate_chance(spot_of("2c 7d | ", 0), 500, 0, alone_random);
  EXPECT_TRUE(alone.exact);
  EXPECT_EQ(alone.share, 1);
}

TEST(SpotCategory, NamesTheCardsSoFar) {
  EXPECT_EQ(spot_category(spot_of("9s 9d | ", 1)), ONE_PAIR);
  EXPECT_EQ(spot_category(spot_of("9s Td | ", 1)), HIGH_CARD);
  EXPECT_EQ(spot_category(spot_of("9s Td | 9c 9h 2s", 1)), TRIPS);
  EXPECT_EQ(spot_category(spot_of("2h 5h | 9h Jh Kh As Ad", 1)), FLUSH);
}

}  // namespace
