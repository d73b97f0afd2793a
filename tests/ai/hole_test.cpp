// SPDX-License-Identifier: GPL-3.0-or-later
// The decision before the flop: hand codes, starting-hand groups, starting rows and the steps
// that correct them.
#include <set>

#include "ai_fixture.h"

namespace {

// The starting-hand groups as the rules list them, higher card first.
const std::vector<std::vector<std::string>> GROUP_LISTS = {
    {"AA"},
    {"KK", "QQ", "JJ"},
    {"TT", "AK"},
    {"99", "AQ"},
    {"AJ", "AT", "KQ"},
    {"88", "77", "66", "55", "44", "33", "22", "KJ", "KT", "QJ", "QT", "JT"},
    {"J9", "T9", "98"},
    {"A9", "A8", "A7", "A6", "A5", "A4", "A3", "A2", "Q9", "T8",
     // every other unpaired code whose higher card is 8 or lower
     "87", "86", "85", "84", "83", "82", "76", "75", "74", "73", "72", "65", "64", "63", "62", "54",
     "53", "52", "43", "42", "32"},
    {"K9", "K8", "K7", "K6", "K5", "K4", "K3", "K2", "Q8", "Q7", "Q6", "Q5",
     "Q4", "Q3", "Q2", "J8", "J7", "J6", "J5", "J4", "J3", "J2", "T7", "T6",
     "T5", "T4", "T3", "T2", "97", "96", "95", "94", "93", "92"},
};

// Thirteen ranks give 13 pairs and 78 unpaired codes, so a full set of lists holds 91. A code's
// position in GROUP_LISTS is its group number, which makes the order of the lists part of the
// expectation.
TEST_F(AiTest, EveryHandCodeIsInItsListedGroup) {
  const std::string letters = "AKQJT98765432";  // highest first
  std::set<std::string> listed;
  for (const auto& list : GROUP_LISTS) listed.insert(list.begin(), list.end());
  ASSERT_EQ(listed.size(), 91u) << "the lists must name every code once";

  for (size_t hi = 0; hi < letters.size(); ++hi) {
    // Starting at hi puts the higher card first, the way the lists spell their codes, and takes in
    // the pairs where both letters are the same.
    for (size_t lo = hi; lo < letters.size(); ++lo) {
      const std::string code = {letters[hi], letters[lo]};
      const std::string reversed = {letters[lo], letters[hi]};
      // The -1 stands for a code found in no list. The assertion after the search ends the test
      // there, so hand_group is not compared with a group that does not exist.
      int expected = -1;
      for (size_t g = 0; g < GROUP_LISTS.size(); ++g)
        for (const std::string& member : GROUP_LISTS[g])
          if (member == code) expected = static_cast<int>(g);
      ASSERT_NE(expected, -1) << code << " is in no list";
      EXPECT_EQ(hand_group(code), expected) << code;
      // Suits and order play no part: the reversed code is the same hand.
      EXPECT_EQ(hand_group(reversed), expected) << reversed;
    }
  }
}

// One letter, an unknown rank and three letters all land in group 8, the last of GROUP_LISTS. A
// misspelled code therefore raises no error; it just plays like K2.
TEST_F(AiTest, CodeOutsideTheTableCountsAsTheWeakestGroup) {
  EXPECT_EQ(hand_group("A"), 8);
  EXPECT_EQ(hand_group("A1"), 8);
  EXPECT_EQ(hand_group("AKQ"), 8);
}

// cpp_to_int keeps the order of its arguments and drops the suits: 7h and 7s give "77", while 2s
// before As gives "2A". Putting the high card first is left to the caller, as the next test shows.
TEST_F(AiTest, HandCodeIsTheFirstCardsLetterThenTheSeconds) {
  const auto cards = cards_of("As Kd Tc 7h 2s 7s");
  EXPECT_EQ(cpp_to_int(cards[0], cards[1]), "AK");
  EXPECT_EQ(cpp_to_int(cards[2], cards[3]), "T7");
  EXPECT_EQ(cpp_to_int(cards[3], cards[5]), "77");
  EXPECT_EQ(cpp_to_int(cards[4], cards[0]), "2A");
}

// The code is read from the log, where it stands in the first line together with the grouping
// message, because no line break is written between the two.
TEST_F(AiTest, AnalysisCodesTheSortedHandHighCardFirst) {
  const Player seat = seat_holding("Kd As");  // dealt low first, hole order K then A
  LogCapture log;
  judge_hole(table.log, table.random, AI_PROFILE_ROWS[3], turn_for(seat, 10), true);
  EXPECT_EQ(log.lines().at(0), "Analyzing hand...AK...finished. Give it a group.....finished");
}

// The group's starting row and Mitgehen_bis as the log shows them (riskyness 0 leaves the limit).
struct Start {
  const char* cards;
  // Goes into the profile under test. Groups 5, 6 and 7 switch to their better row at 1, 2 and 3
  // in the cases below.
  int starting_hands;
  const char* group_line;
  // The highest Pot.einsatz the seat goes along with, logged as Mitgehen_bis.
  int limit;
};

// GoogleTest prints a failing parameter through this operator; without it the message would show
// the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Start& s) {
  return out << s.cards << " starting hands " << s.starting_hands;
}

class StartingRow : public AiTest, public ::testing::WithParamInterface<Start> {};

TEST_P(StartingRow, ComesFromTheGroupAndTheProfilesStartingHands) {
  const Start& s = GetParam();
  const AiProfile profile{0, s.starting_hands, true};
  LogCapture log;
  // The temporary seat lives until the end of this statement, so it is still there while
  // judge_hole works on the turn built from it.
  judge_hole(table.log, table.random, profile, turn_for(seat_holding(s.cards), 1), true);
  const auto lines = log.lines();
  ASSERT_GE(lines.size(), 5u) << log.text();
  EXPECT_EQ(lines[3], s.group_line);
  // Two spaces follow the limit, and after them may come the "Too high risk" text. Cutting there
  // leaves the same form for every case, including K2, whose limit 0 is below the Pot.einsatz of
  // 1.
  EXPECT_EQ(lines[4].substr(0, lines[4].find("  ")),
            "Pot.einsatz = 1 | Mitgehen_bis = " + std::to_string(s.limit));
}

// Rows come in pairs around a group's threshold: J9 has limit 40 with 2 starting hands and 20 with
// 1. Values beyond the thresholds change nothing more: -3 acts like 0 for group 5, 9 acts like 3
// for group 7, and group 8 folds even with 9.
INSTANTIATE_TEST_SUITE_P(
    Groups, StartingRow,
    ::testing::ValuesIn(std::vector<Start>{
        {"As Ad", 0, "Group: 0 with chances:   Raise 100 | Call 0 | Fold 0", 100},
        {"Ks Kd", 0, "Group: 1 with chances:   Raise 100 | Call 0 | Fold 0", 100},
        {"As Kd", 0, "Group: 2 with chances:   Raise 80 | Call 20 | Fold 0", 100},
        {"9s 9d", 0, "Group: 3 with chances:   Raise 60 | Call 40 | Fold 0", 100},
        {"Ks Qd", 0, "Group: 4 with chances:   Raise 50 | Call 50 | Fold 0", 100},
        {"2s 2d", 1, "Group: 5 with chances:   Raise 15 | Call 60 | Fold 25", 70},
        {"2s 2d", 0, "Group: 5 with chances:   Raise 0 | Call 25 | Fold 75", 60},
        {"Js Td", -3, "Group: 5 with chances:   Raise 0 | Call 25 | Fold 75", 60},
        {"Js 9d", 2, "Group: 6 with chances:   Raise 0 | Call 50 | Fold 50", 40},
        {"Js 9d", 1, "Group: 6 with chances:   Raise 0 | Call 0 | Fold 100", 20},
        {"7s 2d", 3, "Group: 7 with chances:   Raise 0 | Call 50 | Fold 50", 30},
        {"7s 2d", 2, "Group: 7 with chances:   Raise 0 | Call 0 | Fold 100", 10},
        {"As 9d", 9, "Group: 7 with chances:   Raise 0 | Call 50 | Fold 50", 30},
        {"Ks 2d", 9, "Group: 8 with chances:   Raise 0 | Call 0 | Fold 100", 0},
    }));

class HoleSituation : public AiTest, public ::testing::WithParamInterface<Situation> {};

// A case without a final draw also checks that none is made: the fixture fails on a draw that was
// not planned, and on a planned one left over.
TEST_P(HoleSituation, SettlesTheChancesAndAnswers) {
  check_situation(GetParam(), judge_hole, analyze_hole);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Steps, HoleSituation,
    ::testing::ValuesIn(std::vector<Situation>{
        // Limit 100 + 6; 20 / 1.5 < 106 moves 21 from call to raise.
        settles("AceKingFacingTwenty", "As Kd", profile(0), {59, 41, 0}, "Bet").einsatz(20),
        // Nothing to call makes it 0/100/0, but the limit 0 + 6 is below 20.
        settles("BigBlindKingDeuce", "Ks 2d", profile(0), {0, 0, 100}, "Fold").bet(20).einsatz(20),
        // Profile 1 (R -5) goes along with up to 85.
        settles("AcesAtTheLimit", "As Ad", profile(1), {65, 35, 0}, "Bet").einsatz(85),
        settles("AcesAboveTheLimit", "As Ad", profile(1), {0, 0, 100}, "Fold").einsatz(86),
        settles("KingQueenAboveTheLimitDraws", "Ks Qd", profile(10), {0, 0, 100}, "Fold").einsatz(101).final_draw(99),
        settles("KingQueenAboveTheLimitDrawsEroor", "Ks Qd", profile(10), {0, 0, 100}, "EROOR").einsatz(101).final_draw(100),
        // Two or three players: a draw of 10 up to 4 calls without looking at the cards.
        early("ThreePlayersDrawFour", "7s 2d", profile(3), "Call").players(3).einsatz(20).draws({4}),
        early("TwoPlayersDrawZero", "Ks 2d", profile(3), "Call").players(2).einsatz(100).draws({0}),
        settles("ThreePlayersDrawFive", "7s 2d", profile(3), {0, 0, 100}, "Fold").players(3).einsatz(20).draws({5}),
        settles("FourPlayersNoDraw", "7s 2d", profile(3), {0, 0, 100}, "Fold").players(4).einsatz(20),
        early("AloneCalls", "7s 2d", profile(3), "Call").players(1).einsatz(20),
        // J9: folded by a profile with one starting hand, played by one with two.
        settles("JackNineProfileFour", "Js 9d", profile(4), {0, 0, 100}, "Fold"),
        // Limit 25; raise -35 and call 85 clamp to 0/85/50, the shift makes 0/75/65.
        settles("JackNineProfileOne", "Js 9d", profile(1), {0, 75, 65}, "Call"),
        // No Bet in, with the four ways the chances move.
        settles("NoBetInSmallPairs", "2s 2d", profile(3), {40, 60, 0}, "Call").bet(10),
        settles("NoBetInJackNine", "Js 9d", profile(3), {0, 100, 0}, "Call").bet(10),
        settles("NoBetInTens", "Ts Td", profile(3), {100, 0, 0}, "Bet").bet(10),
        settles("NoBetInSmallPairsBold", "2s 2d", profile(0), {0, 100, 0}, "Call").bet(10),
    }));
// clang-format on

// The log, line by line.

TEST_F(AiTest, HoleLogOfACallableRaise) {
  // Raise drops from 80 to 59 and call grows from 20 to 41, so the sum stays 100. The last line
  // lists call first, so its "41 59 0" is the same result as the raise-first line above it.
  const Player seat = seat_holding("As Kd");
  LogCapture log;
  judge_hole(table.log, table.random, profile(0), turn_for(seat, 20), true);
  EXPECT_EQ(log.text(),
            "Analyzing hand...AK...finished. Give it a group.....finished\n"
            "\n"
            "Cards: AK\n"
            "Group: 2 with chances:   Raise 80 | Call 20 | Fold 0\n"
            "Pot.einsatz = 20 | Mitgehen_bis = 106  \n"
            "New chances after correcting <0 / >100:  Raise 59 | Call 41 | Fold 0\n"
            "Definite Chances ( c,r,f ) : 41 59 0 \n");
}

// The limit is the row's 40 lowered by three times the riskyness of -5, giving 25; a positive
// riskyness is added just once, as in 100 + 6. The shift then takes 10 from call and adds 15 to
// fold, and raise stays at 0 instead of -5. The result sums to 140, so nothing here scales the
// chances back to 100.
TEST_F(AiTest, HoleLogWithTheRiskynessShift) {
  const Player seat = seat_holding("Js 9d");
  LogCapture log;
  judge_hole(table.log, table.random, profile(1), turn_for(seat, 10), true);
  EXPECT_EQ(log.text(),
            "Analyzing hand...J9...finished. Give it a group.....finished\n"
            "\n"
            "Cards: J9\n"
            "Group: 6 with chances:   Raise 0 | Call 50 | Fold 50\n"
            "Pot.einsatz = 10 | Mitgehen_bis = 25  \n"
            "New chances after correcting <0 / >100:  Raise 0 | Call 85 | Fold 50\n"
            " Old Chances ( c,r,f ) : 85 0 50 \n"
            "Definite Chances ( c,r,f ) : 75 0 65 \n");
}

// In both halves the seat's bet equals Pot.einsatz, so there is nothing to call. K2 has limit 0 +
// 6, below 20, and the risk check wins: no "No Bet in" line appears and the log has 7 lines. The
// pair of twos has limit 70 + 6, above 10, so the extra line is written, making 8, and its
// 15/60/25 becomes 0/100/0.
TEST_F(AiTest, HoleLogOfTooHighRiskAndOfNoBetIn) {
  Player seat = seat_holding("Ks 2d");
  seat.bet = 20;
  {
    // The inner scope ends this capture before the second one begins, so each log is counted from
    // its own first line.
    LogCapture log;
    judge_hole(table.log, table.random, profile(0), turn_for(seat, 20), true);
    const auto lines = log.lines();
    // Stops the test on a short log, because indexing the vector past its end is undefined.
    ASSERT_EQ(lines.size(), 7u) << log.text();
    EXPECT_EQ(lines[4], "Pot.einsatz = 20 | Mitgehen_bis = 6  Too high risk - Out of here.");
    EXPECT_EQ(lines[5], "New chances after correcting <0 / >100:  Raise 0 | Call 0 | Fold 100");
    EXPECT_EQ(lines[6], "Definite Chances ( c,r,f ) : 0 0 100 ");
  }
  // The assignment replaces the whole seat, the bet of 20 included, so the bet has to be set
  // again.
  seat = seat_holding("2s 2d");
  seat.bet = 10;
  LogCapture log;
  judge_hole(table.log, table.random, profile(0), turn_for(seat, 10), true);
  const auto lines = log.lines();
  ASSERT_EQ(lines.size(), 8u) << log.text();
  EXPECT_EQ(lines[4], "Pot.einsatz = 10 | Mitgehen_bis = 76  ");
  EXPECT_EQ(lines[5], "No Bet in - Raises chances for call and bet.");
  EXPECT_EQ(lines[6], "New chances after correcting <0 / >100:  Raise 0 | Call 100 | Fold 0");
}

TEST_F(AiTest, HoleLogOfTheSeatAlone) {
  // Has to come before turn_for, which builds the turn from the table as it stands.
  players_left(1);
  LogCapture log;
  EXPECT_EQ(
      analyze_hole(table.log, table.random, profile(3), turn_for(seat_holding("As Kd"), 20), true),
      "Call");
  EXPECT_EQ(log.text(),
            "Analyzing hand...AK...finished. Give it a group.....finished\n"
            "\n"
            "Cards: AK\n"
            "Group: 2 with chances:   Raise 80 | Call 20 | Fold 0\n"
            "\n\n\n\n"
            "-----CALLED BECAUSE NO ONE'S LEFT----\n"
            "\n\n");
}

// One player takes the early call and eight go on to the limit check and fold, so both ways out
// are covered. The flop analysis differs: it keeps its opening lines even without verbose.
TEST_F(AiTest, HoleWritesNothingWithoutVerbose) {
  for (int players : {1, 8}) {
    players_left(players);
    Player seat = seat_holding("Ks 2d");
    seat.bet = 20;
    LogCapture log;
    analyze_hole(table.log, table.random, profile(0), turn_for(seat, 20), false);
    EXPECT_EQ(log.text(), "") << players << " players";
  }
}

}  // namespace
