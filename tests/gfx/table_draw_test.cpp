// SPDX-License-Identifier: GPL-3.0-or-later
// The table's cards, action icons and dealer marker, read back from the screen's pixels.
#include "gfx/table_draw.h"

#include <gtest/gtest.h>

#include "gfx/layout.h"
#include "table/deal.h"
#include "table_fixture.h"

namespace {

// Draws parts of the table into the test screen, then samples pixels: a piece that should be there
// is compared with its block of colour, and a place that should be bare with the felt. The tests
// first change the table's round, seats or dealer, then call one of the draw functions, since the
// drawing follows that state. Positions are written out as numbers, so a moved picture fails here.
// The dealer tests also compare the log text the drawing leaves.
constexpr int CARD_W = 27;
constexpr int CARD_H = 39;
constexpr int BACK_W = 19;
constexpr int BACK_H = 26;

// Where the community cards lie and which deck position each shows.
constexpr int COMMUNITY_X[5] = {87, 118, 149, 180, 211};
// Indexes into the deck. The human's hole cards come from positions 30 and 1 instead.
constexpr int COMMUNITY_DECK[5] = {10, 11, 12, 13, 14};
// Indexed by seat number minus one, as seat 0 is the human. The backs stand 46 pixels apart: seat
// 7 is at 11 + 6 * 46 = 287.
constexpr int ENEMY_CARD_X[7] = {11, 57, 103, 149, 195, 241, 287};

struct RoundCase {
  int round;
  int community_shown;  // flop 3, turn 4, river 5
  bool hole_cards;
  bool enemy_cards;
};

class RoundCards : public TableFixture, public ::testing::WithParamInterface<RoundCase> {
 protected:
  // Checks what must be missing as well as what must be drawn, so a card left over from another
  // round fails too.
  void expect_round_drawn() {
    const RoundCase& c = GetParam();
    if (c.hole_cards) {
      expect_block(225, 195, CARD_W, CARD_H, card_colour(table.state.deck[30]), "first hole card");
      expect_block(259, 195, CARD_W, CARD_H, card_colour(table.state.deck[1]), "second hole card");
    } else {
      EXPECT_EQ(at(225, 195), felt());
      EXPECT_EQ(at(259, 195), felt());
    }
    // Goes through all five slots in each round. In round 2 community_shown is 4, so slots 0 to 3
    // must hold cards and slot 4 is sampled at x 211 + 5 = 216, where felt must show.
    for (int i = 0; i < 5; ++i) {
      if (i < c.community_shown)
        expect_block(COMMUNITY_X[i], 138, CARD_W, CARD_H,
                     card_colour(table.state.deck[COMMUNITY_DECK[i]]),
                     "community card " + std::to_string(i));
      else
        EXPECT_EQ(at(COMMUNITY_X[i] + 5, 140), felt()) << "community slot " << i;
    }
    for (int k = 1; k < MAX_SEATS; ++k) {
      if (c.enemy_cards)
        expect_block(ENEMY_CARD_X[k - 1], 49, BACK_W, BACK_H, BACK_COLOUR,
                     "back of seat " + std::to_string(k));
      else
        EXPECT_EQ(at(ENEMY_CARD_X[k - 1], 49), felt()) << "seat " << k;
    }
  }
};

TEST_P(RoundCards, DrawRoundCardsFollowsTheBettingRound) {
  table.state.betting_round = GetParam().round;
  draw_round_cards(display, table);
  expect_round_drawn();
}

// Rounds 4 and -1 lie just past either end of the rounds with cards, and must leave the table
// bare.
INSTANTIATE_TEST_SUITE_P(Rounds, RoundCards,
                         ::testing::ValuesIn(std::vector<RoundCase>{
                             {0, 0, true, true},
                             {1, 3, true, false},
                             {2, 4, true, false},
                             {3, 5, true, false},
                             {4, 0, false, false},
                             {-1, 0, false, false},
                         }),
                         [](const auto& info) {
                           // GoogleTest takes only letters, digits and underscores in these names,
                           // so the minus sign of -1 has to be spelled out.
                           const int round = info.param.round;
                           return round < 0 ? std::string("RoundMinusOne")
                                            : "Round" + std::to_string(round);
                         });

using TableDraw = TableFixture;

// The human counts towards seat_count, so 5 means seats 0 to 4. With seat 2 out of the hand, backs
// are due at seats 1, 3 and 4 only.
TEST_F(TableDraw, EnemyCardsOnlyForSeatsAtTheTableAndInTheHand) {
  table.rules.seat_count = 5;
  table.state.seats[2].in_hand = false;
  draw_region(display, table, "Enemy Cards");
  // Runs to MAX_SEATS and not to seat_count, so the places of seats 5 and up are checked for stray
  // cards.
  for (int k = 1; k < MAX_SEATS; ++k) {
    const bool shown = k < 5 && k != 2;
    if (shown)
      expect_block(ENEMY_CARD_X[k - 1], 49, BACK_W, BACK_H, BACK_COLOUR,
                   "back of seat " + std::to_string(k));
    else
      EXPECT_EQ(at(ENEMY_CARD_X[k - 1] + 5, 55), felt()) << "seat " << k;
  }
}

// White goes on first, so that felt at the corners can only come from the last call. Region names
// must match exactly: "background" with a small b draws nothing.
TEST_F(TableDraw, BackgroundCoversTheScreenAndUnknownRegionsDrawNothing) {
  fill(screen, {0, 0, 320, 240}, {255, 255, 255});
  draw_region(display, table, "Cards");
  draw_region(display, table, "background");
  EXPECT_EQ(at(0, 0), on_screen({255, 255, 255}));
  draw_region(display, table, "Background");
  EXPECT_EQ(at(0, 0), felt());
  EXPECT_EQ(at(319, 239), felt());
}

TEST_F(TableDraw, MissingPicturesLeaveTheScreenAsItWas) {
  free_table_pictures(display);
  // Round 3 and the "Call" below ask for community cards and an icon, so the missing pictures
  // really are reached.
  table.state.betting_round = 3;
  draw_region(display, table, "Background");
  draw_round_cards(display, table);
  draw_region(display, table, "Enemy Cards");
  draw_panel(display, table, "Enemy Stats", nullptr);
  table.state.seats[3].last_action = "Call";
  draw_action_icons(display, table);
  EXPECT_EQ(at(225, 195), felt());
  EXPECT_EQ(at(87, 138), felt());
  EXPECT_EQ(at(11, 49), felt());
  EXPECT_EQ(at(164, 224), felt());
}

// Dealing: each round's cards go into every seat's hand from fixed deck positions.

TEST_F(TableDraw, TheHumansCardsOnScreenAreItsHoleCards) {
  // Ties dealing to drawing: one fills the seat's hand and the other picks deck positions, and
  // both must arrive at the same two cards.
  deal_round(table, table.state.deck, 0);
  table.state.betting_round = 0;
  draw_round_cards(display, table);
  EXPECT_EQ(at(225, 195), on_screen(card_colour(table.state.seats[0].hole[0])));
  EXPECT_EQ(at(259, 195), on_screen(card_colour(table.state.seats[0].hole[1])));
}

// Action icons: card x - 14, y 79, chosen by last_action and in_hand in a fixed order.

struct IconSeat {
  const char* last_action;
  bool in_hand;
  // Compared by address when the block's height is chosen, so an entry has to point at the shared
  // colour itself and not at a copy.
  const Rgb* icon;  // null: no icon
};

TEST_F(TableDraw, EachComputerSeatShowsTheIconOfItsLastAction) {
  const IconSeat icon_seats[7] = {
      {"Raise", true, &RAISE_ICON},  // seat 1: starts at x -3, cut at the left edge
      {" ", false, nullptr},         // " " wins over a folded seat
      {"Fold", false, &OUT_ICON},    //
      {"Check", true, &CHECK_ICON},  //
      {"Call", true, &CALL_ICON},    //
      {"", true, nullptr},           // what the hand setup leaves
      {"Check", false, &OUT_ICON},   // out wins over the action
  };
  for (int k = 1; k < MAX_SEATS; ++k) {
    table.state.seats[k].last_action = icon_seats[k - 1].last_action;
    table.state.seats[k].in_hand = icon_seats[k - 1].in_hand;
  }
  draw_action_icons(display, table);
  for (int k = 1; k < MAX_SEATS; ++k) {
    // Icons are 40 wide and 46 apart, leaving 6 pixels between neighbours: seat 2's covers x 43 to
    // 82 and seat 3's starts at 89.
    const int x = ENEMY_CARD_X[k - 1] - 14;
    const Rgb* icon = icon_seats[k - 1].icon;
    // The check icon starts at row 30 of the sheet, so the raise icon's last two rows are the
    // check icon's first; every other icon is 16 rows of its own colour.
    if (icon)
      expect_block(x, 79, 40, icon == &RAISE_ICON ? 14 : 16, *icon,
                   "icon of seat " + std::to_string(k));
    else
      EXPECT_EQ(at(x + 20, 85), felt()) << "seat " << k;
  }
}

TEST_F(TableDraw, NoIconsForSeatsBeyondTheTableOrForTheHuman) {
  table.rules.seat_count = 3;
  for (int k = 1; k < MAX_SEATS; ++k) table.state.seats[k].last_action = "Call";
  // The human is recognised by name, not by seat number: seat 2 is within the three seats, yet
  // gets no icon.
  table.state.seats[2].name = table.state.human_name;
  draw_action_icons(display, table);
  expect_block(-3, 79, 40, 16, CALL_ICON, "icon of seat 1");
  for (int k = 2; k < MAX_SEATS; ++k)
    EXPECT_EQ(at(ENEMY_CARD_X[k - 1] + 6, 85), felt()) << "seat " << k;
}

// The dealer marker sits beside the dealer's bet.

struct DealerCase {
  int dealer;
  int seat_count;
  int x, y;
  const char* log;
};

class DealerMarker : public TableFixture, public ::testing::WithParamInterface<DealerCase> {};

TEST_P(DealerMarker, StandsBesideTheDealersBet) {
  const DealerCase& c = GetParam();
  table.state.dealer_seat = c.dealer;
  table.rules.seat_count = c.seat_count;
  LogCapture log;
  draw_panel(display, table, "Enemy Stats", nullptr);
  expect_block(c.x, c.y, 10, 10, DEALER_COLOUR, "dealer marker");
  EXPECT_EQ(log.text(), c.log);
}

// Seat 0's marker stays put whatever the seat count, and logs nothing. The other x positions are
// not an even 46 apart: from 27, seat 3 would come to 119 but stands at 120.
INSTANTIATE_TEST_SUITE_P(Seats, DealerMarker,
                         ::testing::ValuesIn(std::vector<DealerCase>{
                             {0, 8, 164, 224, ""},
                             {0, 3, 164, 224, ""},
                             {1, 8, 27, 36, "Dealer: 1\n"},
                             {3, 8, 120, 36, "Dealer: 3\n"},
                             {7, 8, 303, 36, "Dealer: 7\n"},
                             {2, 3, 73, 36, "Dealer: 2\n"},
                         }),
                         [](const auto& info) {
                           // Dealer 0 appears twice, so the seat count is needed to keep the names
                           // unique: Seat0Of8 and Seat0Of3.
                           return "Seat" + std::to_string(info.param.dealer) + "Of" +
                                  std::to_string(info.param.seat_count);
                         });

// The seat is still logged although nothing is drawn. Row 36 is the top row of the computer seats'
// markers, so scanning its full width finds one at any of them; ASSERT stops at the first wrong
// pixel.
TEST_F(TableDraw, ADealerSeatOffTheTableDrawsNoMarker) {
  table.state.dealer_seat = 9;
  LogCapture log;
  draw_panel(display, table, "Enemy Stats", nullptr);
  for (int x = 0; x < 320; x += 1) ASSERT_EQ(at(x, 36), felt()) << "x " << x;
  EXPECT_EQ(log.text(), "Dealer: 9\n");
}

}  // namespace
