// Card table, deck and the sorted insert.
#include "table/cards.h"
#include "table/state.h"

#include <gtest/gtest.h>

#include <set>

#include "core_support.h"

namespace {

class CardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_core_state();
    build_card_table();
  }
};

TEST_F(CardsTest, DeckIsAPermutationOfTheCardTable) {
  deck_seed = [] { return 77u; };
  const Deck shuffled = build_deck();
  std::set<std::pair<int, std::string>> seen;
  for (const Card& card : shuffled) seen.insert({card.value, card.suit});
  EXPECT_EQ(seen.size(), 52u);
}

TEST_F(CardsTest, SameSeedGivesTheSameDeckAndOtherSeedsDiffer) {
  deck_seed = [] { return 1234u; };
  const Deck first = build_deck();
  const Deck second = build_deck();
  deck_seed = [] { return 99u; };
  const Deck third = build_deck();
  int same = 0, differ = 0;
  for (int i = 0; i < DECK_SIZE; ++i) {
    EXPECT_EQ(first[i].value, second[i].value);
    EXPECT_EQ(first[i].suit, second[i].suit);
    (first[i].value == third[i].value && first[i].suit == third[i].suit) ? ++same : ++differ;
  }
  EXPECT_GT(differ, 0);
}

TEST_F(CardsTest, DrawOfTheTopGeneratorValueReachesK) {
  random_source = [] { return 2147483647; };
  EXPECT_EQ(draw(52), 52);
  random_source = [] { return 2147483646; };
  EXPECT_EQ(draw(52), 51);
  random_source = [] { return 0; };
  EXPECT_EQ(draw(100), 0);
}

TEST_F(CardsTest, DeckRedrawsTheOutOfRangeIndex) {
  // The first number maps to 52 and must be thrown away, never read past the table.
  static int calls;
  calls = 0;
  random_source = [] { return calls++ == 0 ? 2147483647 : std::rand(); };
  const Deck shuffled = build_deck();
  std::set<std::pair<int, std::string>> seen;
  for (const Card& card : shuffled) seen.insert({card.value, card.suit});
  EXPECT_EQ(seen.size(), 52u);
}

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
  EXPECT_EQ(seat.hole[0].value, 9);
  EXPECT_EQ(seat.hole[1].value, 3);
}

TEST_F(CardsTest, AnEighthCardIsCountedButNotStored) {
  Player seat;
  for (int value : {0, 1, 2, 3, 4, 5, 6}) add_card(seat, card_of_value(value));
  const auto before = seat.hand;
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
