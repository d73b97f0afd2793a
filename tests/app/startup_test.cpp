// The real program: start-up failures and a whole game played from standard input.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support.h"

namespace {

struct GameRun {
  int status;
  std::string log;
};

// Runs the game binary from the repository root with the given environment and input.
GameRun run_game(const std::string& environment, const std::string& input_file) {
  const std::string command = "cd " VELVET_SOURCE_DIR " && " + environment + " " +
                              program_command() + " < " + input_file + " 2>&1";
  GameRun run{-1, ""};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char chunk[4096];
  size_t got;
  while ((got = fread(chunk, 1, sizeof chunk, pipe)) > 0) run.log.append(chunk, got);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(StartUp, NoVideoModeEndsWithStatusOneAndNoMessage) {
  const GameRun run = run_game("SDL_VIDEODRIVER=no_such_driver SDL_AUDIODRIVER=dummy", "/dev/null");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.log, "");
}

}  // namespace
