// SPDX-License-Identifier: GPL-3.0-or-later
// A table made of plain-coloured fixture pictures, so the screen's pixels tell what was drawn.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "gfx/display.h"
#include "gfx/layout.h"
#include "input/wait.h"
#include "platform/seams.h"
#include "support.h"
#include "table/seats.h"
#include "table/table.h"

// Every card face of the fixture sheet has its own colour: red by column, green by row.
inline Rgb face_colour(int column, int row) {
  return {8 + 16 * column, 40 + 40 * row, 64};
}
const Rgb BACK_COLOUR{248, 0, 248};
const Rgb FELT_COLOUR{0, 96, 0};
const Rgb DEALER_COLOUR{0, 0, 248};
const Rgb OUT_ICON{248, 248, 0};
const Rgb RAISE_ICON{0, 248, 248};
const Rgb CHECK_ICON{128, 128, 128};
const Rgb CALL_ICON{248, 128, 0};

// What a colour reads back as once it has been through the 16-bit screen.
inline Rgb on_screen(Rgb colour) {
  const Uint32 mapped = SDL_MapRGB(screen->format, colour.r, colour.g, colour.b);
  Uint8 r, g, b;
  SDL_GetRGB(mapped, screen->format, &r, &g, &b);
  return {r, g, b};
}

// The colour a card's face shows in the fixture sheet.
inline Rgb card_colour(const Card& card) {
  return face_colour(card_clip(card).x / 27, card_clip(card).y / 39);
}

inline void fill(SDL_Surface* surface, SDL_Rect rect, Rgb colour) {
  SDL_FillRect(surface, &rect, SDL_MapRGB(surface->format, colour.r, colour.g, colour.b));
}

class TableFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_everything();
    seams->pause_function = [](Uint32 ms) { pauses.push_back(ms); };
    pauses.clear();
    build_card_table(table.state.card_table);
    // A fixed order that is not the card table's: position i holds card 7i + 3.
    for (int i = 0; i < DECK_SIZE; ++i)
      table.state.deck[i] = table.state.card_table[(7 * i + 3) % DECK_SIZE];
    for (int s = 0; s < MAX_SEATS; ++s) table.state.seats[s].name = "Seat" + std::to_string(s);
    table.state.seats[0].name = table.state.human_name;

    display.cards_image = make_surface(13 * 27, 182, {255, 255, 255});
    for (int column = 0; column < 13; ++column)
      for (int row = 0; row < 4; ++row)
        fill(display.cards_image,
             {static_cast<Sint16>(27 * column), static_cast<Sint16>(39 * row), 27, 39},
             face_colour(column, row));
    fill(display.cards_image, {27, 156, 19, 26}, BACK_COLOUR);

    display.background_image = make_surface(320, 240, FELT_COLOUR);
    display.dealer_image = make_surface(10, 10, DEALER_COLOUR);

    // Filled in this order the check icon (from y 30) covers the raise icon's last two rows,
    // as in the real sheet.
    display.action_icons_image = make_surface(292, 64, {255, 255, 255});
    fill(display.action_icons_image, {252, 0, 40, 16}, OUT_ICON);
    fill(display.action_icons_image, {252, 16, 40, 16}, RAISE_ICON);
    fill(display.action_icons_image, {252, 30, 40, 16}, CHECK_ICON);
    fill(display.action_icons_image, {252, 48, 40, 16}, CALL_ICON);

    fill(screen, {0, 0, 320, 240}, FELT_COLOUR);
  }

  void TearDown() override {
    free_table_pictures(display);
    seams->pause_function = [](Uint32) {};
  }

  Rgb at(int x, int y) const { return pixel_at(screen, x, y); }
  Rgb felt() const { return on_screen(FELT_COLOUR); }

  // Checks that a w x h rectangle of one colour stands exactly at (x, y): its corners have the
  // colour, the pixels just left of and above it do not (when they are on the screen).
  void expect_block(int x, int y, int w, int h, Rgb colour, const std::string& what) {
    SCOPED_TRACE(what + " at (" + std::to_string(x) + "," + std::to_string(y) + ")");
    const Rgb want = on_screen(colour);
    const int left = x < 0 ? 0 : x;
    EXPECT_EQ(at(left, y), want);
    EXPECT_EQ(at(x + w - 1, y + h - 1), want);
    if (x > 0) {
      EXPECT_NE(at(x - 1, y), want);
    }
    if (y > 0) {
      EXPECT_NE(at(left, y - 1), want);
    }
    if (x + w < 320) {
      EXPECT_NE(at(x + w, y + h - 1), want);
    }
    if (y + h < 240) {
      EXPECT_NE(at(x + w - 1, y + h), want);
    }
  }

  static std::vector<Uint32> pauses;

  Table table;
  Display display = test_display();  // the fixture pictures below, the test program's fonts
  ViewSettings view;
};

inline std::vector<Uint32> TableFixture::pauses;
