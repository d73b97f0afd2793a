// SPDX-License-Identifier: GPL-3.0-or-later
// The human's choice at the table: buttons, or one letter on standard input.
#include "table/human.h"

#include "input/human.h"
#include "screens/table_view.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/music.h"
#include "gfx/display.h"
#include "gfx/layout.h"
#include "input/wait.h"
#include "platform/buttons.h"
#include "platform/platform.h"
#include "platform/seams.h"
#include "platform/volume.h"
#include "support.h"
#include "table/events.h"
#include "table/hand.h"
#include "table/setup.h"
#include "table/table.h"

namespace {

// Runs human_action and checks the word it returns, the log it writes and whether the game goes
// back to the menu. Typed tests hand the table a stream of letters; button tests push their
// presses from the before_wait hook, which runs each time the code is about to wait. Hook, screen,
// volume and test device are shared by all tests, so SetUp resets them before a test installs its
// own. One test plays whole hands to check which press answers a turn.
class HumanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_everything();
    // The table keeps only a pointer, so the view has to be a member that lives as long as the
    // fixture.
    table.view = &table_view;
  }

  // Answers each wait at the human's turn with the next pass of buttons.
  void press(std::vector<std::vector<int>> passes) {
    scripted = std::move(passes);
    passes_used = 0;
    // The hook captures this, so it must not be run once the fixture is gone. ASSERT leaves only
    // the hook, but that is enough to keep the index below within the script.
    seams->before_wait = [this](WaitSite site) {
      ASSERT_EQ(site, WaitSite::HumanTurn);
      ASSERT_LT(passes_used, scripted.size()) << "asked to wait once more than scripted";
      // The whole pass is pushed before the wait goes on, so its presses are handled together.
      for (int button : scripted[passes_used]) push_button(button);
      ++passes_used;
    };
  }

  std::vector<std::vector<int>> scripted;
  size_t passes_used = 0;

  // Members are initialised in the order declared, and look and table_view are built from the ones
  // above them, so this order has to stay.
  Display display = test_display();
  ViewSettings view;
  const TableLook look{display, view};
  const TableView table_view = sdl_table_view(look);
  Table table;
};

// ---- standard input ----------------------------------------------------------------------

struct TypedCase {
  const char* typed;
  const char* word;
  const char* log;  // what the choice writes (the false key has no line end)
};

class Typed : public HumanTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(Typed, OneLetterGivesTheWord) {
  const TypedCase& c = GetParam();
  std::istringstream typed(c.typed);
  // Only the address is stored, so the stream must outlive the call.
  table.letters = &typed;
  LogCapture log;
  EXPECT_EQ(human_action(table), c.word);
  EXPECT_FALSE(table.state.back_to_menu) << "only START leaves for the menu";
  const std::string text = log.text();
  const std::string prompt = "\nWhat to do? chec(k), (f)old, (c)all, (b)et/raise?\n\n";
  ASSERT_NE(text.find(prompt), std::string::npos) << text;
  // Compares everything after the prompt, so an extra line fails as well as a missing one.
  EXPECT_EQ(text.substr(text.find(prompt) + prompt.size()), c.log);
}

// Capitals are not accepted, white space before the letter is skipped, and of "cb" only the c
// counts.
const TypedCase TYPED_CASES[] = {
    {"b", "Bet", "Bet!!\n"},
    {"c", "Call", "Call!!\n"},
    {"f", "Fold", "Fold!!\n"},
    {"k", "Check", "Check!!\n"},
    {"q", "Quit", ""},
    {"x", "Error!", "False Key!"},
    {"B", "Error!", "False Key!"},
    {"  \n\n\t k\n", "Check", "Check!!\n"},
    {"cb", "Call", "Call!!\n"},
};
INSTANTIATE_TEST_SUITE_P(Letters, Typed, ::testing::ValuesIn(TYPED_CASES));

// The stream keeps its place between turns: the second call skips the line end left after f and
// reads b.
TEST_F(HumanTest, ReadsOneLetterPerTurn) {
  std::istringstream typed("f\nb\n");
  table.letters = &typed;
  LogCapture log;
  EXPECT_EQ(human_action(table), "Fold");
  EXPECT_EQ(human_action(table), "Bet");
}

TEST_F(HumanTest, AnEndedInputEndsTheGameInsteadOfLooping) {
  for (const char* typed : {"", "  \n \n"}) {
    // The first input's run sets this, so it is cleared to make the check below count for the
    // second input too.
    table.state.back_to_menu = false;
    std::istringstream input(typed);
    table.letters = &input;
    LogCapture log;
    EXPECT_EQ(human_action(table), "Quit");
    EXPECT_TRUE(table.state.back_to_menu);
    EXPECT_TRUE(log.contains("Standard input has ended"));
    EXPECT_EQ(human_action(table), "Quit") << "asked again, still no read";
  }
}

// ---- buttons -----------------------------------------------------------------------------

struct ButtonCase {
  const char* what;
  // One inner list per wait. The choice is taken when a pass ends, so {12, 14} logs both presses
  // but only "Call!!". START needs a second press to leave, and {8, 13} shows another button
  // calling that off: B is used up, and the next pass decides.
  std::vector<std::vector<int>> passes;
  const char* word;
  bool menu;
  std::vector<std::string> log;  // the button lines, in order
};

class Buttons : public HumanTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(Buttons, DecideWhenAPassEndsWithAChoice) {
  const ButtonCase& c = GetParam();
  test_device().joystick_present = true;
  press(c.passes);
  LogCapture log;
  EXPECT_EQ(human_action(table), c.word);
  EXPECT_EQ(table.state.back_to_menu, c.menu);
  // Fails if the choice was made before the script ran out; the hook catches the opposite case.
  EXPECT_EQ(passes_used, c.passes.size());
  std::vector<std::string> buttons;
  bool waiting = false;
  for (const std::string& line : log.lines()) {
    if (line == "Waits on GP2X action button...") waiting = true;
    // The size check comes first because size() - 2 would wrap around on a line shorter than two
    // characters.
    const bool choice = line.size() > 2 && line.compare(line.size() - 2, 2, "!!") == 0;
    // "ress" matches both "Pressed" and "pressed". Lines before the waiting message are passed
    // over.
    if (waiting && (choice || line.find("ress") != std::string::npos)) buttons.push_back(line);
  }
  EXPECT_TRUE(waiting);
  EXPECT_EQ(buttons, c.log);
}

// clang-format off
const ButtonCase BUTTON_CASES[] = {
  {"A folds",                  {{12}},          "Fold", false, {"A Pressed", "Fold!!"}},
  {"B bets",                   {{13}},          "Bet",  false, {"B Pressed", "Bet!!"}},
  {"Y calls",                  {{14}},          "Call", false, {"Y Pressed", "Call!!"}},
  {"START twice leaves",       {{8}, {8}},      "Quit", true,  {}},
  {"START then B stays",       {{8, 13}, {14}}, "Call", false, {"Y Pressed", "Call!!"}},
  {"A then Y in one pass",     {{12, 14}},      "Call", false, {"A Pressed", "Y Pressed", "Call!!"}},
  {"other buttons do nothing", {{15, 0, 2, 4, 6, 10, 11, 18}, {12}}, "Fold", false, {"A Pressed", "Fold!!"}},
  {"SELECT writes the log",    {{9}, {14}},     "Call", false, {"Select Pressed - Write to log", "Y Pressed", "Call!!"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Presses, Buttons, ::testing::ValuesIn(BUTTON_CASES),
                         [](const auto& info) { return case_name(info.param.what); });

struct VolumeCase {
  int start;
  int button;
  int after;
  const char* log;
};

class VolumeWhileWaiting : public HumanTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(VolumeWhileWaiting, ChangesTheVolumeAndWaitsOn) {
  const VolumeCase& c = GetParam();
  test_device().joystick_present = true;
  music_volume = c.start;
  // A volume button does not end the turn, so a second pass with A is needed to finish, which
  // makes two passes used.
  press({{c.button}, {12}});
  LogCapture log;
  EXPECT_EQ(human_action(table), "Fold");
  EXPECT_EQ(music_volume, c.after);
  EXPECT_TRUE(log.contains(std::string(c.log) + "\n"));
  EXPECT_EQ(passes_used, 2u);
}

// Each press moves the volume by 10. At 120 and at 0 it stays where it is, but the press is still
// logged.
const VolumeCase VOLUME_CASES[] = {
    {50, 16, 60, "VolUp pressed"},
    {120, 16, 120, "VolUp pressed"},
    {50, 17, 40, "VolDowj pressed"},
    {0, 17, 0, "VolDowj pressed"},
};
INSTANTIATE_TEST_SUITE_P(Volume, VolumeWhileWaiting, ::testing::ValuesIn(VOLUME_CASES));

// Presses made while the table pauses between the opponents' actions, or before the turn is
// on the screen, answer a moment the player never saw; from the flip that shows the turn on,
// they answer it, the pause after that flip included. Each pause pushes one press of its own
// (a button, a key, a click in turn), so the choice made names the pause its press came from:
// always the last one before the wait, never an earlier one.
TEST_F(HumanTest, OnlyPressesFromTheFlipThatShowsTheTurnOnAnswerIt) {
  test_device().joystick_present = true;
  test_device().keys_act_as_pad = true;
  view.game_speed = 10;
  static int pauses = 0;
  // Being static, the counter can be used by the lambda without a capture, but it keeps its value
  // if the test is repeated in one run, hence the reset.
  pauses = 0;
  seams->pause_function = [](Uint32) {
    switch (pauses++ % 3) {
      case 0:
        return push_button(BUTTON_A);
      case 1:
        return push_key(SDLK_b);
      default:
        return push_click(button_label_pos[0].x, button_label_pos[0].y);  // Y-Call
    }
  };
  struct Choices : TableEvents {
    std::vector<DeviceChoice> made;
    std::vector<char> expected;
    void human_chose(const Table&, const DeviceChoice& choice) override { made.push_back(choice); }
  } choices;
  table.listeners.push_back(&choices);
  // At the human's turn nothing is pushed, so the answer has to come from a pause. Other waits get
  // a button here, or the hand would not go on.
  seams->before_wait = [&](WaitSite site) {
    if (site != WaitSite::HumanTurn) return push_button(BUTTON_B);  // the result: any button
    const char letters[] = {'f', 'b', 'c'};
    // The counter has already moved past the last pause. With pauses at 5 that was number 4, and 4
    // % 3 = 1 is the key b, so 'b' is expected.
    choices.expected.push_back(letters[(pauses - 1) % 3]);
  };
  table.rules.seat_count = 4;
  table.deck_seeds = {5, 1};
  LogCapture log;
  open_game(table);
  for (int hand = 0; hand < 3 && !table.state.back_to_menu; ++hand) {
    setup_hand(table);
    play_hand(table, true);
  }
  EXPECT_GT(pauses, 10);
  ASSERT_GE(choices.made.size(), 3u);
  // Must hold before the loop, which uses one index for both lists.
  ASSERT_EQ(choices.made.size(), choices.expected.size());
  for (size_t i = 0; i < choices.made.size(); ++i)
    EXPECT_EQ(choices.made[i].letter, choices.expected[i]) << "turn " << i;
}

TEST_F(HumanTest, RedrawsTheTableBeforeWaiting) {
  test_device().joystick_present = true;
  // Red on the screen and blue in the background picture: the sampled pixel turns blue only if the
  // table is drawn again during the call.
  SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 0, 0));
  display.background_image = make_surface(320, 240, {0, 0, 255});
  press({{12}});
  human_action(table);
  // Freed only after the call that draws from it, and the pointer is cleared so that the display
  // is not left holding a freed surface.
  SDL_FreeSurface(display.background_image);
  display.background_image = nullptr;
  EXPECT_EQ(pixel_at(screen, 2, 2), (Rgb{0, 0, 255}));
}

}  // namespace
