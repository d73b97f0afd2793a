// The real program, headless, played from standard input.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support.h"

namespace {

// The program itself, headless, played from standard input until the input ends.
TEST(RealGame, PlaysHandsFromStandardInputAndEndsWithStatusZero) {
  const std::string log_file = unique_temp_file("velvet_real_game", ".log");
  ASSERT_FALSE(log_file.empty());
  // The six letters are f, f, f, c, k and f, the third behind two spaces that must be skipped. The
  // pipeline's status is that of timeout, which passes on the program's own status or gives 124 if
  // it still runs after 120 seconds.
  const std::string command = std::string("cd '") + VELVET_SOURCE_DIR +
                              "' && printf 'f\\nf\\n  f\\nc\\nk\\nf\\n' | "
                              "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 120 " +
                              program_command() + " > '" + log_file + "' 2>&1";
  const int status = std::system(command.c_str());
  // WEXITSTATUS has a meaning only after a normal exit, so this is asserted first.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);

  std::ifstream in(log_file);
  std::stringstream text;
  text << in.rdbuf();
  const std::string log = text.str();
  const auto count = [&](const std::string& part) {
    int n = 0;
    for (size_t at = log.find(part); at != std::string::npos; at = log.find(part, at + 1)) ++n;
    return n;
  };
  // Each of the four typed f must fold exactly once, including the indented one.
  EXPECT_EQ(count("Fold!!"), 4) << log.substr(0, 2000);
  // The human's turn comes up once more after the sixth letter and finds no input, which makes
  // seven.
  EXPECT_EQ(count("turner.name: You Is AI: 0"), 7) << "six letters, then the ended input";
  EXPECT_GE(count("----------FINISHED-----------"), 4);
  EXPECT_GE(count("turner.name: Ruby Is AI: 1"), 1) << "the elimination line-up plays";
  EXPECT_EQ(count("Standard input has ended"), 1);
  std::remove(log_file.c_str());
}

}  // namespace
