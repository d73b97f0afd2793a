// SPDX-License-Identifier: GPL-3.0-or-later
// The decision after the flop: starting chances by category and by the cards, the short table,
// the free check and the riskiness shift, with no clamp.
#include "ai_fixture.h"
#include "eval/eval.h"

namespace {

const AiProfile STEADY{0, 2, true};  // riskyness 0: the starting chances reach the final choice

class FlopSituation : public AiTest, public ::testing::WithParamInterface<Situation> {};

TEST_P(FlopSituation, SettlesTheChancesAndAnswers) {
  check_situation(GetParam(), judge_flop, analyze_flop);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    StartingChances, FlopSituation,
    ::testing::ValuesIn(std::vector<Situation>{
        // High card plays only with at least J, T, T, 8 in slots 4 down to 1.
        settles("AceKingQueenJackNine", "Ah Kd Qc Js 9h", STEADY, {0, 48, 52}, "Fold"),
        settles("EightInSlotOne", "2s 8c Th Jd Ks", STEADY, {0, 43, 57}, "Fold"),
        early("NineInSlotTwo", "2s 8c 9h Jd Ks", STEADY, "Fold"),
        early("SevenInSlotOne", "Ah Kd Qc 7s 2h", STEADY, "Fold"),
        // One pair by where it sits.
        settles("KingsUnderAnAce", "3s 7c Kh Kd Ah", STEADY, {0, 82, 18}, "Call"),
        settles("AcesOnTop", "3s 7c 9h Ad Ah", STEADY, {0, 70, 30}, "Call"),
        settles("FoursAtTheBottom", "4s 4c 9h Jd Ah", STEADY, {0, 55, 45}, "Call"),
        settles("SevensInSlotsOneAndTwo", "2s 7c 7h Jd Ah", STEADY, {0, 55, 45}, "Call"),
        settles("TwoPairs", "4s 4c 9h 9d Ah", STEADY, {70, 30, 0}, "Bet"),
        settles("Trips", "4s 4c 4h 9d Ah", STEADY, {80, 20, 0}, "Bet"),
        // A straight is played hard with suited hole cards.
        settles("StraightSuitedHole", "2h 3h 4c 5d 6s", STEADY, {90, 10, 0}, "Bet"),
        settles("StraightOffsuitHole", "2h 3c 4c 5d 6s", STEADY, {30, 60, 10}, "Call"),
        settles("Flush", "2h 5h 9h Jh Kh", STEADY, {100, 0, 0}, "Bet"),
        settles("FullHouse", "4s 4c 4h 9d 9h", STEADY, {100, 0, 0}, "Bet"),
        settles("StraightFlush", "2h 3h 4h 5h 6h", STEADY, {100, 0, 0}, "Bet"),
    }));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Corrections, FlopSituation,
    ::testing::ValuesIn(std::vector<Situation>{
        // Nothing to call: the fold chance moves to call, even for a hopeless hand.
        settles("FreeCheckWithNothing", "Ah Kd Qc 7s 2h", profile(3), {0, 100, 0}, "Call").bet(10),
        // The riskiness shift is not clamped: a negative raise never gives "Bet".
        settles("BoldPair", "4s 4c 9h Jd Ah", profile(6), {10, 75, 15}, "Bet").final_draw(9),
        settles("BoldPairCalls", "4s 4c 9h Jd Ah", profile(6), {10, 75, 15}, "Call").final_draw(84),
        settles("TimidPair", "4s 4c 9h Jd Ah", profile(1), {-5, 45, 60}, "Fold"),
        settles("TimidPairNoBet", "4s 4c 9h Jd Ah", profile(1), {-5, 90, 15}, "Call").bet(10),
        // Two or three players: half the draws call before anything else is looked at.
        early("ThreePlayersDrawFour", "Ah Kd Qc 7s 2h", profile(3), "Call").players(3).draws({4}),
        early("TwoPlayersDrawFive", "Ah Kd Qc 7s 2h", profile(3), "Fold").players(2).draws({5}),
        settles("ThreePlayersDrawNine", "4s 4c 9h Jd Ah", profile(0), {2, 59, 39}, "Call").players(3).draws({9}),
        early("AloneCalls", "Ah Kd Qc 7s 2h", profile(3), "Call").players(1),
    }));
// clang-format on

TEST_F(AiTest, SuitedStraightBetsForEveryTakeBestProfile) {
  const Player seat = seat_holding("2h 3h 4c 5d 6s");
  for (int row = 0; row < 12; ++row) {
    if (!profile(row).take_best) continue;
    LogCapture quiet;
    EXPECT_EQ(analyze_flop(table.log, table.random, profile(row), turn_for(seat, 10), false), "Bet")
        << "profile " << row;
  }
}

// The evaluator's own trace for these five cards.
std::string trace_of(const Player& seat) {
  LogCapture log;
  get_points(Log(), seat.hand.data(), 5, true);
  return log.text();
}

const char* const OPENING =
    "Reached analyze one\n"
    "Initialyzed type variable\n"
    "Initialyzed variables for checking and folding.\n"
    "Initialyzed variables for c_c_temp and c_f_temp.\n";

TEST_F(AiTest, FlopLogWithoutVerboseKeepsItsOpeningLines) {
  const Player seat = seat_holding("4s 4c 9h Jd Ah");
  const std::string trace = trace_of(seat);
  LogCapture log;
  analyze_flop(table.log, table.random, profile(1), turn_for(seat, 10), false);
  EXPECT_EQ(log.text(), OPENING + trace + ".got points. Sort them to type..");
}

TEST_F(AiTest, FlopLogWithVerbose) {
  const Player seat = seat_holding("4s 4c 9h Jd Ah");
  const std::string trace = trace_of(seat);
  LogCapture log;
  judge_flop(table.log, table.random, profile(6), turn_for(seat, 10), true);
  EXPECT_EQ(log.text(), OPENING + trace +
                            ".got points. Sort them to type....finished  1\n"
                            "\n"
                            "Chances before risky (f,c,r): 45 55 0\n"
                            "Type: 1Chances:  Fold 15 | Call/Check: 75 | Raise: 10\n"
                            "\n");
}

TEST_F(AiTest, FlopLogOfTheSeatAlone) {
  players_left(1);
  const Player seat = seat_holding("4s 4c 9h Jd Ah");
  const std::string trace = trace_of(seat);
  LogCapture log;
  judge_flop(table.log, table.random, profile(6), turn_for(seat, 10), true);
  EXPECT_EQ(log.text(), OPENING + trace +
                            ".got points. Sort them to type....finished  1\n"
                            "\n"
                            "\n\n\n\n"
                            "-----CALLED BECAUSE NO ONE'S LEFT----\n"
                            "\n\n");
}

}  // namespace
