// SPDX-License-Identifier: GPL-3.0-or-later
// The hint at the human's turn: the spot it reads from a table, its line, the budgets it counts
// exactly within, and that it leaves the table's random numbers alone.
#include "table/hint.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "core_support.h"
#include "eval/eval.h"
#include "table/deal.h"
#include "table/table.h"

namespace {

// A table at the human's turn: the human's hole cards, the board of the round, who is in.
class HintTable : public ::testing::Test {
 protected:
  void SetUp() override {
    build_card_table(table.state.card_table);
    table.rules.seat_count = 5;
    table.state.deck = table.state.card_table;  // position p holds card code p
    table.state.seats[0].hole = {table.state.card_table[30], table.state.card_table[1]};
    table.state.hands_played = 3;
  }
  Table table;
};

TEST_F(HintTable, TheSpotHasTheRoundsBoardAndTheOpponentsStillIn) {
  table.state.seats[2].in_hand = false;
  table.state.seats[6].in_hand = true;  // beyond the table's five seats
  for (int round = 0; round < 4; ++round) {
    table.state.betting_round = round;
    const Spot spot = human_spot(table);
    EXPECT_EQ(spot.hole, (std::array<CardCode, 2>{30, 1}));
    ASSERT_EQ(spot.board_count, BOARD_CARDS_BY_ROUND[round]);
    for (int k = 0; k < spot.board_count; ++k) EXPECT_EQ(spot.board[k], BOARD_POSITIONS[k]);
    EXPECT_EQ(spot.opponents, 3);
  }
}

TEST_F(HintTable, TheHintLeavesTheTablesRandomNumbersAlone) {
  table.state.betting_round = 1;
  Random before = table.random;
  const Hint hint = hint_for(table, 500);
  EXPECT_TRUE(hint.shown);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(table.random.next(), before.next());
}

TEST_F(HintTable, TheSameTurnGivesTheSameHint) {
  table.state.betting_round = 2;
  const Hint first = hint_for(table, 1000);
  EXPECT_EQ(hint_for(table, 1000).chance.share, first.chance.share);
  table.state.hands_played = 4;  // another hand with the same cards samples other deals
  EXPECT_NE(hint_for(table, 1000).chance.share, first.chance.share);
}

TEST_F(HintTable, CountsExactlyWithinTheBudgetAndSamplesBeyondIt) {
  table.state.seats[2].in_hand = table.state.seats[3].in_hand = table.state.seats[4].in_hand =
      false;                      // heads-up
  table.state.betting_round = 1;  // the flop: 1,081 boards of 991 evaluations
  const Hint here = hint_for(table, 1000, EXACT_EVALUATIONS);
  EXPECT_TRUE(here.chance.exact);
  EXPECT_EQ(here.chance.share, exact_chance(human_spot(table)).share);
  const Hint handheld = hint_for(table, 1000, HANDHELD_EXACT_EVALUATIONS);
  EXPECT_FALSE(handheld.chance.exact);
  EXPECT_EQ(handheld.chance.samples, 1000);
  EXPECT_NEAR(handheld.chance.share, here.chance.share, 3 * handheld.chance.margin / 1.96);
  table.state.betting_round = 2;  // the turn fits the handheld's budget
  EXPECT_TRUE(hint_for(table, 1000, HANDHELD_EXACT_EVALUATIONS).chance.exact);
  table.state.seats[2].in_hand = table.state.seats[3].in_hand = true;  // three opponents
  EXPECT_TRUE(hint_for(table, 1000, EXACT_EVALUATIONS).chance.exact);
  EXPECT_FALSE(hint_for(table, 1000, HANDHELD_EXACT_EVALUATIONS).chance.exact);
  table.state.betting_round = 3;  // the river: three opponents fit the handheld's budget too
  EXPECT_TRUE(hint_for(table, 1000, HANDHELD_EXACT_EVALUATIONS).chance.exact);
  table.state.seats[4].in_hand = true;  // four opponents: the desktop counts them too
  const Hint four = hint_for(table, 1000, EXACT_EVALUATIONS);
  EXPECT_TRUE(four.chance.exact);
  EXPECT_EQ(four.chance.share, exact_chance(human_spot(table)).share);
}

// Four to seven opponents on the river: trip aces that only runs beat are counted within each
// processor's budget and show no margin; a hand the board's full house plays for, that every
// holding ties or beats, is sampled on the handheld, and against six or seven on the desktop.
TEST(HintSettings, CountManyOpponentsOnTheRiverWhereFewHoldingsStandApart) {
  const struct {
    int samples;
    long budget;
    int sampled_from;  // the fewest opponents the board's full house is sampled against
  } processors[] = {{HINT_SAMPLES, EXACT_EVALUATIONS, 6},
                    {HANDHELD_HINT_SAMPLES, HANDHELD_EXACT_EVALUATIONS, 4}};
  for (const auto& processor : processors)
    for (int opponents = 4; opponents <= 7; ++opponents) {
      HintRandom random(1);
      Hint hint;
      hint.category = TRIPS;
      hint.chance = estimate_chance(spot_of("Ah Ad | As 9c 5d 2h Kh", opponents), processor.samples,
                                    processor.budget, random);
      EXPECT_TRUE(hint.chance.exact) << opponents;
      EXPECT_EQ(hint_line(hint).find("+-"), std::string::npos) << hint_line(hint);
      if (opponents < processor.sampled_from) continue;
      const Chance sampled = estimate_chance(spot_of("Jc Td | Qh Ah Ac As Qs", opponents),
                                             processor.samples, processor.budget, random);
      EXPECT_FALSE(sampled.exact) << opponents;
      EXPECT_EQ(sampled.samples, processor.samples);
    }
  // An over pair on a board of few draws: many holdings stand either way, yet within the
  // desktop's budget.
  for (int opponents = 4; opponents <= 7; ++opponents) {
    HintRandom random(1);
    EXPECT_TRUE(estimate_chance(spot_of("Qh Qs | 3c 7d Jh 2s 8c", opponents), HINT_SAMPLES,
                                EXACT_EVALUATIONS, random)
                    .exact)
        << opponents;
  }
}

TEST(HintSettings, CountExactlyWithinEachProcessorsTime) {
  EXPECT_GE(EXACT_EVALUATIONS, exact_evaluations(spot_of("Ah Kh | Qh 7h 2c", 2)));
  EXPECT_GE(HANDHELD_EXACT_EVALUATIONS, exact_evaluations(spot_of("Ah Kh | Qh 7h 2c 9d", 2)));
  EXPECT_LT(HANDHELD_EXACT_EVALUATIONS, exact_evaluations(spot_of("Ah Kh | Qh 7h 2c", 1)));
}

TEST_F(HintTable, NamesTheHumansHandSoFar) {
  struct Case {
    int round;
    const char* hole;
    const char* board;
    int category;
  };
  const std::vector<Case> cases = {
      {0, "9s 9d", "", ONE_PAIR},
      {0, "9s Td", "", HIGH_CARD},
      {1, "9s Td", "9c 9h 2s", TRIPS},
      {3, "2h 5h", "9h Jh Kh As Ad", FLUSH},
  };
  for (const Case& c : cases) {
    const std::vector<Card> hole = cards_of(c.hole);
    const std::vector<Card> board = cards_of(c.board);
    table.state.seats[0].hole = {hole[0], hole[1]};
    for (size_t k = 0; k < board.size(); ++k) table.state.deck[BOARD_POSITIONS[k]] = board[k];
    table.state.betting_round = c.round;
    EXPECT_EQ(hint_for(table, 10).category, c.category) << c.hole << " | " << c.board;
  }
}

TEST(HintLine, NamesTheHandAndTheChanceAndTheMarginWhenItIsWide) {
  Hint hint;
  hint.category = TWO_PAIRS;
  hint.chance.share = 0.6349;
  hint.chance.margin = 0.0095;
  EXPECT_EQ(hint_line(hint), "Hint: Two Pairs, 63% to win");
  EXPECT_EQ(hint_chance_text(hint), "63% to win");
  hint.chance.margin = 0.021;
  EXPECT_EQ(hint_line(hint), "Hint: Two Pairs, 63% to win (+-2)");
  EXPECT_EQ(hint_chance_text(hint),
            "63% \xB1"
            "2");
  hint.chance.exact = true;  // counted: no margin, whatever the field holds
  EXPECT_EQ(hint_line(hint), "Hint: Two Pairs, 63% to win");
  EXPECT_EQ(hint_chance_text(hint), "63% to win");
}

TEST(HintSettings, AreOffUnlessSwitchedOn) {
  std::ostringstream log;
  Table table;
  table.log = Log(&log);
  show_hint(table);
  EXPECT_EQ(log.str(), "");
  EXPECT_FALSE(table.hint.shown);
}

}  // namespace
