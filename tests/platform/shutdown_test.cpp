// The program's end: the registered steps run once, in order, each with its line.
#include "platform/shutdown.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "support.h"

namespace {

// What the stand-in steps did, in order.
std::vector<std::string> done;

const ShutdownStep STEPS[] = {
    {[] { done.push_back("music"); }, "Music gone", "Music gone"},
    {[] { done.push_back("pictures"); }, "Pictures gone", nullptr},
    {[] { done.push_back("audio"); }, "Audio gone", "Audio gone, launcher next"},
};

// Stand-in steps in place of the game's; the game's are registered again afterwards.
class Shutdown : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_everything();
    reset_shutdown();
    done.clear();
    for (const ShutdownStep& step : STEPS) at_shutdown(step);
  }
  void TearDown() override { reset_everything(); }
};

TEST_F(Shutdown, RunsEveryStepOnceInTheOrderRegisteredEachFollowedByItsLine) {
  LogCapture log;
  shut_down();
  shut_down();
  EXPECT_EQ(done, (std::vector<std::string>{"music", "pictures", "audio"}));
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"Music gone", "Pictures gone", "Audio gone"}));
}

// Leaving ends the process, so it runs in a child; its log goes to standard error, which the
// death test matches.
TEST_F(Shutdown, LeavingWritesTheLinesBeforeTheLauncherAndEndsWithStatusZeroOffTheConsole) {
  handheld = false;
  EXPECT_EXIT(
      {
        dup2(2, 1);
        leave_program();
      },
      ::testing::ExitedWithCode(0), "^Music gone\nAudio gone, launcher next\n$");
}

TEST_F(Shutdown, AQuitAskedForSaysWhyThenRunsTheStepsAndEndsWithStatusZero) {
  EXPECT_EXIT(
      {
        dup2(2, 1);
        quit_on_request();
      },
      ::testing::ExitedWithCode(0),
      "^Asked to quit \\(window closed, Ctrl-C or SIGTERM\\): the game ends here\\.\n"
      "Music gone\nPictures gone\nAudio gone\n$");
}

// Once the steps ran (the game ended the ordinary way), a quit asked for after that runs none.
TEST_F(Shutdown, AQuitAfterTheEndRunsNoStepAgain) {
  shut_down();
  EXPECT_EXIT(
      {
        dup2(2, 1);
        quit_on_request();
      },
      ::testing::ExitedWithCode(0), "^Asked to quit [^\n]*\n$");
}

}  // namespace
