// SPDX-License-Identifier: GPL-3.0-or-later
// The offer to go on with the last game, answered by every input the screen takes.
#include "screens/offer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gfx/display.h"
#include "gfx/layout.h"
#include "gfx/pictures.h"
#include "input/hit_areas.h"
#include "input/wait.h"
#include "platform/buttons.h"
#include "platform/platform.h"
#include "platform/seams.h"
#include "support.h"

namespace {

// What the player does at the offer, one pass of the wait after another.
struct OfferAnswer {
  const char* what;
  std::vector<std::function<void()>> passes;
  bool goes_on;
};

void PrintTo(const OfferAnswer& answer, std::ostream* out) {
  *out << answer.what;
}

std::function<void()> button(int number) {
  return [number] { push_button(number); };
}
std::function<void()> key(SDLKey pressed) {
  return [pressed] {
    test_device().keys_act_as_pad = true;
    push_key(pressed);
  };
}
std::function<void()> tap_row(int row) {
  const Area& band = offer_row_tap_areas[row];
  return [band] { push_click(band.x + band.w / 2, band.y + band.h / 2); };
}

const std::vector<OfferAnswer> OFFER_ANSWERS = {
    {"B goes on", {button(BUTTON_B)}, true},
    {"Down then B is a new game", {button(BUTTON_DOWN), button(BUTTON_B)}, false},
    {"Down, Up, B goes on", {button(BUTTON_DOWN), button(BUTTON_UP), button(BUTTON_B)}, true},
    {"A, Y and START choose nothing",
     {button(BUTTON_A), button(BUTTON_Y), button(BUTTON_START), button(BUTTON_DOWN),
      button(BUTTON_B)},
     false},
    {"the keys down and b", {key(SDLK_DOWN), key(SDLK_b)}, false},
    {"the key b", {key(SDLK_b)}, true},
    {"a tap on new game", {tap_row(1)}, false},
    {"a tap on go on after Down", {button(BUTTON_DOWN), tap_row(0)}, true},
    {"a tap beside the rows", {[] { push_click(10, 10); }, tap_row(1)}, false},
};

class Offer : public ::testing::TestWithParam<OfferAnswer> {
 protected:
  void SetUp() override { reset_everything(); }
  void TearDown() override { reset_everything(); }
};

TEST_P(Offer, IsAnsweredByEveryInputOfTheScreen) {
  const OfferAnswer& answer = GetParam();
  size_t next = 0;
  seams->before_wait = [&](WaitSite site) {
    EXPECT_EQ(site, WaitSite::Offer);
    ASSERT_LT(next, answer.passes.size()) << "the offer waited again";
    answer.passes[next++]();
  };
  EXPECT_EQ(offer_to_go_on(test_display(), "Hand 3, 8 seats, elimination"), answer.goes_on);
  EXPECT_EQ(next, answer.passes.size());
}

// The panel's picture is the result panel's, whose divider would run down the middle of the
// centred texts: no pixel of the middle column has the divider's colour.
TEST(OfferPanel, ShowsNoDividerDownTheMiddle) {
  reset_everything();
  SDL_Surface* panel = load_picture(RESULTS_PATH);
  ASSERT_NE(panel, nullptr);
  Rgb divider = pixel_at(panel, results_divider.x, results_divider.y + results_divider.h / 2);
  ASSERT_NE(divider,
            pixel_at(panel, results_divider.x - 1, results_divider.y + results_divider.h / 2));
  SDL_FreeSurface(panel);
  seams->before_wait = [&](WaitSite) {
    // The colour as the screen's pixel format holds it.
    Uint8 r, g, b;
    SDL_GetRGB(SDL_MapRGB(screen->format, divider.r, divider.g, divider.b), screen->format, &r, &g,
               &b);
    divider = {r, g, b};
    for (int y = results_divider.y; y < results_divider.bottom(); ++y)
      EXPECT_NE(pixel_at(screen, offer_panel_pos.x + results_divider.x, offer_panel_pos.y + y),
                divider)
          << "row " << y << " of the panel";
    push_button(BUTTON_B);
  };
  EXPECT_TRUE(offer_to_go_on(test_display(), "Hand 3, 8 seats, elimination"));
  reset_everything();
}

INSTANTIATE_TEST_SUITE_P(Inputs, Offer, ::testing::ValuesIn(OFFER_ANSWERS),
                         [](const auto& info) { return case_name(info.param.what); });

}  // namespace
