// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu driven by pushed button presses, and START's hand-over to the launcher.
#include "screens/menu.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/config.h"
#include "app/game.h"
#include "app/menu_round.h"
#include "app/music.h"
#include "app/shutdown_steps.h"
#include "gfx/display.h"
#include "input/wait.h"
#include "platform/launcher.h"
#include "platform/platform.h"
#include "platform/seams.h"
#include "platform/shutdown.h"
#include "platform/volume.h"
#include "support.h"
#include "table/table.h"

namespace {

enum : int {
  UP = 0,
  LEFT = 2,
  DOWN = 4,
  RIGHT = 6,
  START = 8,
  SELECT = 9,
  A = 12,
  B = 13,
  Y = 14,
  VOL_UP = 16,
  VOL_DOWN = 17,
  R = 11,
};

using Pass = std::vector<int>;  // the presses one wait finds queued

// Menu visits with two backgrounds and three card sets on offer.
class Menu : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_everything();
    Config& config = program.config;
    config.background_files[0] = "back_a.png";
    config.background_files[1] = "back_b.png";
    config.background_count = 2;
    config.card_set_files[0] = "cards_a.gif";
    config.card_set_files[1] = "cards_b.gif";
    config.card_set_files[2] = "cards_c.gif";
    config.card_set_count = 3;
    program.display = test_display();
    register_shutdown_steps(program);  // as start-up does: START shuts the program down
  }
  void TearDown() override { reset_everything(); }

  // Runs one visit; each wait of the menu finds the next pass queued. A menu that still waits
  // when the passes are used up is a failure; it is then ended with Left and B.
  void visit(const std::vector<Pass>& passes) {
    std::size_t next = 0;
    seams->before_wait = [&](WaitSite site) {
      EXPECT_EQ(site, WaitSite::Menu);
      if (next == passes.size()) {
        ADD_FAILURE() << "the menu waited again after " << passes.size() << " passes";
        push_button(LEFT);
        push_button(B);
        return;
      }
      for (int button : passes[next]) push_button(button);
      ++next;
    };
    choose();
    seams->before_wait = nullptr;
    EXPECT_EQ(next, passes.size()) << "the menu ended before every pass was handled";
  }

  // Runs the menu until a game is chosen, as the main loop does.
  void choose() {
    choose_next_game(program.config, program.display, program.menu, rules, program.view);
  }

  Program program;  // the menu's lists; the view settings it chose for the next game
  Rules rules;      // what the menu chose for the next game
};

struct MenuCase {
  const char* name;
  std::vector<Pass> passes;
  int seats;
  int speed;
  bool elimination;
  std::string background;
  std::string card_set;
  int volume;
};

// Failure messages name the case.
void PrintTo(const MenuCase& c, std::ostream* out) {
  *out << c.name;
}

// The file names the cases expect.
const std::string BACK_A = "data/back_a.png", BACK_B = "data/back_b.png";
const std::string CARDS_A = "data/cards_a.gif", CARDS_B = "data/cards_b.gif";

// clang-format off
const MenuCase MENU_CASES[] = {
  // name, passes, seats, speed, elimination, background, card set, volume
  {"BAtOnceStartsAPlainGameWithTheDefaults",
   {{B}},                                                   8, 150, false, BACK_A, CARDS_A, 50},
  {"DownFromTheTopLandsOnTheEliminationButton",
   {{DOWN}, {B}},                                           8, 150, true,  BACK_A, CARDS_A, 50},
  {"RightFromTheEliminationButtonLandsOnSpeed",
   {{DOWN}, {RIGHT}, {A}, {LEFT}, {B}},                     8, 300, false, BACK_A, CARDS_A, 50},
  {"UpFromTheEliminationButtonLandsOnThePlainOne",
   {{DOWN}, {UP}, {B}},                                     8, 150, false, BACK_A, CARDS_A, 50},
  {"LeftFromTheSeatsRowLandsOnThePlainButton",
   {{RIGHT}, {DOWN}, {DOWN}, {DOWN}, {LEFT}, {B}},          8, 150, false, BACK_A, CARDS_A, 50},
  {"ABackgroundStopsBeforeTheEmptyEndEntry",
   {{RIGHT}, {A}, {A}, {A}, {LEFT}, {B}},                   8, 150, false, BACK_B, CARDS_A, 50},
  {"YOnTheCardSetGoesBackButNotBelowTheFirst",
   {{RIGHT}, {DOWN}, {A}, {A}, {A}, {Y}, {LEFT}, {B}},      8, 150, false, BACK_A, CARDS_B, 50},
  {"SpeedStopsAtLightning",
   {{RIGHT}, {DOWN}, {DOWN}, {Y}, {Y}, {Y}, {UP}, {UP}, {UP}, {LEFT}, {B}},
                                                            8, 10,  false, BACK_A, CARDS_A, 50},
  {"SpeedStopsAtSlow",
   {{RIGHT}, {DOWN}, {DOWN}, {A}, {A}, {A}, {A}, {LEFT}, {DOWN}, {B}},
                                                            8, 500, true,  BACK_A, CARDS_A, 50},
  {"SeatsStopAtEight",
   {{RIGHT}, {DOWN}, {DOWN}, {DOWN}, {DOWN}, {A}, {Y}, {LEFT}, {B}},
                                                            7, 150, false, BACK_A, CARDS_A, 50},
  {"SeatsStopAtThree",
   {{RIGHT}, {DOWN}, {DOWN}, {DOWN}, {Y}, {Y}, {Y}, {Y}, {Y}, {Y}, {LEFT}, {B}},
                                                            3, 150, false, BACK_A, CARDS_A, 50},
  {"BOnAValueRowAndOtherButtonsDoNothing",
   {{RIGHT}, {B}, {SELECT}, {LEFT}, {A}, {Y}, {B}},         8, 150, false, BACK_A, CARDS_A, 50},
  {"VolumeButtonsWork",
   {{VOL_UP}, {VOL_UP}, {VOL_DOWN}, {B}},                   8, 150, false, BACK_A, CARDS_A, 60},
  {"PressesQueuedBehindBAreStillHandled",
   {{B, RIGHT, A}},                                         8, 150, false, BACK_B, CARDS_A, 50},
  {"ALaterBInTheSamePassChoosesTheMode",
   {{B, DOWN, B}},                                          8, 150, true,  BACK_A, CARDS_A, 50},
};
// clang-format on

class MenuCases : public Menu, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuCases, SetsTheNextGame) {
  const MenuCase& c = GetParam();
  visit(c.passes);
  EXPECT_EQ(rules.seat_count, c.seats);
  EXPECT_EQ(program.view.game_speed, c.speed);
  EXPECT_EQ(rules.elimination_mode, c.elimination);
  EXPECT_EQ(program.view.background_path, c.background);
  EXPECT_EQ(program.view.card_set_path, c.card_set);
  EXPECT_EQ(music_volume, c.volume);
}

INSTANTIATE_TEST_SUITE_P(Presses, MenuCases, ::testing::ValuesIn(MENU_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Menu, EveryVisitStartsFromTheDefaultsAgain) {
  visit({{RIGHT}, {A}, {DOWN}, {A}, {DOWN}, {A}, {A}, {DOWN}, {Y}, {VOL_UP}, {LEFT}, {DOWN}, {B}});
  ASSERT_EQ(program.view.background_path, "data/back_b.png");
  ASSERT_EQ(program.view.game_speed, 500);
  ASSERT_EQ(rules.seat_count, 7);
  visit({{B}});
  EXPECT_EQ(rules.seat_count, 8);
  EXPECT_EQ(program.view.game_speed, 150);
  EXPECT_FALSE(rules.elimination_mode);
  EXPECT_EQ(program.view.background_path, "data/back_a.png");
  EXPECT_EQ(program.view.card_set_path, "data/cards_a.gif");
  EXPECT_EQ(music_volume, 60);  // the volume is the one thing kept
}

// R shows the player's numbers until a button; the menu then goes on where it was, with the
// values chosen before.
TEST_F(Menu, RShowsTheNumbersAndTheMenuGoesOnAsItWas) {
  std::vector<WaitSite> sites;
  Rgb numbers_paper{};
  seams->before_wait = [&](WaitSite site) {
    sites.push_back(site);
    if (sites.size() == 1) {
      for (int button : {RIGHT, A, R}) push_button(button);
    } else if (site == WaitSite::Result) {
      numbers_paper = pixel_at(screen, 300, 235);
      push_button(A);  // any button leaves the numbers
    } else {
      push_button(LEFT);
      push_button(B);
    }
  };
  choose();
  seams->before_wait = nullptr;
  EXPECT_EQ(sites, (std::vector<WaitSite>{WaitSite::Menu, WaitSite::Result, WaitSite::Menu}));
  // The numbers' paper colour, as the screen's pixel format keeps it.
  Uint8 r, g, b;
  SDL_GetRGB(SDL_MapRGB(screen->format, 236, 228, 206), screen->format, &r, &g, &b);
  EXPECT_EQ(numbers_paper, (Rgb{r, g, b}));
  EXPECT_EQ(program.view.background_path, "data/back_b.png") << "the A before R still counts";
}

TEST_F(Menu, EmptyListsStartTheGameWithTheBareFolder) {
  program.config = Config{};
  visit({{RIGHT}, {A}, {DOWN}, {A}, {LEFT}, {B}});
  EXPECT_EQ(program.view.background_path, "data/");
  EXPECT_EQ(program.view.card_set_path, "data/");
}

TEST_F(Menu, LogsEachButtonByItsName) {
  LogCapture log;
  visit({{UP}, {LEFT}, {DOWN}, {RIGHT}, {A}, {Y}, {SELECT}, {VOL_UP}, {VOL_DOWN}, {LEFT}, {B}});
  std::vector<std::string> presses;
  for (const std::string& line : log.lines())
    if (line.find("ressed") != std::string::npos) presses.push_back(line);
  EXPECT_EQ(presses,
            (std::vector<std::string>{"Up Pressed", "Left Pressed", "Down Pressed", "Right Pressed",
                                      "A Pressed", "Y Pressed", "VolUp pressed", "VolDowj pressed",
                                      "Left Pressed", "B Pressed"}));
}

// In the web page there is nothing to quit to: START shows the splash (which waits for a
// button), then the menu starts a fresh visit. Presses queued behind START are dropped, as the
// console never sees them.
TEST_F(Menu, StartInTheWebPageGoesBackToTheSplashThenAFreshVisit) {
  test_device().web_page = true;
  test_device().joystick_present = true;  // the page's keys play the pad
  std::vector<WaitSite> sites;
  seams->before_wait = [&](WaitSite site) {
    sites.push_back(site);
    if (sites.size() == 1) {
      for (int button : {RIGHT, A, START, VOL_UP}) push_button(button);
    } else if (site == WaitSite::Splash) {
      push_button(Y);
    } else {
      push_button(B);  // upper start button of the fresh visit
    }
  };
  LogCapture log;
  choose();
  seams->before_wait = nullptr;

  EXPECT_EQ(sites, (std::vector<WaitSite>{WaitSite::Menu, WaitSite::Splash, WaitSite::Menu}));
  EXPECT_EQ(program.view.background_path, "data/back_a.png")
      << "the fresh visit forgot the first one's A";
  EXPECT_FALSE(rules.elimination_mode);
  EXPECT_EQ(music_volume, 50) << "VolUp behind START was handled";
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"Right Pressed", "A Pressed",
                                                   "Splash screen showed!", "B Pressed"}));
}

// START ends the visit at once and the menu says what it asks for: to quit where the program
// can, the splash in the web page. Presses queued behind it are dropped.
// The hint band's ground where the question "Esc again to quit" stands, near the question's
// light colour or not.
bool question_shown() {
  const Rgb ground = pixel_at(screen, 2, 114);
  return ground.r >= 238 && ground.g >= 230 && ground.b >= 206;
}

// On the desktop Esc is START, a key pressed by reflex: the menu asks once on the screen, any
// other press takes the question back, and only Esc twice in a row quits.
TEST_F(Menu, OnTheDesktopEscAsksOnceAndQuitsOnTheSecondEscInARow) {
  test_device().keys_act_as_pad = true;
  const std::vector<SDLKey> keys = {SDLK_ESCAPE, SDLK_DOWN, SDLK_ESCAPE, SDLK_ESCAPE};
  std::vector<bool> asked;  // before each wait
  seams->before_wait = [&](WaitSite) {
    asked.push_back(question_shown());
    ASSERT_LT(asked.size(), keys.size() + 1) << "the menu waited again";
    push_key(keys[asked.size() - 1]);
  };
  LogCapture log;
  const MenuChoice choice = run_menu({{"back_a.png", ""}, {"cards_a.gif", ""}}, program.menu);
  seams->before_wait = nullptr;
  EXPECT_EQ(choice.action, MenuAction::Quit);
  EXPECT_EQ(asked, (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"Down Pressed", "Font closed"}));
}

struct StartCase {
  const char* name;
  bool web_page;
  MenuAction action;
  std::vector<std::string> lines;
};

void PrintTo(const StartCase& c, std::ostream* out) {
  *out << c.name;
}

const StartCase START_CASES[] = {
    {"WhereTheProgramCanQuitItAsksToQuit",
     false,
     MenuAction::Quit,
     {"Right Pressed", "Font closed"}},
    {"InTheWebPageItAsksForTheSplash", true, MenuAction::Splash, {"Right Pressed"}},
};

class MenuStart : public Menu, public ::testing::WithParamInterface<StartCase> {};

TEST_P(MenuStart, EndsTheVisitAndSaysWhatItAsksFor) {
  const StartCase& c = GetParam();
  test_device().web_page = c.web_page;
  seams->before_wait = [](WaitSite) {
    for (int button : {RIGHT, START, A, B}) push_button(button);
  };
  LogCapture log;
  const MenuChoice choice =
      run_menu({{"back_a.png", "back_b.png", ""}, {"cards_a.gif", ""}}, program.menu);
  seams->before_wait = nullptr;
  EXPECT_EQ(choice.action, c.action);
  EXPECT_EQ(log.lines(), c.lines);
}

INSTANTIATE_TEST_SUITE_P(Start, MenuStart, ::testing::ValuesIn(START_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// START ends the process, so it runs in a child: a fresh copy of this test program (the
// "threadsafe" style), where SDL can shut down cleanly. The child runs the test body again up to
// the death test and sends its log to standard error, which the death test matches.
class Launcher : public Menu {
 protected:
  void SetUp() override {
    Menu::SetUp();
    style_ = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    test_device().handheld = true;
  }
  void TearDown() override {
    test_device().launcher_directory = LAUNCHER_DIRECTORY;
    GTEST_FLAG_SET(death_test_style, style_);
    Menu::TearDown();
  }
  // In the child: the log to standard error, then START in the menu.
  void press_start() {
    dup2(2, 1);
    visit({{START}});
  }

  std::string style_;
};

TEST_F(Launcher, StartShutsDownInOrderThenHandsOverToTheLauncher) {
  // A stand-in launcher that says how it was started, then removes its folder (the child's
  // copy of this folder has no other way to go).
  char pattern[] = "/tmp/velvet-launcher-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string folder = pattern;
  {
    std::ofstream script(folder + "/gp2xmenu");
    script << "#!/bin/sh\n"
              "echo \"launcher $0 with $# arguments in $(/bin/pwd)\"\n"
              "rm -rf \"$(/bin/pwd)\"\n"
              "exit 5\n";
  }
  ASSERT_EQ(chmod((folder + "/gp2xmenu").c_str(), 0700), 0);
  test_device().launcher_directory = folder.c_str();
  EXPECT_EXIT(press_start(), ::testing::ExitedWithCode(5),
              "Font closed\nMusic freed\nAudio closed\nTTF quit\nSDL quit\n"
              "launcher \\./gp2xmenu with 0 arguments in [^\n]*/velvet-launcher-");
  std::remove((folder + "/gp2xmenu").c_str());
  rmdir(folder.c_str());
}

TEST_F(Launcher, AMissingLauncherEndsTheProgramInsteadOfReturning) {
  test_device().launcher_directory = "/";  // there is no gp2xmenu there
  EXPECT_EXIT(press_start(), ::testing::ExitedWithCode(LAUNCHER_FAILED_STATUS),
              "Font closed\nMusic freed\nAudio closed\nTTF quit\nSDL quit\n"
              "Can't start \\./gp2xmenu in /: No such file");
}

TEST_F(Launcher, AMissingLauncherFolderEndsTheProgramToo) {
  test_device().launcher_directory = "/nonexistent/velvet-launcher";
  EXPECT_EXIT(press_start(), ::testing::ExitedWithCode(LAUNCHER_FAILED_STATUS),
              "SDL quit\nCan't change to /nonexistent/velvet-launcher: No such file");
}

TEST_F(Launcher, OnTheDesktopStartShutsDownInOrderAndEndsWithStatusZero) {
  test_device().handheld = false;
  test_device().launcher_directory = "/nonexistent/velvet-launcher";  // never looked at
  EXPECT_EXIT(press_start(), ::testing::ExitedWithCode(0),
              "^Font closed\nMusic freed\nAudio closed\nTTF quit\nSDL quit\n$");
}

// A quit during the menu's wait (the window closed) frees the visit's pictures and font with the
// program's other pictures: a step after SDL's end finds them gone.
TEST_F(Launcher, AQuitDuringTheMenusWaitFreesItsPicturesAndFont) {
  EXPECT_EXIT(
      {
        dup2(2, 1);
        const MenuResources& menu = program.menu;
        at_shutdown({[&menu] {
                       std::cout << (menu.picture || menu.selector || menu.font ? "menu kept"
                                                                                : "menu freed")
                                 << std::endl;
                     },
                     nullptr, nullptr});
        seams->before_wait = [&menu](WaitSite) {
          std::cout << "menu open: " << (menu.picture && menu.selector && menu.font) << std::endl;
          SDL_Event quit{};
          quit.type = SDL_QUIT;
          SDL_PushEvent(&quit);
        };
        choose();
      },
      ::testing::ExitedWithCode(0),
      "menu open: 1\n.*Pictures and fonts freed\nAudio closed\nTTF quit\nSDL quit\n"
      "menu freed\n");
}

// How the answers below are pressed: as the console's buttons, or as the desktop's keys.
void (*press)(int button) = push_button;

// The desktop's keys for the buttons the whole round presses: Enter starts the selected game,
// Esc is START, Space passes the splash and the result panel.
void press_as_key(int button) {
  switch (button) {
    case B:
      return push_key(SDLK_RETURN);
    case START:
      return push_key(SDLK_ESCAPE);
    default:
      return push_key(SDLK_SPACE);  // any button
  }
}

// The whole round: menu, a game left with START during the human's turn, the menu again, and
// START there ends the program.
void answer_every_wait(WaitSite site) {
  static int menus = 0, waits = 0;
  if (++waits > 1000) {
    std::cout << "the game never went back to the menu" << std::endl;
    std::_Exit(99);
  }
  switch (site) {
    case WaitSite::Menu:
      std::cout << "(menu visit " << ++menus << ")" << std::endl;
      press(menus == 1 ? B : START);
      break;
    case WaitSite::HumanTurn:
      std::cout << "(START in the hand)" << std::endl;
      press(START);
      break;
    case WaitSite::FinalWin:
      press(START);
      break;
    default:
      press(A);
      break;
  }
}

TEST_F(Launcher, MenuThenAGameThenTheMenuAgainThenTheLauncher) {
  test_device().launcher_directory = "/nonexistent/velvet-launcher";
  EXPECT_EXIT(
      {
        dup2(2, 1);
        test_device().joystick_present = true;
        seams->before_wait = answer_every_wait;
        Table table;
        main_loop(table, program);
      },
      ::testing::ExitedWithCode(LAUNCHER_FAILED_STATUS),
      "\\(menu visit 1\\)\nB Pressed\n.*\\(START in the hand\\).*\\(menu visit 2\\)\n"
      "Font closed\nMusic freed\nAudio closed\nTTF quit\nSDL quit\nCan't change to");
}

TEST_F(Launcher, OnTheDesktopTheKeysPlayMenuThenAGameThenTheMenuAgainThenTheEnd) {
  test_device().handheld = false;
  EXPECT_EXIT(
      {
        dup2(2, 1);
        test_device().joystick_present = true;  // as start-up sets it when the keys play the pad
        test_device().keys_act_as_pad = true;
        press = press_as_key;
        seams->before_wait = answer_every_wait;
        Table table;
        main_loop(table, program);
      },
      ::testing::ExitedWithCode(0),
      // Esc in the menu asks first: the second Esc quits.
      "\\(menu visit 1\\)\nB Pressed\n.*\\(START in the hand\\).*\\(menu visit 2\\)\n"
      "\\(menu visit 3\\)\nFont closed\nMusic freed\nAudio closed\nTTF quit\nSDL quit\n$");
}

}  // namespace
