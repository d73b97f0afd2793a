// SPDX-License-Identifier: GPL-3.0-or-later
// The one blocking wait for events.
#include "input/wait.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/platform.h"
#include "platform/seams.h"
#include "support.h"

namespace {

class WaitPass : public ::testing::Test {
 protected:
  void SetUp() override { reset_everything(); }
};

TEST_F(WaitPass, HandlesEveryQueuedEventInOrderInOnePass) {
  for (int number : {13, 8, 12}) push_button(number);
  std::vector<int> seen;
  wait_pass(WaitSite::HumanTurn, [&](const SDL_Event& event) {
    if (event.type == SDL_JOYBUTTONDOWN) seen.push_back(event.jbutton.button);
  });
  EXPECT_EQ(seen, (std::vector<int>{13, 8, 12}));
  SDL_Event left;
  EXPECT_EQ(SDL_PollEvent(&left), 0);
}

TEST_F(WaitPass, AsksTheSeamFirstSoATestCanAnswerTheWait) {
  std::vector<WaitSite> sites;
  seams->before_wait = [&](WaitSite site) {
    sites.push_back(site);
    push_button(9);
  };
  int handled = 0;
  wait_pass(WaitSite::Result, [&](const SDL_Event&) { ++handled; });
  EXPECT_EQ(sites, std::vector<WaitSite>{WaitSite::Result});
  EXPECT_EQ(handled, 1);
}

TEST_F(WaitPass, BlocksUntilAnEventArrivesFromElsewhere) {
  std::thread presser([] {
    SDL_Delay(50);
    push_button(14);
  });
  int pressed = -1;
  wait_pass(WaitSite::Menu, [&](const SDL_Event& event) {
    if (event.type == SDL_JOYBUTTONDOWN) pressed = event.jbutton.button;
  });
  presser.join();
  EXPECT_EQ(pressed, 14);
}

TEST_F(WaitPass, PauseGoesThroughTheSeamAndSkipsZero) {
  static std::vector<Uint32> pauses;
  pauses.clear();
  seams->pause_function = [](Uint32 ms) { pauses.push_back(ms); };
  pause_ms(150);
  pause_ms(0);
  EXPECT_EQ(pauses, std::vector<Uint32>{150});
}

// SDL turns SIGTERM into an SDL_QUIT, but drops it when its event queue is full, as it gets when
// presses pile up while the game pauses. The pause and the wait end the program all the same
// (status 0, through the orderly end).
struct FullQueueCase {
  const char* name;
  void (*next_step)();
};

void PrintTo(const FullQueueCase& c, std::ostream* out) {
  *out << c.name;
}

const FullQueueCase FULL_QUEUE_CASES[] = {
    {"Pause", [] { pause_ms(10); }},
    {"Wait", [] { wait_pass(WaitSite::HumanTurn, [](const SDL_Event&) {}); }},
};

// In a fresh copy of the program: the orderly end starts a thread, which a forked copy of a
// process with threads cannot do under qemu.
class QuitSignalOnAFullQueue : public FreshProcessTest,
                               public ::testing::WithParamInterface<FullQueueCase> {};

TEST_P(QuitSignalOnAFullQueue, EndsTheProgramAtTheNextStep) {
  EXPECT_EXIT(
      {
        reset_everything();
        catch_quit_signals();
        for (int i = 0; i < 300; ++i) push_key(SDLK_x);  // more than SDL's queue holds
        raise(SIGTERM);
        GetParam().next_step();
        std::exit(3);
      },
      ::testing::ExitedWithCode(128 + SIGTERM), "");
}

INSTANTIATE_TEST_SUITE_P(Steps, QuitSignalOnAFullQueue, ::testing::ValuesIn(FULL_QUEUE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
