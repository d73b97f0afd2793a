// SPDX-License-Identifier: GPL-3.0-or-later
// The hint on the 320x240 screen: drawn at the human's turn only when it is on, only inside its
// own area, and every hand's name and chance fit there.
#include <SDL/SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/display.h"
#include "gfx/layout.h"
#include "table_fixture.h"
#include "screens/table_view.h"
#include "table/deal.h"
#include "table/hint.h"
#include "table/showdown.h"

namespace {

class HintView : public TableFixture {
 protected:
  // The screen after the human's turn was drawn, pixel by pixel.
  std::vector<Rgb> turn_screen() {
    const TableLook look{display, view};
    const TableView table_view = sdl_table_view(look);
    table_view.human_asked(table_view.context, table);
    std::vector<Rgb> pixels;
    for (int y = 0; y < 240; ++y)
      for (int x = 0; x < 320; ++x) pixels.push_back(at(x, y));
    return pixels;
  }
};

TEST_F(HintView, IsDrawnOnlyWhenOnAndOnlyInsideItsArea) {
  ASSERT_NE(display.font_oblique, nullptr);
  table.rules.seat_count = 8;
  table.state.betting_round = 3;
  for (int r = 0; r <= 3; ++r) deal_round(table, table.state.deck, r);
  for (Player& seat : table.state.seats) seat.last_action = "Call";

  const std::vector<Rgb> without = turn_screen();
  table.hint = hint_for(table, 500);  // computed, but the settings keep it off
  EXPECT_EQ(turn_screen(), without);

  table.hints.on = true;
  const std::vector<Rgb> with = turn_screen();
  int changed_inside = 0;
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x) {
      const size_t i = static_cast<size_t>(y * 320 + x);
      if (with[i] == without[i]) continue;
      ASSERT_TRUE(hint_area.contains({x, y})) << "the hint drew at (" << x << "," << y << ")";
      ++changed_inside;
    }
  EXPECT_GT(changed_inside, 100);
}

TEST_F(HintView, EveryHandsNameAndTheWidestChanceFitTheArea) {
  ASSERT_NE(display.font_oblique, nullptr);
  Hint widest;
  widest.chance.share = 1;
  widest.chance.margin = 0.09;
  std::vector<std::string> texts = {hint_chance_text(widest)};
  widest.chance.margin = 0;
  texts.push_back(hint_chance_text(widest));
  for (int category = 0; category <= 8; ++category) texts.push_back(category_name(category));
  const int line_height = TTF_FontLineSkip(display.font_oblique);
  EXPECT_LE(line_height, hint_area.h / 2);  // two lines, one above the other
  for (const std::string& text : texts) {
    int w = 0, h = 0;
    ASSERT_EQ(TTF_SizeText(display.font_oblique, text.c_str(), &w, &h), 0);
    EXPECT_LE(w, hint_area.w) << text;
  }
}

}  // namespace
