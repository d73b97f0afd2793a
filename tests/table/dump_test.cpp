// SPDX-License-Identifier: GPL-3.0-or-later
// The table snapshot in the log before the human's turn.
#include "table/dump.h"

#include <gtest/gtest.h>

#include "core_support.h"
#include "table/seats.h"
#include "table/table.h"

namespace {

// Compares the exact log lines dump_state writes for a given seat and round with expected text.
// SetUp lays out cards, bets and money by hand instead of dealing, so every expected line can be
// worked out from it. Each test opens a LogCapture, calls dump_state and reads back the lines,
// which end with one line per seat in play.
class DumpState : public ::testing::Test {
 protected:
  void SetUp() override {
    build_card_table(table.state.card_table);
    table.rules.seat_count = 3;
    // Community cards at deck positions 10..14: ace, king, queen, jack, ten of Herz.
    for (int i = 0; i < 5; ++i) table.state.deck[10 + i] = table.state.card_table[13 * 2 + 12 - i];
    // The card table holds 13 cards per suit, lowest first, so index 0 is Pik Zwei and 13 + 5 = 18
    // is Kreuz Sieben.
    add_card(table.state.seats[1], table.state.card_table[0]);       // Pik Zwei
    add_card(table.state.seats[1], table.state.card_table[13 + 5]);  // Kreuz Sieben
    // Copies the whole seat, cards included, so it must come before seat 0 gets its own name, bet
    // and money.
    table.state.seats[0] = table.state.seats[1];
    table.state.seats[0].name = "You";
    table.state.seats[0].bet = 10;
    table.state.seats[0].money = 490;
    table.state.seats[1].name = "Bernd";
    table.state.seats[1].bet = 20;
    table.state.seats[1].money = -30;
    // The higher card goes in first on purpose: the log shows Karo Ass before Pik Drei, the order
    // of arrival and not the sorted hand.
    add_card(table.state.seats[2], table.state.card_table[39 + 12]);  // Karo Ass
    add_card(table.state.seats[2], table.state.card_table[1]);        // Pik Drei
    table.state.seats[2].name = "Heike";
    table.state.seats[2].bet = 5;
    table.state.seats[2].money = 495;
    table.state.seats[2].in_hand = false;
    table.state.seats[3].name = "Nobody";  // beyond seat_count: never listed
    table.state.pot.total = 35;
    // The amount to bet is this level minus the seat's own bet: 20 - 10 = 10 for seat 0.
    table.state.pot.einsatz = 20;
  }

  Table table;
};

// Three spaces, then six spaces for a seat in the hand or "(OUT!)", then the label.
const std::string IN_HAND = "   " + std::string(6, ' ');
// Built from IN_HAND, which must stay defined above it in this file so that it is initialised
// first.
const std::vector<std::string> SEAT_LINES = {
    IN_HAND + "   Bet & Money of Player Nr.0: 10/490    You",
    IN_HAND + "   Bet & Money of Player Nr.1: 20/-30    Bernd",
    "   (OUT!)   Bet & Money of Player Nr.2: 5/495    Heike",
};

std::vector<std::string> with_seats(std::vector<std::string> head) {
  head.insert(head.end(), SEAT_LINES.begin(), SEAT_LINES.end());
  return head;
}

// In round 0 the label stands alone with its trailing space; from round 1 on the hole cards share
// its line.
TEST_F(DumpState, BeforeTheFlopTheCardsFollowOnTheirOwnLine) {
  LogCapture log;
  dump_state(table, 0, 0);
  EXPECT_EQ(log.lines(), with_seats({"PL0", "Your cards: ", "Pik Zwei | Kreuz Sieben", "",
                                     "Money in pot: 35 | Money to bet: 10"}));
}

TEST_F(DumpState, OnTheFlopTheCommunityCardsFollow) {
  LogCapture log;
  dump_state(table, 0, 1);
  EXPECT_EQ(log.lines(), with_seats({"PL0", "Your cards: Pik Zwei | Kreuz Sieben",
                                     "Community cards: ", "Herz Ass | Herz Koenig | Herz Dame", "",
                                     "Money in pot: 35 | Money to bet: 10"}));
}

TEST_F(DumpState, OnTheRiverAllFiveCardsAndANegativeAmountToBet) {
  // A bet above the level of 20 makes the amount negative: 20 - 30 = -10.
  table.state.seats[2].bet = 30;
  LogCapture log;
  dump_state(table, 2, 3);
  auto expected =
      with_seats({"PL2", "Your cards: Karo Ass | Pik Drei",
                  "Community cards: ", "Herz Ass | Herz Koenig | Herz Dame | Herz Bube | Herz Zehn",
                  "", "Money in pot: 35 | Money to bet: -10"});
  // Seat 2 is the last line, and its bet is now 30 instead of the 5 in SEAT_LINES.
  expected.back() = "   (OUT!)   Bet & Money of Player Nr.2: 30/495    Heike";
  EXPECT_EQ(log.lines(), expected);
}

TEST_F(DumpState, TheTurnShowsFourCards) {
  LogCapture log;
  dump_state(table, 1, 2);
  ASSERT_GE(log.lines().size(), 4u);
  EXPECT_EQ(log.lines()[3], "Herz Ass | Herz Koenig | Herz Dame | Herz Bube");
}

TEST_F(DumpState, WritesNothingOutsideTheFourRoundsOrTheTable) {
  LogCapture log;
  dump_state(table, 0, 4);
  dump_state(table, 0, -1);
  dump_state(table, 0, 5);
  // Seats count from 0 to 7, so 8 and -1 fall just outside, here with a valid round.
  dump_state(table, 8, 1);
  dump_state(table, -1, 1);
  EXPECT_EQ(log.text(), "");
}

}  // namespace
