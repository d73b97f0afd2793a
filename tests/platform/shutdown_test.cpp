// SPDX-License-Identifier: GPL-3.0-or-later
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

// Stand-in steps in place of the game's; the game's are registered again afterwards. The ends
// run in fresh processes: a forked copy of a process with threads (SDL's, from tests before)
// cannot be checked for leaks.
class Shutdown : public FreshProcessTest {
 protected:
  void SetUp() override {
    FreshProcessTest::SetUp();
    reset_shutdown();
    done.clear();
    for (const ShutdownStep& step : STEPS) at_shutdown(step);
  }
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
  test_device().handheld = false;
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

// A step that does not end (a load that never finishes, a log line nobody reads) holds the quit
// up for a second at the most: the process ends with status 0 and the lines written until then.
TEST_F(Shutdown, AQuitEndsWithStatusZeroWhenAStepNeverFinishes) {
  reset_shutdown();
  at_shutdown(STEPS[0]);
  at_shutdown({[] { sleep(10); }, "Stuck step done", nullptr});  // far past any quit's limit
  at_shutdown(STEPS[2]);
  EXPECT_EXIT(
      {
        dup2(2, 1);
        quit_on_request();
      },
      ::testing::ExitedWithCode(0), "^Asked to quit [^\n]*\nMusic gone\n$");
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
