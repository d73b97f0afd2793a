// SPDX-License-Identifier: GPL-3.0-or-later
// Each card's face in the card-set picture.
#include <gtest/gtest.h>

#include <vector>

#include "gfx/layout.h"
#include "support.h"
#include "table/seats.h"

namespace {

// Checks the deck that build_card_table makes and the rectangle card_clip gives for each of its
// cards. SetUp builds the table afresh before every test, so no test sees another's changes. Named
// entries pin single cards field by field, and a loop then holds the whole deck to the column and
// row rules. A default-made card covers the case with no face.
class CardClipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_everything();
    build_card_table(card_table);
  }

  Deck card_table;
};

struct TableEntry {
  int index;
  int value;
  const char* suit;
  const char* name;
  SDL_Rect clip;
};

class CardTableEntry : public CardClipTest, public ::testing::WithParamInterface<TableEntry> {};

TEST_P(CardTableEntry, HoldsValueSuitNameAndClip) {
  const TableEntry& e = GetParam();
  const Card& card = card_table[e.index];
  const SDL_Rect clip = card_clip(card);
  EXPECT_EQ(card.value, e.value);
  EXPECT_EQ(card.suit, e.suit);
  EXPECT_EQ(card.name, e.name);
  EXPECT_EQ(clip.x, e.clip.x);
  EXPECT_EQ(clip.y, e.clip.y);
  EXPECT_EQ(clip.w, e.clip.w);
  EXPECT_EQ(clip.h, e.clip.h);
}

// The index is 13 times the suit's block plus the value. Entry 34 is 2 * 13 + 8, so Herz with
// value 8, and its x is 324 - 27 * 8 = 108.
INSTANTIATE_TEST_SUITE_P(NamedEntries, CardTableEntry,
                         ::testing::ValuesIn(std::vector<TableEntry>{
                             {0, 0, "Pik", "Zwei", {324, 117, 27, 39}},
                             {12, 12, "Pik", "Ass", {0, 117, 27, 39}},
                             {13, 0, "Kreuz", "Zwei", {324, 78, 27, 39}},
                             {38, 12, "Herz", "Ass", {0, 0, 27, 39}},
                             {50, 11, "Karo", "Koenig", {27, 39, 27, 39}},
                             {51, 12, "Karo", "Ass", {0, 39, 27, 39}},
                             {34, 8, "Herz", "Zehn", {108, 0, 27, 39}},
                         }));

TEST_F(CardClipTest, EveryClipFollowsTheColumnAndRowRules) {
  // Listed in deck order, which differs from the order of rows in the picture: card 38 gives 38 /
  // 13 = 2, so y 0.
  const int rows[] = {117, 78, 0, 39};  // Pik, Kreuz, Herz, Karo
  for (int i = 0; i < DECK_SIZE; ++i) {
    const Card& card = card_table[i];
    const SDL_Rect clip = card_clip(card);
    EXPECT_EQ(card.value, i % 13);
    EXPECT_EQ(clip.x, 324 - 27 * card.value) << i;
    EXPECT_EQ(clip.y, rows[i / 13]) << i;
    EXPECT_EQ(clip.w, 27);
    EXPECT_EQ(clip.h, 39);
  }
}

// Only the size has to be zero; x and y are left open.
TEST_F(CardClipTest, ACardWithoutASuitDrawsNothing) {
  const SDL_Rect clip = card_clip(Card{});
  EXPECT_EQ(clip.w, 0);
  EXPECT_EQ(clip.h, 0);
}

}  // namespace
