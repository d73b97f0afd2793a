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

INSTANTIATE_TEST_SUITE_P(
    StartingChances, FlopSituation,
    ::testing::ValuesIn(std::vector<Situation>{
        // High card plays only with at least J, T, T, 8 in slots 4 down to 1.
        {"AceKingQueenJackNine",
         "Ah Kd Qc Js 9h",
         STEADY,
         8,
         0,
         10,
         {},
         "",
         {0, 48, 52},
         -1,
         "Fold"},
        {"EightInSlotOne", "2s 8c Th Jd Ks", STEADY, 8, 0, 10, {}, "", {0, 43, 57}, -1, "Fold"},
        {"NineInSlotTwo", "2s 8c 9h Jd Ks", STEADY, 8, 0, 10, {}, "Fold", {}, -1, "Fold"},
        {"SevenInSlotOne", "Ah Kd Qc 7s 2h", STEADY, 8, 0, 10, {}, "Fold", {}, -1, "Fold"},
        // One pair by where it sits.
        {"KingsUnderAnAce", "3s 7c Kh Kd Ah", STEADY, 8, 0, 10, {}, "", {0, 82, 18}, -1, "Call"},
        {"AcesOnTop", "3s 7c 9h Ad Ah", STEADY, 8, 0, 10, {}, "", {0, 70, 30}, -1, "Call"},
        {"FoursAtTheBottom", "4s 4c 9h Jd Ah", STEADY, 8, 0, 10, {}, "", {0, 55, 45}, -1, "Call"},
        {"SevensInSlotsOneAndTwo",
         "2s 7c 7h Jd Ah",
         STEADY,
         8,
         0,
         10,
         {},
         "",
         {0, 55, 45},
         -1,
         "Call"},
        {"TwoPairs", "4s 4c 9h 9d Ah", STEADY, 8, 0, 10, {}, "", {70, 30, 0}, -1, "Bet"},
        {"Trips", "4s 4c 4h 9d Ah", STEADY, 8, 0, 10, {}, "", {80, 20, 0}, -1, "Bet"},
        // A straight is played hard with suited hole cards.
        {"StraightSuitedHole", "2h 3h 4c 5d 6s", STEADY, 8, 0, 10, {}, "", {90, 10, 0}, -1, "Bet"},
        {"StraightOffsuitHole",
         "2h 3c 4c 5d 6s",
         STEADY,
         8,
         0,
         10,
         {},
         "",
         {30, 60, 10},
         -1,
         "Call"},
        {"Flush", "2h 5h 9h Jh Kh", STEADY, 8, 0, 10, {}, "", {100, 0, 0}, -1, "Bet"},
        {"FullHouse", "4s 4c 4h 9d 9h", STEADY, 8, 0, 10, {}, "", {100, 0, 0}, -1, "Bet"},
        {"StraightFlush", "2h 3h 4h 5h 6h", STEADY, 8, 0, 10, {}, "", {100, 0, 0}, -1, "Bet"},
    }));

INSTANTIATE_TEST_SUITE_P(
    Corrections, FlopSituation,
    ::testing::ValuesIn(std::vector<Situation>{
        // Nothing to call: the fold chance moves to call, even for a hopeless hand.
        {"FreeCheckWithNothing",
         "Ah Kd Qc 7s 2h",
         profile(3),
         8,
         10,
         10,
         {},
         "",
         {0, 100, 0},
         -1,
         "Call"},
        // The riskiness shift is not clamped: a negative raise never gives "Bet".
        {"BoldPair", "4s 4c 9h Jd Ah", profile(6), 8, 0, 10, {}, "", {10, 75, 15}, 9, "Bet"},
        {"BoldPairCalls", "4s 4c 9h Jd Ah", profile(6), 8, 0, 10, {}, "", {10, 75, 15}, 84, "Call"},
        {"TimidPair", "4s 4c 9h Jd Ah", profile(1), 8, 0, 10, {}, "", {-5, 45, 60}, -1, "Fold"},
        {"TimidPairNoBet",
         "4s 4c 9h Jd Ah",
         profile(1),
         8,
         10,
         10,
         {},
         "",
         {-5, 90, 15},
         -1,
         "Call"},
        // Two or three players: half the draws call before anything else is looked at.
        {"ThreePlayersDrawFour",
         "Ah Kd Qc 7s 2h",
         profile(3),
         3,
         0,
         10,
         {4},
         "Call",
         {},
         -1,
         "Call"},
        {"TwoPlayersDrawFive", "Ah Kd Qc 7s 2h", profile(3), 2, 0, 10, {5}, "Fold", {}, -1, "Fold"},
        {"ThreePlayersDrawNine",
         "4s 4c 9h Jd Ah",
         profile(0),
         3,
         0,
         10,
         {9},
         "",
         {2, 59, 39},
         -1,
         "Call"},
        {"AloneCalls", "Ah Kd Qc 7s 2h", profile(3), 1, 0, 10, {}, "Call", {}, -1, "Call"},
    }));

TEST_F(AiTest, SuitedStraightBetsForEveryTakeBestProfile) {
  const Player seat = seat_holding("2h 3h 4c 5d 6s");
  for (int row = 0; row < 12; ++row) {
    if (!profile(row).take_best) continue;
    LogCapture quiet;
    EXPECT_EQ(analyze_flop(table, table.random, profile(row), seat, 10, false), "Bet")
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
  analyze_flop(table, table.random, profile(1), seat, 10, false);
  EXPECT_EQ(log.text(), OPENING + trace + ".got points. Sort them to type..");
}

TEST_F(AiTest, FlopLogWithVerbose) {
  const Player seat = seat_holding("4s 4c 9h Jd Ah");
  const std::string trace = trace_of(seat);
  LogCapture log;
  judge_flop(table, table.random, profile(6), seat, 10, true);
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
  judge_flop(table, table.random, profile(6), seat, 10, true);
  EXPECT_EQ(log.text(), OPENING + trace +
                            ".got points. Sort them to type....finished  1\n"
                            "\n"
                            "\n\n\n\n"
                            "-----CALLED BECAUSE NO ONE'S LEFT----\n"
                            "\n\n");
}

}  // namespace
