// SPDX-License-Identifier: GPL-3.0-or-later
// The table in words: the thumb buttons say what the Buttons panel's labels say, and the live
// region names the cards, the board, the actions and the result.
#include "gfx/table_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/buttons.h"
#include "support.h"
#include "table/deal.h"
#include "table/seats.h"
#include "table/table.h"

namespace {

// The human's bet, the bet level, the round, the small bet (the big bet is twice that) and the
// bet level as the round began.
struct TurnCase {
  const char* what;
  int bet, einsatz, round, level, round_start;
  const char* y_words;
  const char* b_words;
};

// As the panel's labels: Y checks only when nothing is owed; B bets while nobody has in the
// round (the blinds are the first round's bets), raises to the round's bet and one step while
// the cap allows, and otherwise calls or checks as Y does.
const TurnCase TURN_CASES[] = {
    {"NothingBetChecksOrBetsTheSmallStep", 0, 0, 1, 10, 0, "Check", "Bet $10"},
    {"OwingBeforeTheFlopCallsAndRaises", 10, 20, 0, 10, 0, "Call $10", "Raise to $30"},
    {"CappedBeforeTheFlopCallsWithB", 20, 40, 0, 10, 0, "Call $20", "Call"},
    {"OnTheTurnRaisesByTheBigStep", 40, 60, 2, 10, 40, "Call $20", "Raise to $40"},
    {"MatchedAtTheRoundsStartChecksAndBets", 30, 30, 3, 10, 30, "Check", "Bet $20"},
    {"MatchedAfterABetChecksAndRaises", 30, 30, 3, 10, 10, "Check", "Raise to $40"},
    {"MatchedAtTheCapChecksWithB", 80, 80, 2, 10, 40, "Check", "Check"},
    {"TwoSeatsOwingFortyRaisesByTheirStep", 80, 120, 2, 60, 0, "Call $40", "Raise to $240"},
};

class TurnButtons : public ::testing::TestWithParam<TurnCase> {};

TEST_P(TurnButtons, SayWhatTheLabelsSayAndPressYBThenASetApart) {
  const TurnCase& c = GetParam();
  Table table;
  table.state.seats[0].bet = c.bet;
  table.state.pot.einsatz = c.einsatz;
  table.state.betting_round = c.round;
  table.state.round_start_einsatz = c.round_start;
  table.state.small_bet = c.level;
  table.state.big_bet = 2 * c.level;
  const std::vector<PageButton> buttons = turn_buttons(table);
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_EQ(buttons[0].words, c.y_words);
  EXPECT_EQ(buttons[1].words, c.b_words);
  EXPECT_EQ(buttons[2].words, "Fold");
  EXPECT_EQ(buttons[0].button, BUTTON_Y);
  EXPECT_EQ(buttons[1].button, BUTTON_B);
  EXPECT_EQ(buttons[2].button, BUTTON_A);
  EXPECT_STREQ(buttons[2].role, "fold") << "the page sets Fold apart by its role";
  for (const PageButton& b : buttons) EXPECT_EQ(b.row, -1);
}

INSTANTIATE_TEST_SUITE_P(Turns, TurnButtons, ::testing::ValuesIn(TURN_CASES),
                         [](const auto& info) { return std::string(info.param.what); });

struct CardCase {
  int value;
  const char* suit;
  const char* words;
};
const CardCase CARD_CASES[] = {
    {12, "Karo", "ace of diamonds"}, {2, "Herz", "four of hearts"}, {0, "Pik", "two of spades"},
    {9, "Kreuz", "jack of clubs"},   {8, "Herz", "ten of hearts"},  {11, "Pik", "king of spades"},
};

class CardWords : public ::testing::TestWithParam<CardCase> {};

TEST_P(CardWords, NameRankAndSuit) {
  Card card;
  card.value = GetParam().value;
  card.suit = GetParam().suit;
  EXPECT_EQ(card_words(card), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(Cards, CardWords, ::testing::ValuesIn(CARD_CASES));

// A table whose deck holds the human's ace of diamonds and four of hearts, and a board of king
// of spades, two of clubs, ten of hearts, five of diamonds, queen of clubs.
class Told : public ::testing::Test {
 protected:
  void SetUp() override {
    build_card_table(table.state.card_table);
    put(HOLE_CARD_POSITIONS[0][0], 12, "Karo");
    put(HOLE_CARD_POSITIONS[0][1], 2, "Herz");
    const int board[5][2] = {{11, 0}, {0, 1}, {8, 2}, {3, 3}, {10, 1}};
    const char* suits[4] = {"Pik", "Kreuz", "Herz", "Karo"};
    for (int i = 0; i < 5; ++i) put(BOARD_POSITIONS[i], board[i][0], suits[board[i][1]]);
    for (int s = 0; s < MAX_SEATS; ++s) table.state.seats[s].name = "Seat" + std::to_string(s);
    table.state.seats[0].name = "You";
  }
  void put(int position, int value, const char* suit) {
    table.state.deck[position].value = value;
    table.state.deck[position].suit = suit;
  }

  Table table;
};

TEST_F(Told, TheCardsAreTheHumansAndTheRoundsBoard) {
  const std::string hole = "You hold ace of diamonds, four of hearts. Board: ";
  table.state.betting_round = 0;
  EXPECT_EQ(cards_words(table), hole + "none yet.");
  table.state.betting_round = 1;
  EXPECT_EQ(cards_words(table), hole + "king of spades, two of clubs, ten of hearts.");
  table.state.betting_round = 3;
  EXPECT_EQ(cards_words(table), hole +
                                    "king of spades, two of clubs, ten of hearts, five of "
                                    "diamonds, queen of clubs.");
}

TEST_F(Told, TheTurnSaysWhoseItIsThePotAndWhatCallingCosts) {
  table.state.betting_round = 1;
  table.state.pot = {70, 30};
  table.state.seats[0].bet = 10;
  const std::string said = turn_words(table);
  EXPECT_EQ(said.rfind("Your turn. You hold ace of diamonds, four of hearts.", 0), 0u) << said;
  EXPECT_NE(said.find("Pot $70. $20 to call."), std::string::npos) << said;
  table.state.seats[0].bet = 30;
  EXPECT_NE(turn_words(table).find("Nothing to call."), std::string::npos);
}

TEST_F(Told, EachSeatsWordAsItCame) {
  Player& seat = table.state.seats[3];
  seat.bet = 40;
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"Raise", "Seat3 raises to $40."},
      {"Call", "Seat3 calls $40."},
      {"Check", "Seat3 checks."},
      {"Fold", "Seat3 folds."},
      {" ", ""},
  };
  for (const auto& [action, words] : cases) {
    seat.last_action = action;
    EXPECT_EQ(action_words(table, 3), words) << action;
  }
}

// After the flop a raise and a call are told by the round's bet (a raise as the terminal tells
// it), and the round's first raise as a bet.
TEST_F(Told, ARaiseOrACallAfterTheFlopSaysTheRoundsBet) {
  Player& seat = table.state.seats[3];
  seat.last_action = "Raise";
  table.state.betting_round = 1;
  table.state.round_start_einsatz = 20;
  table.state.small_bet = 10;
  seat.bet = 30;
  EXPECT_EQ(action_words(table, 3), "Seat3 bets $10.");
  seat.bet = 40;
  EXPECT_EQ(action_words(table, 3), "Seat3 raises to $20.");
  // A call after the flop matches the round's bet, not the seat's bet of the whole hand.
  seat.last_action = "Call";
  seat.bet = 30;
  EXPECT_EQ(action_words(table, 3), "Seat3 calls $10.");
}

TEST_F(Told, TheResultNamesBothHandsAndTheHumansMoney) {
  table.state.seats[0].money = 480;
  ResultPanel lost;
  lost.headline = "You lost!";
  lost.human_hand = "Two Pairs";
  lost.opponent_seat = 2;
  lost.opponent_hand = "Three of a Kind";
  EXPECT_EQ(result_words(table, lost),
            "You lost! You: Two Pairs. Seat2: Three of a Kind. Your money: $480.");
  ResultPanel won;
  won.headline = "You won";
  won.human_hand = "Flush";
  EXPECT_EQ(result_words(table, won), "You won. You: Flush. Your money: $480.");
}

}  // namespace
