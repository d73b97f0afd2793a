// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard as the console's pad: each key's button, and the waits handing keys on as buttons.
#include "platform/keys.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "input/wait.h"
#include "platform/abilities.h"
#include "platform/buttons.h"
#include "platform/platform.h"
#include "platform/seams.h"
#include "support.h"

namespace {

// Where the keys are read: the desktop's window (Esc is START, Enter and Space go on), the web
// page, which keeps its own (Enter is START: its START button sends Enter), or a handheld port's
// window, where the keys are the mapper's for the pad (Enter is START, as in the page).
enum Where { DESKTOP, PAGE, BOTH, PORT, PAGE_AND_PORT };

struct KeyCase {
  std::string what;
  SDLKey key;
  int button;
  Where where = BOTH;
};

const std::vector<KeyCase> KEY_CASES = {
    {"arrow up", SDLK_UP, BUTTON_UP},
    {"arrow left", SDLK_LEFT, BUTTON_LEFT},
    {"arrow down", SDLK_DOWN, BUTTON_DOWN},
    {"arrow right", SDLK_RIGHT, BUTTON_RIGHT},
    {"b is B", SDLK_b, BUTTON_B},
    {"c is Y", SDLK_c, BUTTON_Y},
    {"y is Y", SDLK_y, BUTTON_Y},
    {"f is A", SDLK_f, BUTTON_A},
    {"a is A", SDLK_a, BUTTON_A},
    {"Tab is SELECT", SDLK_TAB, BUTTON_SELECT},
    {"plus", SDLK_PLUS, BUTTON_VOLUME_UP},
    {"the key under plus", SDLK_EQUALS, BUTTON_VOLUME_UP},
    {"keypad plus", SDLK_KP_PLUS, BUTTON_VOLUME_UP},
    {"minus", SDLK_MINUS, BUTTON_VOLUME_DOWN},
    {"keypad minus", SDLK_KP_MINUS, BUTTON_VOLUME_DOWN},
    {"k means nothing", SDLK_k, NO_BUTTON},
    {"q means nothing", SDLK_q, NO_BUTTON},
    {"x means nothing", SDLK_x, NO_BUTTON},
    {"Shift means nothing", SDLK_LSHIFT, NO_BUTTON},
    {"Escape is START on the desktop", SDLK_ESCAPE, BUTTON_START, DESKTOP},
    {"Enter goes on on the desktop", SDLK_RETURN, GO_ON, DESKTOP},
    {"keypad Enter goes on on the desktop", SDLK_KP_ENTER, GO_ON, DESKTOP},
    {"space goes on on the desktop", SDLK_SPACE, GO_ON, DESKTOP},
    {"Enter is START in the page", SDLK_RETURN, BUTTON_START, PAGE},
    {"keypad Enter is START in the page", SDLK_KP_ENTER, BUTTON_START, PAGE},
    {"Escape means nothing in the page", SDLK_ESCAPE, NO_BUTTON, PAGE},
    {"space means nothing in the page", SDLK_SPACE, NO_BUTTON, PAGE},
    {"Enter is START on a port", SDLK_RETURN, BUTTON_START, PORT},
    {"Escape means nothing on a port", SDLK_ESCAPE, NO_BUTTON, PORT},
    {"space means nothing on a port", SDLK_SPACE, NO_BUTTON, PORT},
    {"b is B on a port too", SDLK_b, BUTTON_B, PAGE_AND_PORT},
    {"the key under plus on a port too", SDLK_EQUALS, BUTTON_VOLUME_UP, PAGE_AND_PORT},
};

class KeyCases : public ::testing::TestWithParam<KeyCase> {
 protected:
  void TearDown() override { reset_everything(); }
};

bool applies(Where cases, Where where) {
  return cases == where || (cases == BOTH && where != PORT) ||
         (cases == PAGE_AND_PORT && where != DESKTOP);
}

TEST_P(KeyCases, StandsForItsButton) {
  const KeyCase& c = GetParam();
  test_device().keys_act_as_pad = true;
  for (Where where : {DESKTOP, PAGE, PORT}) {
    if (!applies(c.where, where)) continue;
    test_device().web_page = where == PAGE;
    if (where == PORT)
      setenv(PORT_VARIABLE, "1", 1);
    else
      unsetenv(PORT_VARIABLE);
    EXPECT_EQ(button_for_key(c.key), c.button) << (where == PAGE   ? "page"
                                                   : where == PORT ? "port"
                                                                   : "desktop");
    EXPECT_EQ(desktop_keys(), where == DESKTOP);
  }
  unsetenv(PORT_VARIABLE);
}

// The test names are made from `what`, and GoogleTest needs them unique within the suite, so no
// two rows may yield the same name.
INSTANTIATE_TEST_SUITE_P(Keys, KeyCases, ::testing::ValuesIn(KEY_CASES),
                         [](const auto& info) { return case_name(info.param.what); });

class KeysInTheWait : public ::testing::Test {
 protected:
  // keys_act_as_pad and before_wait are globals that outlive a test. OnTheHandheldKeysStayKeys
  // never sets the flag and relies on this reset leaving it off.
  void SetUp() override { reset_everything(); }
  void TearDown() override { reset_everything(); }

  // What one pass hands on: joystick buttons by number, key presses as -1000 - key.
  std::vector<int> one_pass() {
    std::vector<int> seen;
    wait_pass(WaitSite::HumanTurn, [&](const SDL_Event& event) {
      if (event.type == SDL_JOYBUTTONDOWN) seen.push_back(event.jbutton.button);
      // The offset keeps keys apart from button numbers in the one list: SDLK_b is 98, so it is
      // noted as -1098.
      if (event.type == SDL_KEYDOWN) seen.push_back(-1000 - event.key.keysym.sym);
    });
    return seen;
  }
};

TEST_F(KeysInTheWait, EveryKeyOfAPassBecomesItsButtonAndKeysWithoutOneAreDropped) {
  test_device().keys_act_as_pad = true;
  push_key(SDLK_x);
  push_key(SDLK_b);
  push_button(BUTTON_A);
  push_key(SDLK_q);
  push_key(SDLK_ESCAPE);
  push_key(SDLK_RETURN);  // goes on, but not at the table
  push_key(SDLK_KP_MINUS);
  EXPECT_EQ(one_pass(), (std::vector<int>{BUTTON_B, BUTTON_A, BUTTON_START, BUTTON_VOLUME_DOWN}));
}

// Which button a desktop key press stands for at each wait: Enter and Space go on where any
// button does and start the selected game in the menu, but do nothing at the table; any key
// passes the splash and the result panel.
struct SiteKeyCase {
  const char* what;
  WaitSite site;
  SDLKey key;
  int button;  // NO_BUTTON: dropped
};

class KeysAtEachWait : public KeysInTheWait, public ::testing::WithParamInterface<SiteKeyCase> {};

TEST_P(KeysAtEachWait, StandForTheirButtonThere) {
  const SiteKeyCase& c = GetParam();
  test_device().keys_act_as_pad = true;
  push_key(c.key);
  push_button(BUTTON_SELECT);  // so the pass always sees something
  std::vector<int> seen;
  wait_pass(c.site, [&](const SDL_Event& event) {
    if (event.type == SDL_JOYBUTTONDOWN) seen.push_back(event.jbutton.button);
  });
  std::vector<int> expected;
  if (c.button != NO_BUTTON) expected.push_back(c.button);
  expected.push_back(BUTTON_SELECT);
  EXPECT_EQ(seen, expected);
}

// clang-format off
const SiteKeyCase SITE_KEY_CASES[] = {
  {"Enter passes the splash",            WaitSite::Splash,    SDLK_RETURN, BUTTON_B},
  {"Space passes the result",            WaitSite::Result,    SDLK_SPACE,  BUTTON_B},
  {"Enter starts from the menu",         WaitSite::Menu,      SDLK_RETURN, BUTTON_B},
  {"Space starts from the menu",         WaitSite::Menu,      SDLK_SPACE,  BUTTON_B},
  {"Enter does nothing at the table",    WaitSite::HumanTurn, SDLK_RETURN, NO_BUTTON},
  {"Space does nothing at the table",    WaitSite::HumanTurn, SDLK_SPACE,  NO_BUTTON},
  {"Enter leaves the final win",         WaitSite::FinalWin,  SDLK_RETURN, BUTTON_START},
  {"Space leaves the final win",         WaitSite::FinalWin,  SDLK_SPACE,  BUTTON_START},
  {"Esc leaves the table",               WaitSite::HumanTurn, SDLK_ESCAPE, BUTTON_START},
  {"Esc leaves the final win",           WaitSite::FinalWin,  SDLK_ESCAPE, BUTTON_START},
  {"Esc is START in the menu",           WaitSite::Menu,      SDLK_ESCAPE, BUTTON_START},
  {"any key passes the splash",          WaitSite::Splash,    SDLK_x,      BUTTON_B},
  {"any key passes the result",          WaitSite::Result,    SDLK_F5,     BUTTON_B},
  {"a letter without a button at the table", WaitSite::HumanTurn, SDLK_x, NO_BUTTON},
  {"a letter without a button in the menu",  WaitSite::Menu,      SDLK_x, NO_BUTTON},
  {"Shift alone passes nothing",         WaitSite::Splash,    SDLK_LSHIFT, NO_BUTTON},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Sites, KeysAtEachWait, ::testing::ValuesIn(SITE_KEY_CASES),
                         [](const auto& info) { return case_name(info.param.what); });

TEST_F(KeysInTheWait, AFirstKeyWithoutAButtonDoesNotHideTheRest) {
  test_device().keys_act_as_pad = true;
  push_key(SDLK_x);
  push_key(SDLK_c);
  EXPECT_EQ(one_pass(), std::vector<int>{BUTTON_Y});
}

TEST_F(KeysInTheWait, OnTheHandheldKeysStayKeys) {
  push_key(SDLK_b);
  push_button(BUTTON_B);
  EXPECT_EQ(one_pass(), (std::vector<int>{-1000 - SDLK_b, BUTTON_B}));
}

TEST_F(KeysInTheWait, AKeyAnswersAWaitForAnyButton) {
  test_device().keys_act_as_pad = true;
  int waits = 0;
  seams->before_wait = [&](WaitSite) { push_key(++waits == 1 ? SDLK_LSHIFT : SDLK_q); };
  wait_for_any_button(WaitSite::Result);
  EXPECT_EQ(waits, 2);  // Shift alone did not end the wait, q (no button of its own) did
}

}  // namespace
