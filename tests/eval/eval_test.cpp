// SPDX-License-Identifier: GPL-3.0-or-later
// The hand evaluator: category and points of known hands, and the trace it writes.
#include "eval/eval.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core_support.h"
#include "eval/fast_eval.h"

namespace {

// The cards sorted by value the way the seat's hand keeps them (equal values in written order).
std::vector<Card> sorted_hand(const std::string& text) {
  std::vector<Card> hand = cards_of(text);
  std::stable_sort(hand.begin(), hand.end(),
                   [](const Card& a, const Card& b) { return a.value < b.value; });
  return hand;
}

struct Valued {
  const char* cards;
  int category;
  int points;
};

std::ostream& operator<<(std::ostream& out, const Valued& v) {
  return out << v.cards;
}

class EvalTest : public ::testing::Test {
 protected:
  // Evaluates with the trace captured, so the test output stays readable.
  int evaluate(const std::vector<Card>& hand, bool category_mode) {
    LogCapture log;
    return get_points(Log(), hand.data(), static_cast<int>(hand.size()), category_mode);
  }
};

class KnownHand : public EvalTest, public ::testing::WithParamInterface<Valued> {};

TEST_P(KnownHand, GivesItsCategoryAndItsPoints) {
  const std::vector<Card> hand = sorted_hand(GetParam().cards);
  EXPECT_EQ(evaluate(hand, true), GetParam().category);
  EXPECT_EQ(evaluate(hand, false), GetParam().points);
}

TEST_P(KnownHand, AMutedLogGivesTheSameValuesAndWritesNothing) {
  const std::vector<Card> hand = sorted_hand(GetParam().cards);
  const int n = static_cast<int>(hand.size());
  LogCapture log;
  EXPECT_EQ(get_points(Log::muted(), hand.data(), n, true), GetParam().category);
  EXPECT_EQ(get_points(Log::muted(), hand.data(), n, false), GetParam().points);
  EXPECT_EQ(log.text(), "");
}

// The showdown's one evaluation per seat: both values, and the trace of a call for the points
// followed by one for the category, line for line.
TEST_P(KnownHand, BothValuesFromOneEvaluationWithTheTraceOfTwoCalls) {
  const std::vector<Card> hand = sorted_hand(GetParam().cards);
  const int n = static_cast<int>(hand.size());
  std::string two_calls;
  {
    LogCapture log;
    get_points(Log(), hand.data(), n, false);
    get_points(Log(), hand.data(), n, true);
    two_calls = log.text();
  }
  LogCapture log;
  const HandValue value = value_hand(Log(), hand.data(), n);
  EXPECT_EQ(value.category, GetParam().category);
  EXPECT_EQ(value.points, GetParam().points);
  EXPECT_EQ(log.text(), two_calls);
}

TEST_P(KnownHand, TheFastEvaluatorGivesTheSameCategoryAndPoints) {
  // In the order written (the fast evaluator needs no sorting), and written backwards.
  const std::vector<Card> hand = cards_of(GetParam().cards);
  std::vector<CardCode> codes;
  for (const Card& card : hand) codes.push_back(card_code(card));
  const HandValue expected{GetParam().category, GetParam().points};
  const int n = static_cast<int>(codes.size());
  EXPECT_EQ(FastEval::tables().value(codes.data(), n), expected);
  std::reverse(codes.begin(), codes.end());
  EXPECT_EQ(FastEval::tables().value(codes.data(), n), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, KnownHand,
    ::testing::ValuesIn(std::vector<Valued>{
        {"2s 3c 5h 7d 9s Jc Kh", HIGH_CARD, -999880247},
        {"2s 2c 5h 7d 9s Jc Kh", ONE_PAIR, -99880247},
        // Three pairs: the kings and the lowest pair, the fours.
        {"Ks Kc 9h 9d 4s 4c Ah", TWO_PAIRS, 167932177},
        // Two pairs above three fives stay two pairs.
        {"Ks Kc Qh Qd 5s 5c 5h", TWO_PAIRS, 169322103},
        // A pair above four fives is a full house.
        {"Ks Kc 5h 5d 5s 5c 2h", FULL_HOUSE, 1683667137},
        {"7s 7c 7h 5d 5s 2c 9h", FULL_HOUSE, 1675221357},
        {"5s 5c 5h 7d 7s 2c 9h", FULL_HOUSE, 1675221337},
        // Two trips: the upper is the first group, the lower the second.
        {"9s 9c 9h 5d 5s 5c Ah", FULL_HOUSE, 1678073577},
        // The lowest run wins, not the eight-high one.
        {"2s 3c 4h 5d 6s 7c 8h", STRAIGHT, 1304654210},
        {"As 2c 3h 4d 5s 9c Kh", STRAIGHT, 1305317210},
        {"2s 3c 4h 5d 6s 9c Jh", STRAIGHT, 1304974210},
        // A mixed run and five hearts elsewhere.
        {"2s 3h 4h 5d 6h Kh Ah", STRAIGHT_FLUSH, 210000012},
        {"As 2s 3s 4s 5s 9c Kh", STRAIGHT_FLUSH, 210000012},
        // The pair of aces is replaced, but its cards still count as h1 and h2.
        {"2h 5h 9h Jh Kh As Ad", FLUSH, 1413319730},
        {"Ks Kc Kh Kd As Qc Jh", QUADS, 2015400000},
        {"Ks Kc Kh Kd 2s 3c 4h", QUADS, 2015400000},
        {"Ks Kc Kh Kd 2s 2c 4h", QUADS, 2015400000},
        {"Ts Tc Th 2d 3s 4c 6h", TRIPS, 1312888421},
        // Six cards (the turn).
        {"2s 2c 5h 7d 9s Jc", ONE_PAIR, -99902247},
        {"Ts Tc Th 2d 3s 4c", TRIPS, 1312888821},
        // A run replaces the pair inside it.
        {"2s 3c 4h 5d 6s 6c", STRAIGHT, 1304443210},
        // Five cards (the flop): h1 is c[4] and h2 is c[3].
        {"2s 5c 9h Jd Ks", HIGH_CARD, -999879803},
        {"2h 5h 9h Jh Kh", FLUSH, 1412019730},
    }));

TEST_F(EvalTest, TripsOutscoreTheLowestStraightInPointsButRankBelowItByCategory) {
  const auto trips = sorted_hand("Ts Tc Th 2d 3s 4c 6h");
  const auto straight = sorted_hand("2s 3c 4h 5d 6s 7c 8h");
  EXPECT_GT(evaluate(trips, false), evaluate(straight, false));
  EXPECT_LT(evaluate(trips, true), evaluate(straight, true));
}

TEST_F(EvalTest, ReadsOnlyTheFirstNCards) {
  // The slots behind n keep an older hand's cards: an ace there must not make a run or a pair.
  std::vector<Card> hand = sorted_hand("2s 3c 4h 5d 9s");
  const std::vector<Card> stale = cards_of("Ah 9h");
  hand.insert(hand.end(), stale.begin(), stale.end());
  LogCapture log;
  EXPECT_EQ(get_points(Log(), hand.data(), 5, true), HIGH_CARD);
}

// The trace, line by line.

TEST_F(EvalTest, TraceOfARunInPointsMode) {
  const auto hand = sorted_hand("2s 3c 4h 5d 6s 7c 8h");
  LogCapture log;
  get_points(Log(), hand.data(), 7, false);
  EXPECT_EQ(
      log.text(),
      "Reached Get Points\n"
      "Reached Paare suchen\n"
      "Reached Flush suchen\n"
      "Reached Strasse suchen\n"
      "Strasse: 0,1,2,3,4,\n"
      "\n"
      "Reached Punkte berechnend\n"
      "Kicker: 6\n"
      "Returning points, not type\n"
      "Straight found\n"
      "Returning points, not type\n"
      "Nach Hande\n"
      "\n"
      "4\n"
      "Pik Zwei | Kreuz Drei | Herz Vier | Karo Fuenf | Pik Sechs | Kreuz Sieben | Herz Acht\n");
}

TEST_F(EvalTest, TraceOfAPairWithoutRunInCategoryMode) {
  const auto hand = sorted_hand("2s 2c 5h 7d 9s Jc Kh");
  LogCapture log;
  get_points(Log(), hand.data(), 7, true);
  EXPECT_EQ(log.text(),
            "Reached Get Points\n"
            "Reached Paare suchen\n"
            "Reached Flush suchen\n"
            "Reached Strasse suchen\n"
            "Reached Punkte berechnend\n"
            "Kicker: 11\n"
            "Paare found\n"
            "Vor Hande\n"
            "Nach Hande\n"
            "\n"
            "1\n"
            "Pik Zwei | Kreuz Zwei | Herz Fuenf | Karo Sieben | Pik Neun | Kreuz Bube | Herz "
            "Koenig\n");
}

TEST_F(EvalTest, TraceNamesEveryFindingThatHoldsInTheFixedOrder) {
  // A pair inside a run: both findings are written, the run's last; two pairs have no closing.
  struct Case {
    const char* cards;
    std::vector<std::string> findings;  // the lines between "Kicker: " and the empty line
  };
  const std::vector<Case> cases = {
      {"2s 3c 4h 5d 6s 6c Kh",
       {"Returning points, not type", "Paare found", "Returning points, not type", "Vor Hande",
        "Nach Hande", "Straight found", "Returning points, not type", "Nach Hande"}},
      {"Ks Kc 9h 9d 4s 2c Ah",
       {"Returning points, not type", "2 Paare found", "Returning points, not type"}},
      {"2s 3h 4h 5d 6h Kh Ah",
       {"Returning points, not type", "Straight Flush found!", "Returning points, not type",
        "Nach Hande"}},
  };
  for (const Case& c : cases) {
    const auto hand = sorted_hand(c.cards);
    LogCapture log;
    get_points(Log(), hand.data(), 7, false);
    const auto lines = log.lines();
    const auto kicker = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.rfind("Kicker: ", 0) == 0;
    });
    ASSERT_NE(kicker, lines.end()) << c.cards;
    const auto blank = std::find(kicker, lines.end(), "");
    EXPECT_EQ(std::vector<std::string>(kicker + 1, blank), c.findings) << c.cards;
  }
}

TEST_F(EvalTest, AceLowRunIsWrittenWithTheAceLast) {
  const auto hand = sorted_hand("As 2c 3h 4d 5s 9c Kh");
  LogCapture log;
  get_points(Log(), hand.data(), 7, true);
  EXPECT_NE(log.text().find("Reached Strasse suchen\nStrasse: 0,1,2,3,12,\n\nReached Punkte"),
            std::string::npos)
      << log.text();
}

TEST_F(EvalTest, FiveCardLineRepeatsTheTopTwoPositions) {
  const auto hand = sorted_hand("2s 5c 9h Jd Ks");
  LogCapture log;
  get_points(Log(), hand.data(), 5, false);
  const auto lines = log.lines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 3], "");
  EXPECT_EQ(lines[lines.size() - 2], "0");
  EXPECT_EQ(lines.back(),
            "Pik Zwei | Kreuz Fuenf | Herz Neun | Karo Bube | Pik Koenig | Karo Bube | Pik Koenig");
}

}  // namespace
