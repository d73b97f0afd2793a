// SPDX-License-Identifier: GPL-3.0-or-later
// The hand driver: betting rounds, passes over the seats, early ends.
#include "table/hand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core_support.h"
#include "table/deal.h"
#include "table/human.h"
#include "table/seats.h"
#include "table/setup.h"
#include "table/table.h"
#include "table/view.h"

namespace {

// Every seat answers from the script (no computer seat), so a test decides each action.
class HandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    build_card_table(table.state.card_table);
    for (int s = 0; s < MAX_SEATS; ++s) {
      table.state.seats[s].name = "S" + std::to_string(s);
      table.state.seats[s].money = 500;
      table.state.seats[s].is_ai = false;
    }
  }

  // Sets a hand up with the dealer moving on to `dealer`.
  void set_up_hand(int dealer) {
    // Each seat moves on by one: the blinds land on the two seats after the dealer.
    table.state.dealer_seat = dealer == 0 ? table.rules.seat_count - 1 : dealer - 1;
    table.state.small_blind_seat = dealer;
    table.state.big_blind_seat = dealer == table.rules.seat_count - 1 ? 0 : dealer + 1;
    setup_hand(table);
    ASSERT_EQ(table.state.dealer_seat, dealer);
    ASSERT_EQ(table.state.small_blind_seat, (dealer + 1) % table.rules.seat_count);
  }

  // Plays the hand with these letters typed, one per turn; returns the driver's log lines
  // that show who was asked and how the passes went.
  std::vector<std::string> play(const std::string& letters) {
    std::istringstream typed(letters);
    table.letters = &typed;
    LogCapture log;
    play_hand(table, true);
    left_unread = typed.rdbuf()->in_avail();
    std::vector<std::string> course;
    for (const std::string& line : log.lines()) {
      for (const char* marker : {"turner.name: ", "Somebody who", "So here we go", "Palyer 7",
                                 "------------ Round", "----------FINISHED"}) {
        // A redirect text has no line end, so a marker may stand behind one.
        const size_t at = line.find(marker);
        if (at != std::string::npos) course.push_back(shorten(line.substr(at)));
      }
    }
    return course;
  }

  static std::string shorten(const std::string& line) {
    if (line.rfind("turner.name: ", 0) == 0) return line.substr(13, line.find(' ', 13) - 13);
    if (line.rfind("------------ Round ", 0) == 0) return "Round " + line.substr(19, 1);
    if (line.rfind("Somebody", 0) == 0) return "Somebody";
    if (line.rfind("So here", 0) == 0) return "Again";
    if (line.rfind("Palyer 7", 0) == 0) return "Pass";
    return "Finished";
  }

  int table_money() const {
    int sum = 0;
    for (int s = 0; s < table.rules.seat_count; ++s) sum += table.state.seats[s].money;
    return sum;
  }

  std::streamsize left_unread = 0;

  Table table;
};

struct FirstActorCase {
  int seat_count;
  int dealer;
  const char* first;
};

class FirstActor : public HandTest, public ::testing::WithParamInterface<FirstActorCase> {};

TEST_P(FirstActor, SitsThreeAfterTheDealerInEveryRound) {
  const FirstActorCase& c = GetParam();
  table.rules.seat_count = c.seat_count;
  set_up_hand(c.dealer);
  // Everybody calls, then checks: four full rounds.
  const auto course = play(std::string(4 * c.seat_count, 'c'));
  int rounds = 0;
  for (size_t i = 0; i + 1 < course.size(); ++i) {
    if (course[i].rfind("Round ", 0) != 0) continue;
    ++rounds;
    EXPECT_EQ(course[i + 1], c.first) << course[i];
  }
  EXPECT_EQ(rounds, 4);
  EXPECT_EQ(table.state.betting_round, BETTING_ROUNDS);
  EXPECT_EQ(table.state.hand_end, HandEnd::AllRounds);
}

const FirstActorCase FIRST_ACTOR_CASES[] = {
    {8, 5, "S0"}, {8, 0, "S3"}, {8, 7, "S2"}, {3, 1, "S1"}, {3, 2, "S2"}, {4, 2, "S1"},
};
INSTANTIATE_TEST_SUITE_P(Dealers, FirstActor, ::testing::ValuesIn(FIRST_ACTOR_CASES));

TEST_F(HandTest, ARaiseByTheLastSeatReopensThePassFromSeatZero) {
  table.rules.elimination_mode = false;  // blinds 5 and 10
  table.rules.seat_count = 4;
  set_up_hand(1);  // first actor: seat 0; blinds on 2 and 3
  const int before = table_money() + table.state.pot.total;
  // Pre-flop: three calls, the big blind raises; the others call again.
  // Flop: three folds; the last seat is still asked and checks.
  const auto course = play(
      "cccb"
      "ccc"
      "fffk");
  const std::vector<std::string> expected = {
      "Round 1",  "S0",       "S1",    "S2", "S3", "Pass", "Somebody",
      "Somebody", "Somebody", "Again", "S0", "S1", "S2",   "Pass",
      "Round 2",  "S0",       "S1",    "S2", "S3", "Pass", "Finished"};
  EXPECT_EQ(course, expected);
  EXPECT_EQ(table.state.betting_round, BETTING_ROUNDS);
  EXPECT_EQ(table.state.hand_end, HandEnd::OneLeft) << "ended on the flop";
  EXPECT_EQ(table_money(), before);
  EXPECT_EQ(table.state.seats[3].money, 500 - 20 + 80) << "the last seat takes the pot";
  EXPECT_EQ(left_unread, 0);
}

TEST_F(HandTest, TheLastSeatInTheHandEndsItAndIsStillAskedInItsPass) {
  table.rules.seat_count = 5;
  set_up_hand(2);  // first actor: seat 0
  const auto course = play(
      "ffff"
      "k");
  const std::vector<std::string> expected = {"Round 1", "S0", "S1",   "S2",
                                             "S3",      "S4", "Pass", "Finished"};
  EXPECT_EQ(course, expected);
  EXPECT_EQ(table.state.betting_round, BETTING_ROUNDS);
  EXPECT_EQ(table.state.hand_end, HandEnd::OneLeft);
  EXPECT_EQ(table.state.seats[4].money, 500 - 10 + 15);
}

TEST_F(HandTest, ABlindThatTookTheLastMoneyPutsTheSeatOut) {
  table.rules.seat_count = 4;
  table.state.seats[2].money = 10;  // the small blind of seat 2 (four seats: 10) takes it all
  set_up_hand(1);
  ASSERT_EQ(table.state.seats[2].money, 0);
  const int before = table_money() + table.state.pot.total;
  const auto course = play(std::string(12, 'c'));
  for (const std::string& step : course) EXPECT_NE(step, "S2");
  EXPECT_FALSE(table.state.seats[2].in_hand);
  EXPECT_EQ(table.state.seats[2].money, 0) << "its blind stays in the pot";
  EXPECT_EQ(table_money(), before);
}

TEST_F(HandTest, WithoutEliminationABrokeSeatPlaysOn) {
  table.rules.elimination_mode = false;
  table.rules.seat_count = 3;
  table.state.seats[2].money = 0;
  set_up_hand(1);  // seats 2 and 0 post the blinds
  const auto course = play(std::string(12, 'c'));
  EXPECT_NE(std::find(course.begin(), course.end(), "S2"), course.end());
  EXPECT_TRUE(table.state.seats[2].in_hand);
  EXPECT_EQ(table.state.betting_round, BETTING_ROUNDS);
  EXPECT_EQ(table.state.hand_end, HandEnd::AllRounds);
}

// The view answers for the device: seat 0 calls (Y), then START, which leaves for the menu.
struct Device {
  int turns = 0;
  int results_shown = 0;
};

TEST_F(HandTest, StartEndsTheHandAtOnceButTheShowdownStillPays) {
  table.rules.seat_count = 4;
  set_up_hand(1);
  const int before = table_money() + table.state.pot.total;
  Device device;
  TableView buttons{};
  buttons.context = &device;
  buttons.human_asked = [](void* context, const Table&) {
    return ++static_cast<Device*>(context)->turns == 1 ? DeviceChoice{'c', false}
                                                       : DeviceChoice{'q', true};
  };
  buttons.result_shown = [](void* context, const Table&, const ResultPanel&) {
    ++static_cast<Device*>(context)->results_shown;
  };
  table.view = &buttons;
  const auto course = play("");
  const std::vector<std::string> expected = {"Round 1", "S0", "S1", "Finished"};
  EXPECT_EQ(course, expected);
  EXPECT_TRUE(table.state.back_to_menu) << "START from the buttons leaves for the menu";
  EXPECT_EQ(table.state.betting_round, BETTING_ROUNDS);
  EXPECT_EQ(table.state.hand_end, HandEnd::Stopped);
  EXPECT_EQ(table_money(), before) << "the pot was paid out";
  EXPECT_EQ(device.results_shown, 1) << "the human is in the hand: the result is shown";
}

// Leaving the table at a turn ends the hand with no showdown: nothing is paid out, no result is
// shown, and the hand's end says the table was left (not stopped: the listeners write no end).
TEST_F(HandTest, LeavingTheTableEndsTheHandWithoutAShowdown) {
  table.rules.seat_count = 4;
  set_up_hand(1);
  const int pot = table.state.pot.total;
  Device device;
  TableView buttons{};
  buttons.context = &device;
  buttons.human_asked = [](void* context, const Table&) {
    DeviceChoice leave;
    leave.leave = ++static_cast<Device*>(context)->turns == 2;
    leave.letter = 'c';
    return leave;
  };
  buttons.result_shown = [](void* context, const Table&, const ResultPanel&) {
    ++static_cast<Device*>(context)->results_shown;
  };
  table.view = &buttons;
  play("");
  EXPECT_TRUE(table.state.left_table);
  EXPECT_EQ(table.state.hand_end, HandEnd::LeftTable);
  EXPECT_EQ(table.state.betting_round, BETTING_ROUNDS);
  EXPECT_EQ(device.results_shown, 0);
  EXPECT_EQ(table.state.pot.total, pot + table.state.big_blind)
      << "the pot stays as it stood: the first seat's call in it";
}

TEST_F(HandTest, FalseKeysMoveNoMoneyAndTheSameSeatIsAskedAgain) {
  table.rules.seat_count = 3;
  set_up_hand(0);  // first actor: seat 0, blinds on 1 and 2
  const int before = table_money() + table.state.pot.total;
  std::istringstream typed(
      "Fxf"
      "f"
      "k");
  table.letters = &typed;
  LogCapture log;
  play_hand(table, true);
  std::vector<std::string> asked, false_keys;
  for (const std::string& line : log.lines()) {
    if (line.rfind("turner.name: ", 0) == 0) asked.push_back(shorten(line));
    if (line.find("False Key!") != std::string::npos) false_keys.push_back(line);
  }
  EXPECT_EQ(asked, (std::vector<std::string>{"S0", "S0", "S0", "S1", "S2"}));
  EXPECT_EQ(false_keys.size(), 2u);
  EXPECT_EQ(table.state.seats[0].money, 500) << "the false keys neither called nor raised";
  EXPECT_EQ(table.state.seats[0].bet, 0);
  EXPECT_FALSE(table.state.seats[0].in_hand) << "the third letter folded";
  EXPECT_EQ(table_money(), before);
  EXPECT_EQ(typed.rdbuf()->in_avail(), 0);
}

TEST_F(HandTest, QuitFromTheKeyboardEndsTheHandButNotTheGame) {
  table.rules.seat_count = 3;
  set_up_hand(0);  // first actor: seat 0
  const auto course = play("q");
  EXPECT_EQ(course, (std::vector<std::string>{"Round 1", "S0", "Finished"}));
  EXPECT_FALSE(table.state.back_to_menu);
  EXPECT_EQ(table.state.betting_round, BETTING_ROUNDS);
  EXPECT_EQ(table.state.hand_end, HandEnd::Stopped);
}

// The moments the view is shown, in order: "hand", "round N", "asked", "turn", "result".
using Moments = std::vector<std::string>;
void saw(void* context, const std::string& moment) {
  static_cast<Moments*>(context)->push_back(moment);
}

TEST_F(HandTest, TheViewSeesEachMomentInTheOrderOfTheHand) {
  table.rules.seat_count = 3;
  set_up_hand(0);  // first actor: seat 0, blinds on 1 and 2
  Moments moments;
  TableView recording{};
  recording.context = &moments;
  recording.hand_opened = [](void* context, const Table&) { saw(context, "hand"); };
  recording.round_dealt = [](void* context, const Table& shown, int round) {
    // The round's cards are in the hands before the view shows them.
    EXPECT_EQ(shown.state.seats[0].cardcount, 2 + BOARD_CARDS_BY_ROUND[round]);
    saw(context, "round " + std::to_string(round));
  };
  recording.turn_done = [](void* context, const Table&, int seat) {
    saw(context, "turn " + std::to_string(seat));
  };
  recording.human_asked = [](void* context, const Table&) {
    saw(context, "asked");
    return DeviceChoice{};  // the letter is typed
  };
  recording.result_shown = [](void* context, const Table&, const ResultPanel&) {
    saw(context, "result");
  };
  table.view = &recording;
  // Everybody checks or calls through to the river.
  play(
      "c"
      "c"
      "c"
      "k"
      "k"
      "k"
      "k"
      "k"
      "k"
      "k"
      "k"
      "k");
  const std::vector<std::string> expected = {
      "hand",    "round 0", "asked",  "turn 0", "asked",  "turn 1", "asked",   "turn 2",
      "round 1", "asked",   "turn 0", "asked",  "turn 1", "asked",  "turn 2",  "round 2",
      "asked",   "turn 0",  "asked",  "turn 1", "asked",  "turn 2", "round 3", "asked",
      "turn 0",  "asked",   "turn 1", "asked",  "turn 2", "result"};
  EXPECT_EQ(moments, expected);
}

TEST_F(HandTest, WithoutAViewTheHandPlaysSilentlyFromTheLetters) {
  table.rules.seat_count = 3;
  set_up_hand(0);
  const int before = table_money() + table.state.pot.total;
  std::istringstream typed("cccfff");
  table.letters = &typed;
  LogCapture log;
  play_hand(table, true);
  EXPECT_FALSE(log.contains("Drawn all stats")) << "nothing is drawn without a view";
  EXPECT_FALSE(log.contains("Before Delay"));
  EXPECT_TRUE(log.contains("----------FINISHED-----------"));
  EXPECT_EQ(table_money(), before) << "the pot was paid out";
}

}  // namespace
