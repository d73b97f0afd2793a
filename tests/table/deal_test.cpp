// SPDX-License-Identifier: GPL-3.0-or-later
// The deal: which deck position goes to which seat and to the board, round by round.
#include "table/deal.h"

#include <gtest/gtest.h>

#include <string>

#include "core_support.h"
#include "table/seats.h"
#include "table/table.h"

namespace {

// Pins down which deck positions deal_round hands to each seat, and in which rounds. SetUp builds
// the card table before the deck that is shuffled from it; the tests then set seat_count, call
// deal_round once per round and compare the seats with fixed deck positions.
class Deal : public ::testing::Test {
 protected:
  void SetUp() override {
    build_card_table(table.state.card_table);
    table.state.deck = build_deck(table);
  }

  Table table;
};

// Row s lists the deck positions of seat s's first and second hole card. Seat 0 starts at 30, not
// 0, and seat 5 jumps to 20, clear of the community cards at 10 to 14.
constexpr int HOLE_POSITIONS[MAX_SEATS][2] = {{30, 1}, {2, 3},   {4, 5},   {6, 7},
                                              {8, 9},  {20, 21}, {22, 23}, {24, 25}};

// Stops at HAND_SLOTS as well, because cardcount can exceed the cards stored.
bool holds(const Player& seat, const Card& card) {
  for (int i = 0; i < seat.cardcount && i < HAND_SLOTS; ++i)
    if (seat.hand[i].value == card.value && seat.hand[i].suit == card.suit) return true;
  return false;
}

TEST_F(Deal, DealingGivesEverySeatItsHoleCardsThenTheCommunityCards) {
  table.rules.seat_count = 8;
  table.state.seats[4].in_hand = false;  // folded seats still get the community cards
  for (int round = 0; round < 4; ++round) deal_round(table, table.state.deck, round);
  for (int s = 0; s < MAX_SEATS; ++s) {
    SCOPED_TRACE("seat " + std::to_string(s));
    const Player& seat = table.state.seats[s];
    ASSERT_EQ(seat.cardcount, 7);
    EXPECT_EQ(
        seat.hole[0].suit + seat.hole[0].name,
        table.state.deck[HOLE_POSITIONS[s][0]].suit + table.state.deck[HOLE_POSITIONS[s][0]].name);
    EXPECT_EQ(
        seat.hole[1].suit + seat.hole[1].name,
        table.state.deck[HOLE_POSITIONS[s][1]].suit + table.state.deck[HOLE_POSITIONS[s][1]].name);
    // The hand is sorted, so a community card can sit in any slot and has to be searched for.
    for (int p = 10; p <= 14; ++p)
      EXPECT_TRUE(holds(seat, table.state.deck[p])) << "deck position " << p;
    for (int i = 1; i < HAND_SLOTS; ++i) EXPECT_LE(seat.hand[i - 1].value, seat.hand[i].value);
  }
}

TEST_F(Deal, DealingStopsAtTheSeatCountAndOutsideTheFourRounds) {
  table.rules.seat_count = 3;
  deal_round(table, table.state.deck, 0);
  deal_round(table, table.state.deck, 1);
  // Rounds 4 and -1 must deal nothing: the count stays at 2 hole cards plus 3 from round 1, which
  // is 5.
  deal_round(table, table.state.deck, 4);
  deal_round(table, table.state.deck, -1);
  for (int s = 0; s < 3; ++s) EXPECT_EQ(table.state.seats[s].cardcount, 5) << "seat " << s;
  for (int s = 3; s < MAX_SEATS; ++s) EXPECT_EQ(table.state.seats[s].cardcount, 0) << "seat " << s;
}

TEST_F(Deal, DealsFromTheDeckItIsGivenNotTheTables) {
  const Deck given = table.state.deck;
  // With the table's own deck blanked, a deal that read it would give empty cards and fail the
  // comparisons below.
  table.state.deck = {};
  table.rules.seat_count = 3;
  deal_round(table, given, 0);
  EXPECT_EQ(table.state.seats[0].hole[0].suit + table.state.seats[0].hole[0].name,
            given[HOLE_POSITIONS[0][0]].suit + given[HOLE_POSITIONS[0][0]].name);
  EXPECT_EQ(table.state.seats[2].hole[1].suit + table.state.seats[2].hole[1].name,
            given[HOLE_POSITIONS[2][1]].suit + given[HOLE_POSITIONS[2][1]].name);
}

}  // namespace
