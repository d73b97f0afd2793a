// SPDX-License-Identifier: GPL-3.0-or-later
// Game, seating and hand setup.
#include "table/setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "ai/ai.h"
#include "core_support.h"
#include "table/seats.h"
#include "table/table.h"

namespace {

// Checks how a table is made ready at three stages: the next hand, a new game and the seating of
// the players. The tests write values into the table as an earlier hand could have left them, call
// setup_hand, setup_game or seat_players, and read the changed state back. SetUp fills the card
// table first, so setup_hand can be called without setup_game before it. Tests that set no rules
// lean on the defaults of Table: elimination on, eight seats and 500 to start with.
class SetupTest : public ::testing::Test {
 protected:
  void SetUp() override { build_card_table(table.state.card_table); }
  LogCapture log;

  Table table;
};

// ---- blind levels ------------------------------------------------------------------------

struct LevelCase {
  bool elimination;
  int seats_with_money;  // seats 0..n-1 have money, the rest of the eight are broke
  // The four amounts hang together: the big blind equals the small bet, the small blind is half of
  // it and the big bet twice it.
  int small_bet, big_bet, small_blind, big_blind;
};

class BlindLevel : public SetupTest, public ::testing::WithParamInterface<LevelCase> {};

// In elimination mode the level rises as seats go broke: five or more seats with money play 5 and
// 10, four play 10 and 20, three 15 and 30, two 30 and 60. Without elimination it stays at 5 and
// 10.
TEST_P(BlindLevel, FollowsTheSeatsWithMoney) {
  const LevelCase& c = GetParam();
  table.rules.elimination_mode = c.elimination;
  for (int s = 0; s < MAX_SEATS; ++s) {
    table.state.seats[s].money = s < c.seats_with_money ? 500 : 0;
    // Leftovers of the last hand, different from what a reset leaves, so a seat that was reset can
    // be told from one that was passed over.
    table.state.seats[s].last_action = "Fold";
    table.state.seats[s].bet = 40;
    table.state.seats[s].in_hand = false;
  }
  setup_hand(table);
  EXPECT_EQ(table.state.small_bet, c.small_bet);
  EXPECT_EQ(table.state.big_bet, c.big_bet);
  EXPECT_EQ(table.state.small_blind, c.small_blind);
  EXPECT_EQ(table.state.big_blind, c.big_blind);
  for (int s = 0; s < MAX_SEATS; ++s) {
    // Without elimination a seat with no money is dealt in like the others, so all eight count as
    // reset.
    const bool reset = !c.elimination || s < c.seats_with_money;
    EXPECT_EQ(table.state.seats[s].in_hand, reset) << "seat " << s;
    if (!reset) {
      EXPECT_EQ(table.state.seats[s].last_action, "Fold") << "a broke seat keeps what it showed";
      EXPECT_EQ(table.state.seats[s].bet, 40);
    }
  }
}

// Eight and five seats share a level, which puts the first step between five and four. The two
// rows without elimination would give 30 and 15 as small blinds if the money counted.
const LevelCase LEVEL_CASES[] = {
    {true, 8, 10, 20, 5, 10},  {true, 5, 10, 20, 5, 10},   {true, 4, 20, 40, 10, 20},
    {true, 3, 30, 60, 15, 30}, {true, 2, 60, 120, 30, 60}, {false, 2, 10, 20, 5, 10},
    {false, 3, 10, 20, 5, 10},
};
INSTANTIATE_TEST_SUITE_P(Levels, BlindLevel, ::testing::ValuesIn(LEVEL_CASES));

// ---- dealer and blind seats --------------------------------------------------------------

struct MoveCase {
  const char* what;
  bool elimination;
  int seat_count;
  int dealer, small, big;    // before the setup
  std::vector<int> broke;    // money 0 (in elimination mode: not reset)
  // Kept apart from broke because the dealer button goes by in_hand as the last hand left it: a
  // seat that lost its last money in that hand still has in_hand set and may get the button.
  std::vector<int> sat_out;  // in_hand already clear from the last hand
  int new_dealer, new_small, new_big;
};

class SeatMoves : public SetupTest, public ::testing::WithParamInterface<MoveCase> {};

// With elimination the dealer and both blinds move on from their own old seats. For a broke seat 4
// and blinds at 3 and 4, the small blind skips 4 and lands on 5; the big blind also reaches 5,
// finds it taken and goes to 6. Without elimination the blinds are counted from the new dealer,
// whatever seats they had: dealer 6 becomes 7, the blinds 0 and 1.
TEST_P(SeatMoves, DealerAndBlindsMoveOn) {
  const MoveCase& c = GetParam();
  table.rules.elimination_mode = c.elimination;
  table.rules.seat_count = c.seat_count;
  table.state.dealer_seat = c.dealer;
  table.state.small_blind_seat = c.small;
  table.state.big_blind_seat = c.big;
  for (int s = 0; s < MAX_SEATS; ++s) table.state.seats[s].money = 500;
  for (int s : c.broke) table.state.seats[s].money = 0;
  // Must come before setup_hand, which sets in_hand again for the seats it deals in.
  for (int s : c.sat_out) table.state.seats[s].in_hand = false;
  setup_hand(table);
  EXPECT_EQ(table.state.dealer_seat, c.new_dealer);
  EXPECT_EQ(table.state.small_blind_seat, c.new_small);
  EXPECT_EQ(table.state.big_blind_seat, c.new_big);
}

// clang-format off
const MoveCase MOVE_CASES[] = {
    {"wrap with three seats", false, 3, 2, 0, 1, {}, {}, 0, 1, 2},
    {"blinds follow the dealer", false, 8, 6, 0, 0, {}, {}, 7, 0, 1},
    {"broke seats still play without elimination", false, 4, 0, 1, 2, {1, 2}, {}, 1, 2, 3},
    {"plain move", true, 8, 0, 1, 2, {}, {}, 1, 2, 3},
    {"dealer skips a seat out of the hand", true, 8, 0, 1, 2, {1}, {1}, 2, 2, 3},
    {"a seat broke in the last hand may deal", true, 8, 0, 1, 2, {1}, {}, 1, 2, 3},
    {"blinds skip broke seats", true, 8, 2, 3, 4, {5, 6}, {5, 6}, 3, 4, 7},
    {"broke big blind: the big blind moves past the small blind", true, 8, 2, 3, 4, {4}, {4}, 3, 5, 6},
    {"wrap past the end", true, 5, 4, 4, 0, {0}, {0}, 1, 1, 2},
    {"blinds already on one seat part again", true, 8, 2, 5, 5, {}, {}, 3, 6, 7},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Moves, SeatMoves, ::testing::ValuesIn(MOVE_CASES),
                         [](const auto& info) { return case_name(info.param.what); });

// Same move as the broke big blind row above, followed through to the money: seven seats still
// have some, so the blinds are 5 and 10.
TEST_F(SetupTest, BrokeBigBlindStillLeavesTwoSeatsPosting) {
  table.state.small_blind_seat = 3;
  table.state.big_blind_seat = 4;
  for (int s = 0; s < MAX_SEATS; ++s) table.state.seats[s].money = 500;
  table.state.seats[4].money = 0;
  table.state.seats[4].in_hand = false;
  setup_hand(table);
  // Asserted, not expected, since the checks below are written for seats 5 and 6 and would mean
  // nothing if others had posted.
  ASSERT_EQ(table.state.small_blind_seat, 5);
  ASSERT_EQ(table.state.big_blind_seat, 6);
  EXPECT_EQ(table.state.seats[5].money, 500 - 5);
  EXPECT_EQ(table.state.seats[5].bet, 5);
  EXPECT_EQ(table.state.seats[6].money, 500 - 10);
  EXPECT_EQ(table.state.seats[6].bet, 10);
  // The level to match starts at the big blind, not at the sum of both blinds.
  EXPECT_EQ(table.state.pot.einsatz, 10);
  EXPECT_EQ(table.state.pot.total, table.state.seats[5].bet + table.state.seats[6].bet);
}

TEST_F(SetupTest, PostsTheBlindsIntoAFreshPot) {
  table.rules.seat_count = 4;  // four seats with money: blinds 10 and 20
  for (int s = 0; s < MAX_SEATS; ++s) {
    table.state.seats[s].money = 100;
    table.state.seats[s].bet = 30;
    table.state.seats[s].cardcount = 7;
  }
  table.state.seats[2].money = 15;  // less than the big blind: paid in full all the same
  // Total and bet level of an old pot. Both must be gone, or the 30 posted below would come out as
  // 330.
  table.state.pot = {300, 60};
  setup_hand(table);
  ASSERT_EQ(table.state.small_blind_seat, 2);
  ASSERT_EQ(table.state.big_blind_seat, 3);
  // Seat 2 posts the small blind, 15 - 10 = 5; seat 3 posts the big blind, 100 - 20 = 80.
  EXPECT_EQ(table.state.seats[2].money, 5);
  EXPECT_EQ(table.state.seats[3].money, 80);
  EXPECT_EQ(table.state.seats[2].bet, 10);
  EXPECT_EQ(table.state.seats[3].bet, 20);
  // Seats 0 and 1 post nothing, so the old bet of 30 has to be cleared to zero.
  EXPECT_EQ(table.state.seats[0].bet, 0);
  EXPECT_EQ(table.state.seats[1].bet, 0);
  EXPECT_EQ(table.state.seats[0].cardcount, 0);
  EXPECT_EQ(table.state.seats[0].last_action, "");
  EXPECT_EQ(table.state.pot.total, 30);
  EXPECT_EQ(table.state.pot.einsatz, 20);

  table.rules.elimination_mode =
      false;  // blinds 5 and 10 whatever the money; seat 3 and seat 0 post
  // A second hand on the same table: the dealer goes from 1 to 2, the small blind to 3, and the
  // big blind wraps round the four seats to 0. The pot holds 5 + 10 and nothing of the 30 before.
  setup_hand(table);
  ASSERT_EQ(table.state.dealer_seat, 2);
  EXPECT_EQ(table.state.seats[3].money, 80 - 5);
  EXPECT_EQ(table.state.seats[0].money, 100 - 10);
  EXPECT_EQ(table.state.pot.total, 15);
}

TEST_F(SetupTest, LogsItsFourLines) {
  for (auto& seat : table.state.seats) seat.money = 500;
  setup_hand(table);
  // The whole list is compared, so an extra line, another order or another spelling fails.
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "New Round", "Deck Built", "Pot emptied",
                             "All players cardcount and poitns set_back and made all in."}));
}

// Unlike setup_hand, a new game does not move on from the old seats: it puts the button at 0 and
// the blinds at 1 and 2.
TEST_F(SetupTest, NewGameStartsTheDealerAndBlindsAfresh) {
  table.state.dealer_seat = 4;  // where a finished game left them, blinds merged
  table.state.small_blind_seat = table.state.big_blind_seat = 6;
  setup_game(table);
  EXPECT_EQ(table.state.dealer_seat, 0);
  EXPECT_EQ(table.state.small_blind_seat, 1);
  EXPECT_EQ(table.state.big_blind_seat, 2);
}

TEST_F(SetupTest, NewGameGivesTheSeatsInPlayTheirStartMoney) {
  table.rules.seat_count = 5;
  table.state.hands_played = 12;
  // A value no start money gives, so seats 5 to 7, which are not in play, show that they were left
  // alone.
  for (auto& seat : table.state.seats) seat.money = -3;
  // Empties what SetUp built; the card name checked below can then come only from setup_game.
  table.state.card_table = {};
  setup_game(table);
  EXPECT_EQ(table.state.hands_played, 0);
  for (int s = 0; s < MAX_SEATS; ++s) EXPECT_EQ(table.state.seats[s].money, s < 5 ? 500 : -3) << s;
  EXPECT_EQ(table.state.card_table[38].name, "Ass");
}

// ---- seating -----------------------------------------------------------------------------

TEST(NameLists, HaveTheRequiredShape) {
  std::set<std::string> distinct;
  bool spaced = false, hyphened = false;
  for (const char* name : NAME_POOL) {
    const std::string n = name;
    EXPECT_GE(n.size(), 3u) << n;
    EXPECT_LE(n.size(), 7u) << n;
    // The cast matters: isalpha is undefined for a negative char.
    for (char ch : n)
      EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(ch)) || ch == ' ' || ch == '-') << n;
    spaced |= n.find(' ') != std::string::npos;
    hyphened |= n.find('-') != std::string::npos;
    distinct.insert(n);
  }
  EXPECT_TRUE(spaced);
  EXPECT_TRUE(hyphened);
  // One name stands at both 3 and 38, so drawing two different indices does not guarantee two
  // different names.
  EXPECT_EQ(distinct.size(), 42u) << "exactly one name repeats";
  EXPECT_STREQ(NAME_POOL[3], NAME_POOL[38]);

  // Compares the text with strcmp; == on two const char pointers would compare addresses.
  const auto in_pool = [](const char* name) {
    return std::any_of(NAME_POOL.begin(), NAME_POOL.end(),
                       [&](const char* p) { return std::strcmp(p, name) == 0; });
  };
  // The line-up has no entry for the human at seat 0, hence seat - 1.
  for (int seat = 1; seat <= 7; ++seat) {
    const std::string n = FIXED_LINEUP[seat - 1];
    EXPECT_GE(n.size(), 2u) << n;
    EXPECT_LE(n.size(), 5u) << n;
    EXPECT_EQ(in_pool(FIXED_LINEUP[seat - 1]), seat == 1 || seat == 3 || seat == 5) << n;
  }
}

class Seating : public SetupTest {
 protected:
  // Seats the players with the generator at `seed` and returns names and profiles.
  std::vector<std::string> seat_with_seed(unsigned seed, std::vector<int>* profiles) {
    // Reseeding on each call makes the draws depend on the seed alone, though the tests seat the
    // same table again and again.
    table.random.reseed(seed);
    seat_players(table);
    std::vector<std::string> names;
    for (const auto& seat : table.state.seats) names.push_back(seat.name);
    if (profiles) {
      // Emptied first so that the index stays the seat number when the caller passes the same
      // vector again.
      profiles->clear();
      for (const auto& seat : table.state.seats) profiles->push_back(seat.profile);
    }
    return names;
  }
};

TEST_F(Seating, DrawsSevenDistinctPoolNamesAndProfiles) {
  // Elimination mode would replace the drawn names by the fixed line-up.
  table.rules.elimination_mode = false;
  for (unsigned seed = 1; seed <= 50; ++seed) {
    std::vector<int> profiles;
    const auto names = seat_with_seed(seed, &profiles);
    EXPECT_EQ(names[0], "You");
    std::set<std::string> opponents(names.begin() + 1, names.end());
    // Seven distinct indices; only the repeated pool name can seat two namesakes.
    EXPECT_GE(opponents.size(), 6u);
    for (int s = 0; s < MAX_SEATS; ++s) {
      EXPECT_EQ(table.state.seats[s].is_ai, s != 0);
      EXPECT_EQ(table.state.seats[s].money, 500);
      EXPECT_GE(profiles[s], 0);
      EXPECT_LE(profiles[s], 10);
    }
  }
  EXPECT_EQ(table.state.name_pool[38], "Dex");
}

TEST_F(Seating, NeverGivesTwoSeatsTheSameIndex) {
  // Seat 3 draws seat 1's index, then seat 2's: it must draw again until the index is new.
  static const int indices[] = {0, 1, 0, 1, 2, 0, 3, 4, 5, 6};
  // Static, because the lambda captures nothing; it is set back to 0 below, as a static outlives
  // one run of the test.
  static size_t calls;
  calls = 0;
  table.random.script = [] {
    const int index = calls < std::size(indices) ? indices[calls] : 0;
    ++calls;
    // Turns an index into a raw draw that scales back to it. For index 2 the step begins at
    // 102261126.05; cut to an int that would be 102261126, just below the step and so index 1. The
    // added 1 gives 102261127, inside it.
    return static_cast<int>(index * (2147483647.0 / 42) + 1);
  };
  table.rules.elimination_mode = false;
  seat_players(table);
  std::set<std::string> names;
  for (int s = 1; s < MAX_SEATS; ++s) names.insert(table.state.seats[s].name);
  EXPECT_EQ(names.size(), 7u);
  // The draws 0, 1, (0, 1) 2, (0) 3, 4, 5, 6, with the repeats in brackets thrown away, leave
  // index s - 1 for seat s.
  for (int s = 1; s < MAX_SEATS; ++s) EXPECT_EQ(table.state.seats[s].name, NAME_POOL[s - 1]) << s;
}

// One seed is seated in both modes. Seats 1, 5, 6 and 7 get set profiles, while seats 0, 2, 3 and
// 4 must match the drawn ones; they would shift if elimination mode skipped the draws it does not
// use.
TEST_F(Seating, EliminationSeatsTheFixedLineUpWithTheSameRandomDraws) {
  std::vector<int> drawn, fixed;
  table.rules.elimination_mode = false;
  seat_with_seed(7, &drawn);
  table.rules.elimination_mode = true;
  const auto names = seat_with_seed(7, &fixed);
  for (int s = 1; s < MAX_SEATS; ++s) EXPECT_EQ(names[s], FIXED_LINEUP[s - 1]);
  EXPECT_EQ(fixed[1], 10);
  EXPECT_EQ(fixed[5], 3);
  EXPECT_EQ(fixed[6], 5);
  EXPECT_EQ(fixed[7], 2);
  for (int s : {0, 2, 3, 4}) EXPECT_EQ(fixed[s], drawn[s]) << "seat " << s;
  EXPECT_EQ(seat_with_seed(99, nullptr), names) << "the same names every game";
}

}  // namespace
