// SPDX-License-Identifier: GPL-3.0-or-later
// The decisions after the turn and the river: starting chances, the short-handed shift, the
// free check, the riskiness shift and the clamp, and where the two differ.
#include "ai_fixture.h"
#include "eval/eval.h"

namespace {

const AiProfile STEADY{0, 2, true};  // riskyness 0: the starting chances reach the final choice

// GoogleTest ties rows to a class, so each street has its own: the six-card rows run through the
// turn functions and the seven-card rows through the river functions.
class TurnSituation : public AiTest, public ::testing::WithParamInterface<Situation> {};
class RiverSituation : public AiTest, public ::testing::WithParamInterface<Situation> {};

TEST_P(TurnSituation, SettlesTheChancesAndAnswers) {
  check_situation(GetParam(), judge_turn, analyze_turn);
}
TEST_P(RiverSituation, SettlesTheChancesAndAnswers) {
  check_situation(GetParam(), judge_river, analyze_river);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    StartingChances, TurnSituation,
    ::testing::ValuesIn(std::vector<Situation>{
        settles("HighCard", "2s 5c 9h Jd Ks Ah", STEADY, {0, 0, 100}, "Fold"),
        // One pair starts the same wherever it lies.
        settles("PairOnTop", "3s 7c 9h Jd Ah Ad", STEADY, {0, 55, 45}, "Call"),
        settles("PairInTheMiddle", "3s 7c Kh Kd Ah 9c", STEADY, {0, 55, 45}, "Call"),
        settles("PairAtTheBottom", "2s 2c 5h 7d 9s Jc", STEADY, {0, 55, 45}, "Call"),
        settles("TwoPairs", "4s 4c 9h 9d Ah 2c", STEADY, {60, 40, 0}, "Bet"),
        settles("Trips", "4s 4c 4h 9d Ah 2c", STEADY, {70, 30, 0}, "Bet"),
        settles("StraightSuitedHole", "2h 3h 4c 5d 6s Kc", STEADY, {90, 10, 0}, "Bet"),
        settles("StraightOffsuitHole", "2h 3c 4c 5d 6s Kc", STEADY, {30, 60, 10}, "Call"),
        settles("Flush", "2h 5h 9h Jh Kh As", STEADY, {100, 0, 0}, "Bet"),
    }));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Corrections, TurnSituation,
    ::testing::ValuesIn(std::vector<Situation>{
        // No early fold at the turn: the final choice decides, "EROOR" on a draw of 100.
        settles("HighCardDraws", "2s 5c 9h Jd Ks Ah", profile(10), {0, 0, 100}, "Fold").final_draw(99),
        settles("HighCardDrawsEroor", "2s 5c 9h Jd Ks Ah", profile(10), {0, 0, 100}, "EROOR").final_draw(100),
        // Two or three players: 15 from fold to call, no draw; then the riskiness shift.
        settles("ShortTablePair", "3s 7c 9h Jd Ah Ad", profile(0), {2, 74, 24}, "Call").players(3),
        settles("ShortTableHighCard", "2s 5c 9h Jd Ks Ah", profile(0), {0, 0, 100}, "Fold").players(2),
        // Alone with fold 0: no call at once, no short-handed shift, the analysis goes on.
        settles("AloneWithTwoPairs", "4s 4c 9h 9d Ah 2c", profile(0), {62, 44, 0}, "Bet").players(1),
        early("AloneWithAPair", "3s 7c 9h Jd Ah Ad", profile(0), "Call").players(1),
        settles("FreeCheck", "2s 5c 9h Jd Ks Ah", profile(3), {0, 100, 0}, "Call").bet(10),
        // The shift's overflow is clamped.
        settles("BoldFlush", "2h 5h 9h Jh Kh As", profile(6), {100, 0, 0}, "Bet").final_draw(99),
    }));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    StartingChances, RiverSituation,
    ::testing::ValuesIn(std::vector<Situation>{
        // High card reads slots 1 to 4: the ace and king in slots 5 and 6 do not help.
        settles("HighCard", "5s 7c 9h Jd Qc Ks Ah", STEADY, {0, 0, 100}, "Fold"),
        // One pair by slots 2 to 4, as on the flop.
        settles("PairInTheTopSlots", "2s 4c 6h 8d Tc Ah As", STEADY, {0, 55, 45}, "Call"),
        settles("PairInSlotsThreeAndFour", "2s 4c 6h 9d 9c Jh Ks", STEADY, {0, 70, 30}, "Call"),
        settles("PairInSlotsTwoAndThree", "2s 4c 9h 9d Jc Qh Ks", STEADY, {0, 74, 26}, "Call"),
        settles("TwoPairs", "4s 4c 9h 9d Ah 2c 7d", STEADY, {60, 40, 0}, "Bet"),
        settles("Trips", "4s 4c 4h 9d Ah 2c 7d", STEADY, {70, 30, 0}, "Bet"),
        settles("StraightSuitedHole", "2h 3h 4c 5d 6s Kc Kd", STEADY, {100, 0, 0}, "Bet"),
        settles("StraightOffsuitHole", "2h 3c 4c 5d 6s Kc Kd", STEADY, {30, 60, 10}, "Call"),
        settles("FullHouse", "4s 4c 4h 9d 9h 2c 7d", STEADY, {100, 0, 0}, "Bet"),
    }));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Corrections, RiverSituation,
    ::testing::ValuesIn(std::vector<Situation>{
        // 102 / 4 / -6 after the shift, clamped to 100 / 0 / 0.
        settles("SuitedStraightBold", "2h 3h 4c 5d 6s Kc Kd", profile(0), {100, 0, 0}, "Bet"),
        early("AloneWithAPair", "2s 4c 6h 8d Tc Ah As", profile(0), "Call").players(1),
        settles("AloneWithAFlush", "2h 5h 9h Jh Kh As 3c", profile(3), {100, 0, 0}, "Bet").players(1),
        settles("FreeCheck", "5s 7c 9h Jd Qc Ks Ah", profile(3), {0, 100, 0}, "Call").bet(10),
        settles("ShortTablePair", "2s 4c 6h 8d Tc Ah As", profile(0), {2, 74, 24}, "Call").players(3),
    }));
// clang-format on

// The evaluator's own trace for the seat's n cards.
std::string trace_of(const Player& seat, int n) {
  // The capture lives only in this function. The tests call it before they open their own capture,
  // so this extra evaluation stays out of the text they check.
  LogCapture log;
  get_points(Log(), seat.hand.data(), n, true);
  return log.text();
}

TEST_F(AiTest, TurnLogWithVerbose) {
  players_left(3);
  const Player seat = seat_holding("3s 7c 9h Jd Ah Ad");
  const std::string trace = trace_of(seat, 6);
  LogCapture log;
  judge_turn(table.log, table.random, profile(0), turn_for(seat, 10), true);
  EXPECT_EQ(log.text(), "Getting points..." + trace +
                            ".got points. Sort them to type..finished.\n"
                            "\n"
                            "Chances before risky (f,c,r): 30 70 0\n"
                            "handart: 1Chances:  Fold 24 | Call/Check: 74 | Raise: 2\n"
                            "\n");
}

TEST_F(AiTest, RiverLogWritesTheValuesBeforeTheClampAndNoBetIn) {
  Player seat = seat_holding("2h 3h 4c 5d 6s Kc Kd");
  const std::string trace = trace_of(seat, 7);
  {
    LogCapture log;
    judge_river(table.log, table.random, profile(0), turn_for(seat, 10), true);
    EXPECT_EQ(log.text(), "Getting points..." + trace +
                              ".got points. Sort them to handart..finished\n"
                              "\n"
                              "Chances before risky (f,c,r): 0 0 100\n"
                              "handart: 4Chances:  Fold -6 | Call/Check: 4 | Raise: 102\n"
                              "\n");
  }
  seat.bet = 10;
  LogCapture log;
  judge_river(table.log, table.random, profile(0), turn_for(seat, 10), true);
  EXPECT_TRUE(log.contains("finished\n\nNo Bet in - Raises chances for call and bet.\n"))
      << log.text();
}

TEST_F(AiTest, TurnHasNoNoBetInLine) {
  Player seat = seat_holding("2s 5c 9h Jd Ks Ah");
  seat.bet = 10;
  LogCapture log;
  judge_turn(table.log, table.random, profile(3), turn_for(seat, 10), true);
  EXPECT_FALSE(log.contains("No Bet in"));
}

// The same text, blank lines included, that the analysis before the flop writes for a lone seat.
const char* const LONE_BLOCK = "\n\n\n\n-----CALLED BECAUSE NO ONE'S LEFT----\n\n\n";

TEST_F(AiTest, WithoutVerboseTheTurnStillWritesTheLoneSeatBlockAndTheRiverDoesNot) {
  players_left(1);
  const Player six = seat_holding("3s 7c 9h Jd Ah Ad");
  const Player seven = seat_holding("2s 4c 6h 8d Tc Ah As");
  const std::string six_trace = trace_of(six, 6);
  const std::string seven_trace = trace_of(seven, 7);
  {
    LogCapture log;
    EXPECT_EQ(analyze_turn(table.log, table.random, profile(0), turn_for(six, 10), false), "Call");
    EXPECT_EQ(log.text(), six_trace + LONE_BLOCK);
  }
  LogCapture log;
  EXPECT_EQ(analyze_river(table.log, table.random, profile(0), turn_for(seven, 10), false), "Call");
  EXPECT_EQ(log.text(), seven_trace);
}

TEST_F(AiTest, RiverWritesTheLoneSeatBlockWithVerbose) {
  players_left(1);
  const Player seat = seat_holding("2s 4c 6h 8d Tc Ah As");
  const std::string trace = trace_of(seat, 7);
  LogCapture log;
  analyze_river(table.log, table.random, profile(0), turn_for(seat, 10), true);
  EXPECT_EQ(log.text(), "Getting points..." + trace +
                            ".got points. Sort them to handart..finished\n\n" + LONE_BLOCK);
}

}  // namespace
