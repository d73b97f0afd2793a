// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatcher: the analysis chosen by betting round, its log lines and what verbose switches.
#include "ai_fixture.h"

namespace {

class DecideTest : public AiTest {
 protected:
  void SetUp() override {
    AiTest::SetUp();
    // The five lowest of these cards are a flush, so every analysis reaches its final choice.
    seat = seat_holding("2h 3h 5h 7h 9h Kc As");
    seat.name = "Olga";
    seat.profile = 6;
  }
  Player seat;
};

struct Dispatch {
  int round;
  const char* going_line;
  const char* analysis_start;  // what the chosen analysis writes first
  const char* analysis_mark;   // a text only the chosen analysis writes
};

std::ostream& operator<<(std::ostream& out, const Dispatch& d) {
  return out << d.round;
}

class DecideRound : public DecideTest, public ::testing::WithParamInterface<Dispatch> {};

TEST_P(DecideRound, WritesTheProfileAndHandsOverToTheRoundsAnalysis) {
  const Dispatch& d = GetParam();
  plan_draw(100, 0);  // profile 6 does not take the best chance
  LogCapture log;
  decide(table.log, table.random, profile(6), turn_for(seat, 20, d.round), true);
  const auto lines = log.lines();
  ASSERT_GE(lines.size(), 5u) << log.text();
  EXPECT_EQ(lines[0], "Olga using ai 6");
  EXPECT_EQ(lines[1], "Riskyness: 10 Starting Hands: 3 Take best: 0");
  EXPECT_EQ(lines[2], "Round: " + std::to_string(d.round));
  EXPECT_EQ(lines[3], d.going_line);
  EXPECT_EQ(lines[4].rfind(d.analysis_start, 0), 0u) << lines[4];
  EXPECT_TRUE(log.contains(d.analysis_mark)) << log.text();
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, DecideRound,
    ::testing::ValuesIn(std::vector<Dispatch>{
        {0, "Going to analyze_hole(Olga, pot, 1", "Analyzing hand...32...", "Cards: 32"},
        {1, "Going to analyze_flop(Olga, pot, 1", "Reached analyze one", "Type: "},
        {2, "Going to analyze_turn(Olga, pot, 1", "Getting points...", "Sort them to type.."},
        {3, "Going to analyze_river(Olga, pot, 1", "Getting points...", "Sort them to handart.."},
        {4, "False Round, using algorythm analyze_river();", "Getting points...",
         "Sort them to handart.."},
        {-1, "False Round, using algorythm analyze_river();", "Getting points...",
         "Sort them to handart.."},
    }));

TEST_F(DecideTest, WithoutVerboseOnlyTheLineNamingTheAnalysisIsWritten) {
  plan_draw(100, 0);
  LogCapture log;
  decide(table.log, table.random, profile(6), turn_for(seat, 20, 0), false);
  EXPECT_EQ(log.text(), "Going to analyze_hole(Olga, pot, 0\n");
}

TEST_F(DecideTest, WithoutVerboseARoundOutsideTheFourWritesOnlyTheFalseRoundLine) {
  plan_draw(100, 0);
  LogCapture log;
  decide(table.log, table.random, profile(6), turn_for(seat, 20, 7), false);
  const auto lines = log.lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "False Round, using algorythm analyze_river();");
  EXPECT_FALSE(log.contains("using ai"));
  EXPECT_FALSE(log.contains("Getting points..."));
}

TEST_F(DecideTest, ReturnsTheAnalysisWordUnchanged) {
  // With the same draw the hole cards 3 and 2 fold where the flush bets; "EROOR" passes through.
  struct Case {
    int round;
    int w;
    const char* word;
  };
  for (const Case& c :
       {Case{0, 99, "Fold"}, Case{1, 99, "Bet"}, Case{2, 99, "Bet"}, Case{3, 100, "EROOR"}}) {
    plan_draw(100, c.w);
    LogCapture quiet;
    EXPECT_EQ(decide(table.log, table.random, profile(6), turn_for(seat, 20, c.round), false),
              c.word)
        << c.round;
  }
}

}  // namespace
