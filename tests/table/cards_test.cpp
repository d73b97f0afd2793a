// SPDX-License-Identifier: GPL-3.0-or-later
// Card table, deck and the sorted insert.
#include "table/deal.h"
#include "table/seats.h"
#include "table/table.h"

#include <gtest/gtest.h>

#include <set>

#include "core_support.h"

namespace {

// Checks that build_deck shuffles the 52-card table without repeating a card, that the order
// follows from the seed, and that add_card keeps a hand sorted within its slots. SetUp fills the
// card table first, because the decks are built from it. Both deck_seeds and the scriptable
// generator in random belong to the table, so a test steers a shuffle by setting them before it
// calls build_deck.
class CardsTest : public ::testing::Test {
 protected:
  void SetUp() override { build_card_table(table.state.card_table); }

  Table table;
};

TEST_F(CardsTest, DeckIsAPermutationOfTheCardTable) {
  table.deck_seeds.next = 77;
  const Deck shuffled = build_deck(table);
  std::set<std::pair<int, std::string>> seen;
  for (const Card& card : shuffled) seen.insert({card.value, card.suit});
  // A repeated card would collapse in the set, so 52 entries prove that no card came twice.
  EXPECT_EQ(seen.size(), 52u);
}

TEST_F(CardsTest, SameSeedGivesTheSameDeckAndOtherSeedsDiffer) {
  table.deck_seeds.next = 1234;
  const Deck first = build_deck(table);
  // The seed is not set again here, so equal decks also show that a fresh table's step leaves it
  // at 1234.
  const Deck second = build_deck(table);
  table.deck_seeds.next = 99;
  const Deck third = build_deck(table);
  int same = 0, differ = 0;
  for (int i = 0; i < DECK_SIZE; ++i) {
    EXPECT_EQ(first[i].value, second[i].value);
    EXPECT_EQ(first[i].suit, second[i].suit);
    (first[i].value == third[i].value && first[i].suit == third[i].suit) ? ++same : ++differ;
  }
  EXPECT_GT(differ, 0);
}

TEST_F(CardsTest, DrawOfTheTopGeneratorValueReachesK) {
  table.random.script = [] { return 2147483647; };
  // The top value maps to 52 itself, one past the last index of 52 cards. One less gives 52 *
  // 2147483646 / 2147483647, just under 52, which is cut to 51.
  EXPECT_EQ(draw(table.random, 52), 52);
  table.random.script = [] { return 2147483646; };
  EXPECT_EQ(draw(table.random, 52), 51);
  table.random.script = [] { return 0; };
  EXPECT_EQ(draw(table.random, 100), 0);
}

TEST_F(CardsTest, DeckRedrawsTheOutOfRangeIndex) {
  // The first number maps to 52 and must be thrown away, never read past the table.
  Random own(5);
  int calls = 0;
  table.random.script = [&] { return calls++ == 0 ? 2147483647 : own.next(); };
  const Deck shuffled = build_deck(table);
  std::set<std::pair<int, std::string>> seen;
  for (const Card& card : shuffled) seen.insert({card.value, card.suit});
  EXPECT_EQ(seen.size(), 52u);
}

// Each deck reseeds the table's generator: `next`, moving on by `step`; a clock wins over both.
TEST_F(CardsTest, EachDeckTakesTheNextSeedOfItsTableAlone) {
  Table other = table;  // a second table with the same card table
  table.deck_seeds = {500, 1};
  other.deck_seeds = {501, 0};
  build_deck(table);                        // seed 500
  const Deck from_501 = build_deck(table);  // seed 501
  EXPECT_EQ(table.deck_seeds.next, 502u);
  for (int i = 0; i < 3; ++i) {
    const Deck again = build_deck(other);  // step 0: seed 501 every time
    for (int k = 0; k < DECK_SIZE; ++k)
      ASSERT_EQ(again[k].name + again[k].suit, from_501[k].name + from_501[k].suit);
  }
  other.deck_seeds.clock = [] { return 500u; };
  const Deck clocked = build_deck(other);
  EXPECT_EQ(other.deck_seeds.next, 501u) << "the clock leaves the counted seeds alone";
  // Winding the seed back to 500 rebuilds the deck that the clock's 500 must have produced.
  table.deck_seeds = {500, 1};
  const Deck from_500 = build_deck(table);
  for (int k = 0; k < DECK_SIZE; ++k)
    EXPECT_EQ(clocked[k].name + clocked[k].suit, from_500[k].name + from_500[k].suit);
}

// The value also indexes RANK_NAMES, so it must be a valid rank.
Card card_of_value(int value) {
  Card card;
  card.value = value;
  card.suit = "Herz";
  card.name = RANK_NAMES[value];
  return card;
}

TEST_F(CardsTest, AddCardKeepsTheHandSortedAndRecordsTheHoleCards) {
  Player seat;
  for (int value : {9, 3, 12, 3}) add_card(seat, card_of_value(value));
  ASSERT_EQ(seat.cardcount, 4);
  EXPECT_EQ(seat.hand[0].value, 3);
  EXPECT_EQ(seat.hand[1].value, 3);
  EXPECT_EQ(seat.hand[2].value, 9);
  EXPECT_EQ(seat.hand[3].value, 12);
  // hole keeps the order of arrival, 9 then 3, while hand is sorted to 3, 3, 9, 12.
  EXPECT_EQ(seat.hole[0].value, 9);
  EXPECT_EQ(seat.hole[1].value, 3);
}

TEST_F(CardsTest, AnEighthCardIsCountedButNotStored) {
  Player seat;
  for (int value : {0, 1, 2, 3, 4, 5, 6}) add_card(seat, card_of_value(value));
  const auto before = seat.hand;
  // The count rises past the stored cards, so a loop over hand must not trust cardcount alone.
  add_card(seat, card_of_value(12));
  EXPECT_EQ(seat.cardcount, 8);
  for (int i = 0; i < HAND_SLOTS; ++i) EXPECT_EQ(seat.hand[i].value, before[i].value);
}

TEST(PlayerRecord, StartsInTheHandWithNoActionShown) {
  Player seat;
  EXPECT_TRUE(seat.in_hand);
  EXPECT_EQ(seat.last_action, " ");
  EXPECT_EQ(seat.name, "");
  EXPECT_EQ(seat.cardcount, 0);
}

}  // namespace
