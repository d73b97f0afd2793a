// SPDX-License-Identifier: GPL-3.0-or-later
// A whole run played with the console's buttons, pushed as SDL joystick events, with the screen
// traced (screen_trace.h) and compared byte for byte with tests/fixtures/button_game.trace: the
// splash, the menu (rows moved, values changed, the volume), a plain game left with START at the
// human's turn, the menu again, an elimination game with three seats that the human wins to the
// final picture, START there back to the menu, and START in the menu to the end of the program.
//
// To record the fixture anew (only when a change of behaviour is meant), run this test with
// VELVET_RECORD_FIXTURE=1 in the environment: it then writes the file instead of comparing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/config.h"
#include "app/game.h"
#include "app/shutdown_steps.h"
#include "fixture_file.h"
#include "gfx/display.h"
#include "input/wait.h"
#include "platform/buttons.h"
#include "platform/platform.h"
#include "screen_trace.h"
#include "screens/splash.h"
#include "support.h"
#include "table/seats.h"
#include "table/table.h"

namespace {

const std::string TRACE_PATH = fixture_path("button_game.trace");

using Pass = std::vector<int>;  // the presses one wait finds queued

// The menu visits, each a list of passes. The second moves over every row and changes every value
// (the background and the card set one entry on, the speed to "Lightning", three seats) and
// starts an elimination game; the third ends the program.
const std::vector<std::vector<Pass>> MENU_VISITS = {
    {{BUTTON_B}},
    {{BUTTON_RIGHT},
     {BUTTON_A, BUTTON_A},
     {BUTTON_Y},
     {BUTTON_DOWN, BUTTON_A},
     {BUTTON_DOWN, BUTTON_Y, BUTTON_Y},
     {BUTTON_DOWN},
     {BUTTON_Y, BUTTON_Y, BUTTON_Y, BUTTON_Y, BUTTON_Y, BUTTON_Y},
     {BUTTON_VOLUME_UP},
     {BUTTON_UP, BUTTON_LEFT},
     {BUTTON_DOWN, BUTTON_B}},
    {{BUTTON_VOLUME_DOWN}, {BUTTON_START}},
};

// The human's turns in the plain game (eight seats): the log flushed and the volume moved while
// the turn waits, a call, a raise, then START: it asks, A stays at the table, START asks again
// and START once more leaves for the menu (the game kept).
const std::vector<std::vector<Pass>> PLAIN_GAME_TURNS = {
    {{BUTTON_SELECT}, {BUTTON_VOLUME_UP, BUTTON_VOLUME_UP}, {BUTTON_VOLUME_DOWN, BUTTON_Y}},
    {{BUTTON_B}},
    {{BUTTON_START}, {BUTTON_A}, {BUTTON_START}, {BUTTON_START}},
};

// The elimination game: these decks and raise, call, raise, ... give the human the table.
constexpr unsigned ELIMINATION_FIRST_SEED = 295;
const std::vector<int> ELIMINATION_CHOICES = {BUTTON_B, BUTTON_Y, BUTTON_B};
// A press other than START leaves the final picture where it is.
const std::vector<Pass> FINAL_WIN_PASSES = {{BUTTON_A}, {BUTTON_START}};

// Far more waits than the run has: a run that never ends stops here.
constexpr int WAIT_LIMIT = 2000;

// The run's one table; the elimination game deals from its own first seed.
Table run_table;

// Answers each wait of the run with the passes above.
class Player {
 public:
  void answer(WaitSite site) {
    if (++waits_ > WAIT_LIMIT) {
      std::cout << "the run never ended" << std::endl;
      std::_Exit(99);
    }
    switch (site) {
      case WaitSite::Menu:
        return menu();
      case WaitSite::HumanTurn:
        return turn();
      case WaitSite::FinalWin:
        return press(FINAL_WIN_PASSES[final_win_pass_++ % FINAL_WIN_PASSES.size()]);
      default:  // the splash and the result panel wait for any button
        return press({BUTTON_A});
    }
  }

 private:
  static void press(const Pass& pass) {
    for (int button : pass) push_button(button);
  }

  void menu() {
    if (menu_pass_ == 0 && visit_ == 1) run_table.deck_seeds.next = ELIMINATION_FIRST_SEED;
    const std::vector<Pass>& passes = MENU_VISITS[visit_];
    press(passes[menu_pass_]);
    if (++menu_pass_ == passes.size()) {
      menu_pass_ = 0;
      ++visit_;
    }
  }

  void turn() {
    if (visit_ == 1) {  // the plain game
      const std::vector<Pass>& passes = PLAIN_GAME_TURNS[turn_];
      press(passes[turn_pass_]);
      if (++turn_pass_ == passes.size()) {
        turn_pass_ = 0;
        ++turn_;
      }
      return;
    }
    press({ELIMINATION_CHOICES[choice_++ % ELIMINATION_CHOICES.size()]});
  }

  int waits_ = 0;
  std::size_t visit_ = 0, menu_pass_ = 0;
  std::size_t turn_ = 0, turn_pass_ = 0;
  std::size_t choice_ = 0, final_win_pass_ = 0;
};

// In the death test's child: the log and the trace to standard error, where the parent reads
// them. Never returns: START in the last menu ends the program with status 0.
void play_with_buttons() {
  dup2(2, 1);
  Program program;  // START ends the process from inside main_loop, where it is still there
  program.display = test_display();
  Config& config = program.config;
  config.background_files = {"back_velvet_table.png", "back_green_baize.png",
                             "back_midnight_blue.png"};
  config.background_count = 3;
  config.card_set_files = {"cards_T8u2m5W.gif", "cards_four_colour.gif"};
  config.card_set_count = 2;
  register_shutdown_steps(program);  // as start-up does
  test_device().joystick_present = true;
  test_device().handheld =
      false;  // START in the menu ends the program instead of starting the launcher
  run_table.deck_seeds = {1, 1};
  Player player;
  ScreenTrace trace([&](WaitSite site) { player.answer(site); });
  show_splash();
  main_loop(run_table, program);
}

// START ends the process, so the run is a death test: a fresh copy of this test program (the
// "threadsafe" style, as SDL runs threads) plays it, and the parent compares what it wrote.
class SeededButtons : public FreshProcessTest {};

TEST_F(SeededButtons, MenuGamesFinalWinAndQuitDrawTheRecordedTrace) {
  std::string output;
  EXPECT_EXIT(play_with_buttons(), ::testing::ExitedWithCode(0),
              ::testing::Truly([&](const std::string& text) {
                output = text;
                return true;
              }));
  // The run went where it was meant to: every kind of wait, both games, the final picture and
  // START's shutdown at the very end.
  EXPECT_EQ(count_of(output, "\n~ wait Splash"), 1);
  EXPECT_EQ(count_of(output, "\n~ wait Menu"), 13);
  EXPECT_GE(count_of(output, "\n~ wait HumanTurn"), 10);
  EXPECT_GE(count_of(output, "\n~ wait Result"), 2);
  EXPECT_EQ(count_of(output, "\n~ wait FinalWin"), 2);
  EXPECT_EQ(count_of(output, "\nSelect Pressed - Write to log\n"), 1);
  // The plain game pauses at "Fast", the elimination game at "Lightning"; with the buttons the
  // result panel and the final picture wait instead of pausing.
  const int fast = count_of(output, "\n~ pause 150 ms"),
            lightning = count_of(output, "\n~ pause 10 ms");
  EXPECT_GE(fast, 10);
  EXPECT_GE(lightning, 10);
  EXPECT_EQ(fast + lightning, count_of(output, "\n~ pause "));
  const std::string shutdown = "\nFont closed\nMusic freed\nAudio closed\nTTF quit\nSDL quit\n";
  ASSERT_GE(output.size(), shutdown.size());
  EXPECT_EQ(output.substr(output.size() - shutdown.size()), shutdown);
  if (record_or_compare(TRACE_PATH, without_compat_sdl_errors(output)))
    GTEST_SKIP() << "recorded " << TRACE_PATH;
}

}  // namespace
