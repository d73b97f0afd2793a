// The keyboard as the console's pad: each key's button, and the waits handing keys on as buttons.
#include "platform/keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/wait.h"
#include "platform/buttons.h"
#include "platform/platform.h"
#include "support.h"

namespace {

// One row of the key table: `key` goes into button_for_key and `button` is what must come back,
// NO_BUTTON for a key that stands for nothing.
struct KeyCase {
  std::string what;
  SDLKey key;
  int button;
};

// Several keys may share a button, as c and y both give BUTTON_Y, so the rows check only the way
// from key to button, not back.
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
    {"Enter is START", SDLK_RETURN, BUTTON_START},
    {"keypad Enter is START", SDLK_KP_ENTER, BUTTON_START},
    {"Tab is SELECT", SDLK_TAB, BUTTON_SELECT},
    {"plus", SDLK_PLUS, BUTTON_VOLUME_UP},
    {"the key under plus", SDLK_EQUALS, BUTTON_VOLUME_UP},
    {"keypad plus", SDLK_KP_PLUS, BUTTON_VOLUME_UP},
    {"minus", SDLK_MINUS, BUTTON_VOLUME_DOWN},
    {"keypad minus", SDLK_KP_MINUS, BUTTON_VOLUME_DOWN},
    {"k means nothing", SDLK_k, NO_BUTTON},
    {"q means nothing", SDLK_q, NO_BUTTON},
    {"x means nothing", SDLK_x, NO_BUTTON},
    {"Escape means nothing", SDLK_ESCAPE, NO_BUTTON},
    {"space means nothing", SDLK_SPACE, NO_BUTTON},
    {"Shift means nothing", SDLK_LSHIFT, NO_BUTTON},
};

class KeyCases : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyCases, StandsForItsButton) {
  EXPECT_EQ(button_for_key(GetParam().key), GetParam().button);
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
  keys_act_as_pad = true;
  push_key(SDLK_x);
  push_key(SDLK_b);
  // A real pad press between the keys must keep its place: six events go in, x and q drop out, and
  // four buttons come out in queue order.
  push_button(BUTTON_A);
  push_key(SDLK_q);
  push_key(SDLK_RETURN);
  push_key(SDLK_KP_MINUS);
  EXPECT_EQ(one_pass(), (std::vector<int>{BUTTON_B, BUTTON_A, BUTTON_START, BUTTON_VOLUME_DOWN}));
}

TEST_F(KeysInTheWait, AFirstKeyWithoutAButtonDoesNotHideTheRest) {
  keys_act_as_pad = true;
  push_key(SDLK_SPACE);
  push_key(SDLK_c);
  EXPECT_EQ(one_pass(), std::vector<int>{BUTTON_Y});
}

TEST_F(KeysInTheWait, OnTheHandheldKeysStayKeys) {
  push_key(SDLK_b);
  push_button(BUTTON_B);
  EXPECT_EQ(one_pass(), (std::vector<int>{-1000 - SDLK_b, BUTTON_B}));
}

TEST_F(KeysInTheWait, AKeyAnswersAWaitForAnyButton) {
  keys_act_as_pad = true;
  int waits = 0;
  // The hook runs before each wait and counts first, so wait 1 gets the space bar and wait 2 gets
  // f. It holds `waits` by reference and must not run after this body returns.
  before_wait = [&](WaitSite) { push_key(++waits == 1 ? SDLK_SPACE : SDLK_f); };
  wait_for_any_button(WaitSite::Result);
  EXPECT_EQ(waits, 2);  // the space bar did not end the wait, f did
}

}  // namespace
