// SPDX-License-Identifier: GPL-3.0-or-later
// Taps and clicks as the console's pad: the hit areas of each screen, the waits handing mouse
// presses on as buttons, and a visit played by pushed mouse events.
#include "input/taps.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/shutdown_steps.h"
#include "gfx/display.h"
#include "gfx/layout.h"
#include "input/hit_areas.h"
#include "input/wait.h"
#include "platform/buttons.h"
#include "platform/page.h"
#include "platform/platform.h"
#include "platform/seams.h"
#include "screens/splash.h"
#include "support.h"
#include "table/table.h"

namespace {

// ---- the hit areas -------------------------------------------------------------------------

struct TapCase {
  std::string what;
  WaitSite site;
  int x, y;  // game pixels
  int button;
  int row;
};

// Failure messages and test names name the case.
void PrintTo(const TapCase& c, std::ostream* out) {
  *out << c.what;
}

constexpr WaitSite TABLE = WaitSite::HumanTurn;
constexpr WaitSite MENU = WaitSite::Menu;

const std::vector<TapCase> TAP_CASES = {
    // The table: Y above, A and B below, left of the human's plate and below the pot's.
    {"Y at its label", TABLE, 46, 195, BUTTON_Y, NO_ROW},
    {"Y at its top left corner", TABLE, 0, 170, BUTTON_Y, NO_ROW},
    {"Y at its bottom right corner", TABLE, 137, 211, BUTTON_Y, NO_ROW},
    {"nothing on the pot's plate above Y", TABLE, 40, 169, NO_BUTTON, NO_ROW},
    {"nothing on the human's plate right of Y", TABLE, 138, 195, NO_BUTTON, NO_ROW},
    {"A at its label", TABLE, 31, 217, BUTTON_A, NO_ROW},
    {"A at its top left corner", TABLE, 0, 212, BUTTON_A, NO_ROW},
    {"A at its bottom right corner", TABLE, 66, 239, BUTTON_A, NO_ROW},
    {"B at its label", TABLE, 80, 217, BUTTON_B, NO_ROW},
    {"B at its top left corner", TABLE, 67, 212, BUTTON_B, NO_ROW},
    {"B at its bottom right corner", TABLE, 137, 239, BUTTON_B, NO_ROW},
    {"nothing on the human's plate right of B", TABLE, 138, 239, NO_BUTTON, NO_ROW},
    {"nothing on the flop", TABLE, 100, 150, NO_BUTTON, NO_ROW},
    {"nothing on the human's cards", TABLE, 230, 210, NO_BUTTON, NO_ROW},
    {"nothing on an opponent", TABLE, 20, 20, NO_BUTTON, NO_ROW},
    {"nothing left of the table", TABLE, -1, 200, NO_BUTTON, NO_ROW},
    // The menu: the start buttons in the left column, the value rows split in two.
    {"plain game at its top left corner", MENU, 0, 127, BUTTON_B, 0},
    {"plain game at its button", MENU, 60, 150, BUTTON_B, 0},
    {"plain game at its bottom right corner", MENU, 145, 182, BUTTON_B, 0},
    {"elimination at its top left corner", MENU, 0, 183, BUTTON_B, 5},
    {"elimination at its bottom right corner", MENU, 145, 239, BUTTON_B, 5},
    {"nothing on the hint band over the start buttons", MENU, 60, 126, NO_BUTTON, NO_ROW},
    {"nothing on the hint band over the values", MENU, 200, 126, NO_BUTTON, NO_ROW},
    {"nothing on the title", MENU, 160, 20, NO_BUTTON, NO_ROW},
    {"background back at its left edge", MENU, 146, 127, BUTTON_Y, 1},
    {"background back at the split", MENU, 243, 157, BUTTON_Y, 1},
    {"background on past the split", MENU, 244, 127, BUTTON_A, 1},
    {"background on at its right edge", MENU, 319, 157, BUTTON_A, 1},
    {"card set back at its top", MENU, 146, 158, BUTTON_Y, 2},
    {"card set on at its bottom", MENU, 319, 184, BUTTON_A, 2},
    {"speed back at its top", MENU, 243, 185, BUTTON_Y, 3},
    {"speed on at its bottom", MENU, 244, 213, BUTTON_A, 3},
    {"seats back at its top", MENU, 146, 214, BUTTON_Y, 4},
    {"seats on at the screen's corner", MENU, 319, 239, BUTTON_A, 4},
    {"nothing below the screen", MENU, 319, 240, NO_BUTTON, NO_ROW},
    // The offer to go on: each row's band chooses the row shown there.
    {"the first row at its text", WaitSite::Offer, 30, 55, BUTTON_B, 0},
    {"the second row at its top", WaitSite::Offer, 110, 65, BUTTON_B, 1},
    {"the last row shown at its right end", WaitSite::Offer, 309, 171, BUTTON_B, 6},
    {"nothing on the offer's headline", WaitSite::Offer, 160, 35, NO_BUTTON, NO_ROW},
    {"nothing on the offer's keys", WaitSite::Offer, 160, 218, NO_BUTTON, NO_ROW},
    {"nothing on the splash around the offer", WaitSite::Offer, 5, 120, NO_BUTTON, NO_ROW},
    // The screens that wait for a button: anywhere.
    {"splash at its top left corner", WaitSite::Splash, 0, 0, BUTTON_B, NO_ROW},
    {"splash at its bottom right corner", WaitSite::Splash, 319, 239, BUTTON_B, NO_ROW},
    {"nothing right of the splash", WaitSite::Splash, 320, 0, NO_BUTTON, NO_ROW},
    {"result panel in the middle", WaitSite::Result, 160, 120, BUTTON_B, NO_ROW},
    {"result panel at its corner", WaitSite::Result, 319, 0, BUTTON_B, NO_ROW},
    {"final win is START at its top left corner", WaitSite::FinalWin, 0, 0, BUTTON_START, NO_ROW},
    {"final win is START at its bottom right", WaitSite::FinalWin, 319, 239, BUTTON_START, NO_ROW},
};

class TapCases : public ::testing::TestWithParam<TapCase> {};

TEST_P(TapCases, StandsForItsButtonAndRow) {
  const TapCase& c = GetParam();
  const Tap tap = tap_at(c.site, c.x, c.y);
  EXPECT_EQ(tap.button, c.button);
  EXPECT_EQ(tap.row, c.row);
}

INSTANTIATE_TEST_SUITE_P(Screens, TapCases, ::testing::ValuesIn(TAP_CASES),
                         [](const auto& info) { return case_name(info.param.what); });

// For a finger: a phone shows the game about 1.2 times as large; 40 of its pixels each way are
// 34 game pixels. Where the rows stand closer (the A and B row and the menu's values) an area
// is as high as the layout allows, but never under 26.
TEST(TapAreas, AreLargeEnoughForAFinger) {
  for (const Area& area : button_tap_areas) {
    EXPECT_GE(area.w, 34);
    EXPECT_GE(area.h, 26);
  }
  for (const Area& area : menu_row_tap_areas) {
    EXPECT_GE(area.w, 34);
    EXPECT_GE(area.h, 26);
  }
}

// ---- mouse presses in the waits --------------------------------------------------------------

class TapsInTheWait : public ::testing::Test {
 protected:
  void SetUp() override { reset_everything(); }
  void TearDown() override {
    close_scaled_screen();
    reset_everything();
  }

  // What one pass at `site` hands on: joystick buttons by number, a chosen row as -100 - row,
  // any other event as -1.
  std::vector<int> one_pass(WaitSite site) {
    std::vector<int> seen;
    wait_pass(site, [&](const SDL_Event& event) {
      if (event.type == SDL_JOYBUTTONDOWN)
        seen.push_back(event.jbutton.button);
      else if (event.type == ROW_CHOSEN_EVENT)
        seen.push_back(-100 - event.user.code);
      else
        seen.push_back(-1);
    });
    return seen;
  }
};

TEST_F(TapsInTheWait, AClickInTheScaledWindowIsTheButtonUnderItAndOthersAreDropped) {
  ASSERT_TRUE(open_scaled_screen(3));
  const Point fold = button_label_pos[1];
  push_click(fold.x * 3 + 2, fold.y * 3 + 2);                            // A-Fold
  push_click(fold.x * 3, fold.y * 3, SDL_BUTTON_RIGHT);                  // not the left button
  push_click(community_card_pos[0].x * 3, community_card_pos[0].y * 3);  // the flop
  push_click(button_label_pos[2].x * 3, button_label_pos[2].y * 3);      // B
  EXPECT_EQ(one_pass(WaitSite::HumanTurn), (std::vector<int>{BUTTON_A, BUTTON_B}));
}

TEST_F(TapsInTheWait, AMenuTapChoosesItsRowBeforeItsPress) {
  const Point seats = menu_value_pos[3];
  push_click(seats.x, seats.y);
  push_click(menu_selector_pos[5].x, menu_selector_pos[5].y);
  EXPECT_EQ(one_pass(WaitSite::Menu), (std::vector<int>{-104, BUTTON_Y, -105, BUTTON_B}));
}

// The page's thumb buttons come as the pad's presses, a menu button's row first, whatever the
// keys do meanwhile.
TEST_F(TapsInTheWait, AThumbButtonIsThePadsPressWithItsRowFirst) {
  test_device().keys_act_as_pad = true;
  press_from_page(BUTTON_A, 3);
  push_key(SDLK_c);
  press_from_page(BUTTON_B, -1);
  EXPECT_EQ(one_pass(WaitSite::Menu), (std::vector<int>{-103, BUTTON_A, BUTTON_Y, BUTTON_B}));
}

// The handheld's touchscreen: no keys play the pad, the screen is not scaled, taps still count.
TEST_F(TapsInTheWait, TapsCountWithoutKeysAndUnscaled) {
  ASSERT_FALSE(device().keys_act_as_pad);
  push_click(0, 0);
  push_button(BUTTON_A);
  EXPECT_EQ(one_pass(WaitSite::FinalWin), (std::vector<int>{BUTTON_START, BUTTON_A}));
}

TEST_F(TapsInTheWait, OtherMouseEventsGoOnUntouched) {
  SDL_Event release{};
  release.type = SDL_MOUSEBUTTONUP;
  release.button.button = SDL_BUTTON_LEFT;
  SDL_PushEvent(&release);
  EXPECT_EQ(one_pass(WaitSite::Splash), std::vector<int>{-1});
}

// ---- a visit by mouse ----------------------------------------------------------------------

// The splash, the menu and a game played by clicks in a window at twice the game's size; a key
// leaves the table once a result was shown, and a key ends the program in the menu. Each wait is
// answered by one press, with a note on standard output saying what it answered.
void click_at(Point game_pixel) {
  const int scale = screen_window().scale;
  push_click(game_pixel.x * scale, game_pixel.y * scale);
}

Point middle(const Area& area) {
  return {area.x + area.w / 2, area.y + area.h / 2};
}

// The visit's one table, and its program (the child's own, while it plays).
Table mouse_table;
Program* mouse_program = nullptr;

void answer_by_mouse(WaitSite site) {
  static int menu_taps = 0, turns = 0, waits = 0;
  static bool result_seen = false;
  if (++waits > 2000) {
    std::cout << "(the game never went back to the menu)" << std::endl;
    std::_Exit(99);
  }
  const Area seats_row = menu_row_tap_areas[4], speed_row = menu_row_tap_areas[3];
  switch (site) {
    case WaitSite::Splash:
      std::cout << "(splash)" << std::endl;
      return click_at({SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1});
    case WaitSite::Menu:
      ++menu_taps;
      if (turns > 0) {
        std::cout << "(menu again)" << std::endl;
        return push_key(SDLK_ESCAPE);  // START: twice, the program ends
      }
      // Five steps back on the seats row (8 to 3), one on the speed row (Fast to Lightning),
      // then the elimination game's button.
      if (menu_taps <= 5) return click_at({seats_row.x + 2, seats_row.y + 2});
      if (menu_taps == 6) return click_at({speed_row.x, speed_row.bottom() - 1});
      return click_at(middle(menu_row_tap_areas[5]));
    case WaitSite::HumanTurn:
      if (++turns == 1) {
        std::cout << "(" << mouse_table.rules.seat_count << " seats, "
                  << mouse_program->view.game_speed << " ms, elimination "
                  << mouse_table.rules.elimination_mode << ")" << std::endl;
        return click_at(button_label_pos[1]);  // A-Fold
      }
      if (result_seen) {
        std::cout << "(START by key)" << std::endl;
        return push_key(SDLK_ESCAPE);
      }
      return click_at(button_label_pos[0]);  // Y: call
    case WaitSite::Result:
      if (!result_seen) std::cout << "(result)" << std::endl;
      result_seen = true;
      return click_at({0, 0});
    case WaitSite::FinalWin:
      return click_at(middle({0, 0, SCREEN_WIDTH, SCREEN_HEIGHT}));
    case WaitSite::Offer:  // a fresh saves folder has no game to go on with
      std::cout << "(offer)" << std::endl;
      return click_at(middle(offer_row_tap_areas[1]));
    case WaitSite::Replay:  // no replay in this visit
      return click_at({0, 0});
  }
}

class MouseVisit : public FreshProcessTest {};

TEST_F(MouseVisit, SplashMenuFoldResultAndBackToTheMenu) {
  EXPECT_EXIT(
      {
        dup2(2, 1);
        if (!open_scaled_screen(2)) std::_Exit(98);
        test_device().joystick_present = true;  // as start-up sets it when the keys play the pad
        test_device().keys_act_as_pad = true;
        seams->before_wait = answer_by_mouse;
        Program program;
        program.display = test_display();
        register_shutdown_steps(program);  // as start-up does
        mouse_program = &program;
        show_splash();
        main_loop(mouse_table, program);
      },
      ::testing::ExitedWithCode(0),
      "\\(splash\\)\n"
      "(Y Pressed\n){5}"  // the seats row: 8 to 3
      "Y Pressed\n"       // the speed row: Fast to Lightning
      "B Pressed\n"       // the elimination game
      ".*\\(3 seats, 10 ms, elimination 1\\)\nA Pressed\nFold!!\n"
      ".*\\(result\\)\n"
      ".*\\(START by key\\)\n.*\\(menu again\\)\n\\(menu again\\)\n"
      "Font closed\nMusic freed\nAudio closed\nTTF quit\nSDL quit\n$");
}

}  // namespace
