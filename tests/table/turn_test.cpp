// SPDX-License-Identifier: GPL-3.0-or-later
// One seat's turn and the money rules of fixed-limit betting.
#include "table/turn.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core_support.h"
#include "table/human.h"
#include "table/table.h"

namespace {

// Tests what one seat's turn does to its money, its bet and the pot. Most of it goes through
// apply_action, which takes the word a seat has chosen and turns it into a check, call, raise or
// fold; player_turn adds the asking in front of it, from the letters stream for the human or from
// the profile for a computer seat. The fixture sets four seats and the bet sizes by hand, so no
// hand has to be set up first.
class TurnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    table.rules.seat_count = 4;
    // Rounds 0 and 1 raise in steps of 10, rounds 2 and 3 in steps of 20. The cap is four steps of
    // the round's size, so 40 early and 80 late.
    table.state.small_bet = 10;
    table.state.big_bet = 20;
  }

  Table table;
};

// One call of apply_action, with the seat and pot before it and after it. The result is 2 for a
// raise, 1 for another action that was carried out, 3 for quitting and 0 when the seat had nothing
// to do or the word was not applied.
struct TurnCase {
  const char* what;
  // before
  const char* word;
  int round;
  // The bet level of the whole hand, which a seat has to match; what it owes is einsatz - bet.
  int einsatz;
  // What the seat has put in over the whole hand, not just in this round.
  int bet;
  // Tells a seat that has already had its say apart from one that may still check at the same
  // level.
  bool acted;
  bool in_hand;
  int money;
  // after
  int result;
  int money_after;
  int bet_after;
  int pot_after;  // the pot starts at 100
  int einsatz_after;
  const char* last_action;  // the seat starts with " "
  const char* log;          // redirect texts (no line end)
};

class Turn : public TurnTest, public ::testing::WithParamInterface<TurnCase> {};

// A raise pays what is owed plus one step: at level 40 with 40 in, a turn raise costs 20 and the
// level becomes 60. If the step would pass the cap the seat calls instead: 70 + 20 is over 80, so
// a seat with 50 in pays 20 and the level stays 70. A word that is not known, even "bet" in small
// letters, ends as a call or check, while "Error!" changes nothing.
TEST_P(Turn, AppliesTheWordByTheLimitRules) {
  const TurnCase& c = GetParam();
  Player& seat = table.state.seats[1];
  seat.money = c.money;
  seat.bet = c.bet;
  seat.acted = c.acted;
  seat.in_hand = c.in_hand;
  table.state.pot = {100, c.einsatz};
  LogCapture log;
  const int result = apply_action(table, 1, c.round, c.word);
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(seat.money, c.money_after);
  EXPECT_EQ(seat.bet, c.bet_after);
  EXPECT_EQ(table.state.pot.total, c.pot_after);
  EXPECT_EQ(table.state.pot.einsatz, c.einsatz_after);
  EXPECT_EQ(seat.last_action, c.last_action);
  EXPECT_EQ(log.text(), c.log);
  // Holds for a seat that goes into debt as well: 3 - 20 = -17, and 120 - 17 is the same 103 as
  // before.
  EXPECT_EQ(table.state.pot.total + seat.money, 100 + c.money) << "money only moves into the pot";
}

// clang-format off
const TurnCase TURN_CASES[] = {
  // what                               word     rnd einz bet acted  in_hand money  res money bet  pot  einz  last      log
  {"bet raises one small step",          "Bet",    0, 10, 10, false, true,  200,     2, 190, 20, 110, 20, "Raise", ""},
  {"bet raises to the third step",       "Bet",    0, 30, 30, false, true,  200,     2, 190, 40, 110, 40, "Raise", ""},
  {"bet at the cap calls",               "Bet",    0, 40, 30, false, true,  200,     1, 190, 40, 110, 40, "Call",  ""},
  {"bet at the cap with nothing to call","Bet",    0, 40, 40, false, true,  200,     1, 200, 40, 100, 40, "Check", "947 Redirect to Check"},
  {"cap holds over the whole hand",      "Bet",    1, 40, 40, false, true,  200,     1, 200, 40, 100, 40, "Check", "947 Redirect to Check"},
  {"turn raises in big steps",           "Bet",    2, 40, 40, false, true,  200,     2, 180, 60, 120, 60, "Raise", ""},
  {"the last full step raises",         "Bet",    2, 60, 60, false, true,  200,     2, 180, 80, 120, 80, "Raise", ""},
  {"a raise never jumps the cap",        "Bet",    2, 70, 50, false, true,  200,     1, 180, 70, 120, 70, "Call",  ""},
  {"river cap is four big steps",        "Bet",    3, 80, 60, false, true,  200,     1, 180, 80, 120, 80, "Call",  ""},
  {"small blind calls the big blind",    "Call",   0, 10,  5, false, true,  200,     1, 195, 10, 105, 10, "Call",  ""},
  {"call with nothing to call checks",   "Call",   0, 10, 10, false, true,  200,     1, 200, 10, 100, 10, "Check", ""},
  {"check facing a bet pays",            "Check",  0, 30, 10, false, true,  200,     1, 180, 30, 120, 30, "Call",  "922 Redirect to Call"},
  {"plain check",                        "Check",  1, 20, 20, false, true,  200,     1, 200, 20, 100, 20, "Check", ""},
  {"check after acting does nothing",    "Check",  1, 20, 20, true,  true,  200,     0, 200, 20, 100, 20, " ",     ""},
  {"call after acting does nothing",     "Call",   1, 20, 20, true,  true,  200,     0, 200, 20, 100, 20, " ",     ""},
  {"capped bet after acting",            "Bet",    0, 40, 40, true,  true,  200,     0, 200, 40, 100, 40, "Check", "947 Redirect to Check"},
  {"unknown word after acting",          "EROOR",  0, 20, 20, true,  true,  200,     0, 200, 20, 100, 20, "Check", "947 Redirect to Check"},
  {"unknown word calls",                 "EROOR",  0, 20, 10, false, true,  200,     1, 190, 20, 110, 20, "Call",  ""},
  {"false key applies nothing",          "Error!", 0, 20, 10, false, true,  200,     0, 200, 10, 100, 20, " ",     ""},
  {"false key applies nothing capped",   "Error!", 0, 40, 40, true,  true,  200,     0, 200, 40, 100, 40, " ",     ""},
  {"fold",                               "Fold",   2, 20, 10, false, true,  200,     1, 200, 10, 100, 20, "Fold",  ""},
  {"fold when out of the hand",          "Fold",   2, 20, 10, true,  false, 200,     1, 200, 10, 100, 20, "Fold",  ""},
  {"quit changes nothing",               "Quit",   1, 20, 10, false, true,  200,     3, 200, 10, 100, 20, " ",     ""},
  {"out of the hand: no call",           "Call",   0, 20, 10, false, false, 200,     0, 200, 10, 100, 20, " ",     ""},
  {"out of the hand: no raise",          "Bet",    0, 20, 10, false, false, 200,     0, 200, 10, 100, 20, " ",     ""},
  {"out of the hand: no check redirect", "Check",  0, 20, 10, false, false, 200,     0, 200, 10, 100, 20, " ",     ""},
  {"out of the hand: redirect marks",    "EROOR",  0, 20, 20, false, false, 200,     0, 200, 20, 100, 20, "Check", "947 Redirect to Check"},
  {"a short seat pays in full",          "Call",   2, 40, 20, false, true,    3,     1, -17, 40, 120, 40, "Call",  ""},
  {"case matters",                       "bet",    0, 20, 10, false, true,  200,     1, 190, 20, 110, 20, "Call",  ""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Words, Turn, ::testing::ValuesIn(TURN_CASES),
                         [](const auto& info) { return case_name(info.param.what); });

TEST_F(TurnTest, ARaiseReopensTheRoundForEveryOtherSeat) {
  // Five entries for a table of four, so the last one shows whether a raise touches a seat beyond
  // it.
  const char* shown[] = {"Call", "Fold", "Check", "Raise", "Call"};
  for (int s = 0; s < 5; ++s) {
    table.state.seats[s].acted = true;
    table.state.seats[s].last_action = shown[s];
  }
  table.state.pot = {40, 20};
  // Seat 2 has matched the level of 20, so its bet lifts the level to 30 and the others owe again.
  table.state.seats[2].bet = 20;
  EXPECT_EQ(apply_action(table, 2, 0, "Bet"), TURN_RAISED);
  EXPECT_FALSE(table.state.seats[0].acted);
  // The folded seat loses its acted flag like the others but keeps showing Fold, while the rest go
  // back to a single space.
  EXPECT_FALSE(table.state.seats[1].acted);
  EXPECT_TRUE(table.state.seats[2].acted);
  EXPECT_FALSE(table.state.seats[3].acted);
  EXPECT_EQ(table.state.seats[0].last_action, " ");
  EXPECT_EQ(table.state.seats[1].last_action, "Fold");
  EXPECT_EQ(table.state.seats[2].last_action, "Raise");
  EXPECT_EQ(table.state.seats[3].last_action, " ");
  EXPECT_TRUE(table.state.seats[4].acted) << "seats beyond the table are left alone";
  EXPECT_EQ(table.state.seats[4].last_action, "Call");
}

// The big blind of 10 counts as the first of the four steps, which leaves room for three raises:
// 20, 30 and 40. The fourth bet comes from seat 0, which has 20 in, and turns into a call at 40.
TEST_F(TurnTest, SuccessiveBetsStopAtFourSteps) {
  table.state.pot = {15, 10};
  table.state.seats[2].bet = 10;
  int levels[4];
  for (int i = 0; i < 4; ++i) {
    // A seat that has acted could be turned away, so the flag is cleared to let each bet be judged
    // by the cap alone.
    table.state.seats[i % 3].acted = false;
    apply_action(table, i % 3, 0, "Bet");
    levels[i] = table.state.pot.einsatz;
  }
  EXPECT_EQ(levels[0], 20);
  EXPECT_EQ(levels[1], 30);
  EXPECT_EQ(levels[2], 40);
  EXPECT_EQ(levels[3], 40);
}

// Betting rounds run from 0 to 3. For 4 the turn ends with an error line before any input is read.
TEST_F(TurnTest, RoundFourIsRefusedWithoutAsking) {
  // A waiting b would raise the level from 10 to 20 if the turn went on, so the unchanged level
  // below proves something.
  std::istringstream letters("b");
  table.letters = &letters;
  table.state.pot = {30, 10};
  LogCapture log;
  EXPECT_EQ(player_turn(table, 0, 4, true), TURN_DONE);
  EXPECT_EQ(log.text(), "CRITICAL ERROR: ROUND = 4\n");
  EXPECT_EQ(letters.tellg(), 0) << "nobody was asked";
  EXPECT_EQ(table.state.pot.einsatz, 10);
}

TEST_F(TurnTest, AsksTheHumanAndLogsTheWord) {
  // The space in front must be skipped; the letter after it becomes the word Bet.
  std::istringstream letters(" b");
  table.letters = &letters;
  table.state.seats[0].name = "You";
  table.state.pot = {15, 10};
  LogCapture log;
  EXPECT_EQ(player_turn(table, 0, 1, true), TURN_RAISED);
  EXPECT_EQ(table.state.pot.einsatz, 20);
  const auto lines = log.lines();
  // Asserted first, because size() - 2 is unsigned and would wrap round to a huge index on a
  // shorter log.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.front(), "turner.name: You Is AI: 0 Round: 1");
  EXPECT_EQ(lines[lines.size() - 2], "Bet");
  // The text ends with a line break, which leaves an empty last entry; the word is therefore the
  // one before it.
  EXPECT_EQ(lines.back(), "");
}

TEST_F(TurnTest, PlayersInHandCountsOnlyTheSeatsAtTheTable) {
  table.rules.seat_count = 4;
  for (int s = 0; s < MAX_SEATS; ++s) table.state.seats[s].in_hand = true;
  table.state.seats[1].in_hand = false;
  table.state.seats[3].in_hand = false;
  EXPECT_EQ(players_in_hand(table), 2);  // seats 4 to 7 are not at the table
  // The flags stay as they are and only the seat count changes: seats 4 to 7 now join 0 and 2,
  // which makes six.
  table.rules.seat_count = 8;
  EXPECT_EQ(players_in_hand(table), 6);
}

// A computer seat is handed its own cards and bet, the hand's bet level, the round and the seats
// still in; nothing of the other seats' cards.
TEST_F(TurnTest, AnOpponentIsGivenItsSeatTheBetLevelAndTheSeatsStillIn) {
  // The whole seat is replaced, so name, profile and bet have to be set after this line.
  table.state.seats[2] = seat_holding("As Kd 7h");
  table.state.seats[2].name = "Olga";
  table.state.seats[2].profile = 9;
  table.state.seats[2].bet = 15;
  // Another hand at the table, different from seat 2's, so a mix-up of seats would show in the
  // cards compared below.
  table.state.seats[1] = seat_holding("2c 2d");
  table.state.seats[3].in_hand = false;
  table.state.pot = {60, 20};
  const AiTurn turn = opponent_turn(table, table.state.seats[2], 1);
  EXPECT_EQ(turn.seat.name, "Olga");
  EXPECT_EQ(turn.seat.profile_row, 9);
  EXPECT_EQ(turn.seat.bet, 15);
  const Player& seat = table.state.seats[2];
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(turn.seat.hand[i].value, seat.hand[i].value) << "slot " << i;
    EXPECT_EQ(turn.seat.hand[i].suit, seat.hand[i].suit) << "slot " << i;
  }
  // The hole cards keep the order in which they were dealt.
  EXPECT_EQ(turn.seat.hole[0].suit + turn.seat.hole[1].suit, "PikKaro") << "As, then Kd";
  EXPECT_EQ(turn.seat.hole[0].value, seat.hole[0].value);
  EXPECT_EQ(turn.seat.hole[1].value, seat.hole[1].value);
  EXPECT_EQ(turn.einsatz, 20);
  EXPECT_EQ(turn.round, 1);
  // Four seats less seat 3, which is out; the seat that is asked counts itself.
  EXPECT_EQ(turn.players, 3);
}

// Each computer seat decides by the profile row it was seated with.
TEST_F(TurnTest, AnOpponentDecidesByItsSeatsProfileRow) {
  for (int row : {1, 6, 9}) {
    // A fresh seat for every row, so nothing from the previous turn, such as its bet or its acted
    // flag, carries over.
    table.state.seats[1] = seat_holding("As Kd");
    table.state.seats[1].is_ai = true;
    table.state.seats[1].name = "Olga";
    table.state.seats[1].profile = row;
    table.state.pot = {30, 10};
    // Made anew inside the loop, so a line logged for an earlier row cannot satisfy the check for
    // this one.
    LogCapture log;
    player_turn(table, 1, 0, true);
    // The expected numbers are read from the profile table, so the test checks which row is used
    // and not what its values are.
    const AiProfile& profile = AI_PROFILE_ROWS[row];
    const std::string expected = "Riskyness: " + std::to_string(profile.riskyness) +
                                 " Starting Hands: " + std::to_string(profile.starting_hands) +
                                 " Take best: " + std::to_string(profile.take_best);
    // Seat, row and numbers are matched as one piece of text, so the numbers must follow directly
    // on the line that names the row.
    EXPECT_TRUE(log.contains("Olga using ai " + std::to_string(row) + "\n" + expected + "\n"))
        << "row " << row << ":\n"
        << log.text();
  }
}

}  // namespace
