// The real program: start-up failures and a whole game played from standard input.
#include <gtest/gtest.h>

#include <string>

#include "support.h"

namespace {

// Runs the game binary from the repository root with the given environment and input.
CommandRun run_game(const std::string& environment, const std::string& input_file) {
  return run_command("cd " VELVET_SOURCE_DIR " && " + environment + " " + program_command() +
                     " < " + input_file);
}

TEST(StartUp, NoVideoModeEndsWithStatusOneAndNoMessage) {
  const CommandRun run =
      run_game("SDL_VIDEODRIVER=no_such_driver SDL_AUDIODRIVER=dummy", "/dev/null");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output, "");
}

}  // namespace
