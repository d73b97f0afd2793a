// The chance to win: sampled against exact enumeration on spots where enumerating is cheap, the
// spot the hint reads from a table, its line, and that it leaves the table's random numbers alone.
#include "table/hint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "core_support.h"
#include "eval/eval.h"
#include "table/deal.h"
#include "table/table.h"

namespace {

std::vector<CardCode> codes_of(const std::string& text) {
  std::vector<CardCode> codes;
  for (const Card& card : cards_of(text)) codes.push_back(card_code(card));
  return codes;
}

// "Ah Kh | Qh 7h 2c" and the number of opponents.
Spot spot_of(const std::string& text, int opponents) {
  const size_t bar = text.find('|');
  const std::vector<CardCode> hole = codes_of(text.substr(0, bar));
  const std::vector<CardCode> board = codes_of(text.substr(bar + 1));
  Spot spot;
  spot.hole = {hole.at(0), hole.at(1)};
  spot.board_count = static_cast<int>(board.size());
  for (size_t k = 0; k < board.size(); ++k) spot.board[k] = board[k];
  spot.opponents = opponents;
  return spot;
}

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
  const Chance sampled = sample_chance(spot, HINT_SAMPLES, random);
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
// ordered two holdings that share no card, one by one.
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
        deals += 1;
        if (first.against < 0 || second.against < 0) continue;
        total += 1.0 / (1 + (first.against == 0) + (second.against == 0));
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

INSTANTIATE_TEST_SUITE_P(Spots, ExactChance,
                         ::testing::ValuesIn(std::vector<SpotCase>{
                             {"HeadsUpFlopFlushDrawAndOvercards", "Ah Kh | Qh 7h 2c", 1},
                             {"HeadsUpFlopLowRunDraw", "2s 3c | 4h 5d Kc", 1},
                             {"HeadsUpTurnAcesUpOnTwoPairedBoard", "As Ad | Kc Kd 5h 5s", 1},
                             {"ThreeHandedTurnStraightFlushDraw", "9h 8h | 7h 6c 2h Kd", 2},
                             {"ThreeHandedTurnSetOnAPairedBoard", "7s 7c | Ks 7d Kh 2c", 2},
                             {"HeadsUpRiverFlushOnTheBoard", "2c 3d | As Ks 9s 4s 7s", 1},
                             {"ThreeHandedRiverStraightOnTheBoardSplits", "Ah 3d | 5c 6s 7h 8d 9c",
                              2},
                             {"ThreeHandedRiverPairOfKings", "Kh 4c | Ks 9d 7s 3h 2c", 2},
                         }),
                         [](const auto& info) { return std::string(info.param.what); });

// Where the hint counts and where it samples: one or two opponents from the flop, within the
// evaluations the settings allow.
TEST(ExactEvaluations, AreCountedOnlyForOneOrTwoOpponentsAfterTheFlop) {
  struct Case {
    const char* cards;
    int opponents;
    long evaluations;
  };
  const std::vector<Case> cases = {
      {"Ah Kh | ", 1, 0},                     // before the flop: sampled
      {"Ah Kh | Qh 7h 2c", 1, 1081L * 991},   // every turn and river, every holding
      {"Ah Kh | Qh 7h 2c", 2, 1081L * 991},   // the same holdings, paired
      {"Ah Kh | Qh 7h 2c", 3, 0},             // three opponents: sampled
      {"Ah Kh | Qh 7h 2c 9d", 2, 46L * 991},  //
      {"Ah Kh | Qh 7h 2c 9d 3s", 1, 991},     //
      {"Ah Kh | Qh 7h 2c 9d 3s", 7, 0},       //
  };
  for (const Case& c : cases)
    EXPECT_EQ(exact_evaluations(spot_of(c.cards, c.opponents)), c.evaluations)
        << c.cards << ", " << c.opponents;
}

TEST(Enumeration, ABoardThatPlaysForEverybodySplitsThePotEvenly) {
  // A royal run of spades on the board: every hand is the same straight flush.
  EXPECT_NEAR(Enumeration(spot_of("2c 3d | As Ks Qs Js Ts", 2)).share(), 1.0 / 3, 1e-9);
}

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
  EXPECT_FALSE(hint_for(table, 1000, EXACT_EVALUATIONS).chance.exact);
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
