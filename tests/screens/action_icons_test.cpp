// SPDX-License-Identifier: GPL-3.0-or-later
// The action icons shown at the table's pace: a pause, the icons on the screen, a pause; at the
// human's turn the flip between them is the moment from which presses count.
#include "screens/action_icons.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/buttons.h"
#include "platform/seams.h"
#include "table_fixture.h"

namespace {

// Seat 1's call icon stands at its card's x - 14, y 79.
constexpr int ICON_X = 11 - 14 + 20, ICON_Y = 85;

class ActionIcons : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    table.state.seats[1].last_action = "Call";
    seen_at_pauses.clear();
    drop_earlier_presses();
  }

  // What seat 1's icon place showed at each pause: whether the icon was there yet.
  static std::vector<bool> seen_at_pauses;
};
std::vector<bool> ActionIcons::seen_at_pauses;

// The joystick buttons queued now, in order, taken out of the queue.
std::vector<int> queued_buttons() {
  std::vector<int> buttons;
  SDL_PumpEvents();
  SDL_Event event;
  while (SDL_PollEvent(&event))
    if (event.type == SDL_JOYBUTTONDOWN) buttons.push_back(event.jbutton.button);
  return buttons;
}

TEST_F(ActionIcons, PausesTwiceOnlyWhileTheHumanIsInTheHand) {
  view.game_speed = 150;
  show_action_icons(display, table, view.game_speed);
  EXPECT_EQ(pauses, (std::vector<Uint32>{150, 150}));
  pauses.clear();
  table.state.seats[0].in_hand = false;
  show_action_icons(display, table, view.game_speed);
  EXPECT_TRUE(pauses.empty());
  EXPECT_EQ(at(ICON_X, ICON_Y), on_screen(CALL_ICON));  // drawn all the same
}

TEST_F(ActionIcons, TheIconsComeBetweenThePauses) {
  seams->pause_function = [](Uint32) {
    seen_at_pauses.push_back(pixel_at(screen, ICON_X, ICON_Y) == on_screen(CALL_ICON));
  };
  show_action_icons(display, table, 10);
  EXPECT_EQ(seen_at_pauses, (std::vector<bool>{false, true}));
}

// Each pause pushes a press of its own: A before the flip, B after it. Only a turn's flip drops
// what came before it; the press in the pause after the flip is kept either way.
struct AskCase {
  bool asks;
  std::vector<int> kept;
};

class ActionIconsAsking : public ActionIcons, public ::testing::WithParamInterface<AskCase> {};

TEST_P(ActionIconsAsking, TheTurnsFlipDropsOnlyThePressesBeforeIt) {
  static int pause_count;
  pause_count = 0;
  seams->pause_function = [](Uint32) { push_button(pause_count++ == 0 ? BUTTON_A : BUTTON_B); };
  show_action_icons(display, table, 10, GetParam().asks);
  EXPECT_EQ(pause_count, 2);
  EXPECT_EQ(queued_buttons(), GetParam().kept);
}

const AskCase ASK_CASES[] = {
    {true, {BUTTON_B}},
    {false, {BUTTON_A, BUTTON_B}},
};
INSTANTIATE_TEST_SUITE_P(Turn, ActionIconsAsking, ::testing::ValuesIn(ASK_CASES));

}  // namespace
