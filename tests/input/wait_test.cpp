// The one blocking wait for events.
#include "input/wait.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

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
  before_wait = [&](WaitSite site) {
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
  pause_function = [](Uint32 ms) { pauses.push_back(ms); };
  pause_ms(150);
  pause_ms(0);
  EXPECT_EQ(pauses, std::vector<Uint32>{150});
}

}  // namespace
