// The real program ended by SIGTERM (what closing the window and Ctrl-C also turn into): while
// it waits for a typed letter and while it pauses at the result screen.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support.h"

namespace {

// The lines the orderly end writes after the game's last line, in this order.
const std::vector<std::string> SHUTDOWN_LINES = {
    "Asked to quit (window closed, Ctrl-C or SIGTERM): the game ends here.",
    "Music freed",
    "Pictures and fonts freed",
    "Audio closed",
    "TTF quit",
    "SDL quit",
};

// Enough time for the game to reach its first human turn or result screen on a busy machine.
constexpr int REACH_LIMIT_MS = 60000;
// Well below the result screen's 5 s pause: a pause that ignores the quit runs past this.
constexpr int EXIT_LIMIT_MS = 2500;
constexpr int POLL_MS = 10;

// The game, headless, with standard input from a pipe the test keeps open and the log in a
// file of its own.
class RunningGame {
 public:
  explicit RunningGame(const std::string& typed) {
    char pattern[] = "/tmp/velvet-quit-XXXXXX";
    const int log_fd = mkstemp(pattern);
    log_path_ = pattern;
    int input[2];
    if (log_fd < 0 || pipe(input) != 0) return;
    // Through the shell's exec, so a cross build's emulator runs it under the same process id.
    const std::string command = "exec " + program_command();
    pid_ = fork();
    if (pid_ == 0) {
      dup2(input[0], 0);
      dup2(log_fd, 1);
      const int null_fd = open("/dev/null", O_WRONLY);
      dup2(null_fd, 2);
      close(input[1]);
      if (chdir(VELVET_SOURCE_DIR) != 0) _exit(120);
      setenv("SDL_VIDEODRIVER", "dummy", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      _exit(121);
    }
    close(input[0]);
    close(log_fd);
    input_fd_ = input[1];
    if (!typed.empty() && write(input_fd_, typed.data(), typed.size()) < 0) return;
  }

  ~RunningGame() {
    if (pid_ > 0 && !reaped_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (input_fd_ >= 0) close(input_fd_);
    std::remove(log_path_.c_str());
  }

  bool started() const { return pid_ > 0; }

  std::string log() const {
    std::ifstream in(log_path_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Waits until the log holds `line` as a whole line; false when the game ended or never got
  // there.
  bool reaches(const std::string& line) {
    for (int waited = 0; waited < REACH_LIMIT_MS; waited += POLL_MS) {
      if (log().find("\n" + line + "\n") != std::string::npos) return true;
      if (waitpid(pid_, &status_, WNOHANG) == pid_) {
        reaped_ = true;
        return false;
      }
      usleep(POLL_MS * 1000);
    }
    return false;
  }

  // Sends the signal and waits for the end; true when it came within EXIT_LIMIT_MS.
  bool ends_after(int signal_number) {
    kill(pid_, signal_number);
    for (int waited = 0; waited < EXIT_LIMIT_MS; waited += POLL_MS) {
      if (waitpid(pid_, &status_, WNOHANG) == pid_) {
        reaped_ = true;
        return true;
      }
      usleep(POLL_MS * 1000);
    }
    return false;
  }

  int exit_status() const { return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1; }

  // The log's lines after the last occurrence of `line`.
  std::vector<std::string> lines_after(const std::string& line) const {
    const std::string text = log();
    std::vector<std::string> after;
    const size_t at = text.rfind("\n" + line + "\n");
    if (at == std::string::npos) return after;
    std::istringstream rest(text.substr(at + line.size() + 2));
    std::string next;
    while (std::getline(rest, next)) after.push_back(next);
    return after;
  }

 private:
  std::string log_path_;
  pid_t pid_ = -1;
  int input_fd_ = -1;
  int status_ = 0;
  bool reaped_ = false;
};

struct QuitCase {
  const char* what;
  std::string typed;  // written to standard input at the start; the pipe stays open
  const char* last_game_line;
};

class Quit : public ::testing::TestWithParam<QuitCase> {};

TEST_P(Quit, SigtermEndsTheGameInOrderWithStatusZero) {
  const QuitCase& c = GetParam();
  RunningGame game(c.typed);
  ASSERT_TRUE(game.started());
  ASSERT_TRUE(game.reaches(c.last_game_line)) << game.log().substr(0, 3000);
  usleep(100 * 1000);  // into the read or the pause itself
  ASSERT_TRUE(game.ends_after(SIGTERM)) << "still running after the signal";
  EXPECT_EQ(game.exit_status(), 0);
  EXPECT_EQ(game.lines_after(c.last_game_line), SHUTDOWN_LINES)
      << "the game played on, or the shutdown lines are missing or out of order";
  EXPECT_EQ(game.log().find("Standard input has ended"), std::string::npos)
      << "the signal was taken for ended input";
}

std::string calls(int count) {
  std::string typed;
  for (int i = 0; i < count; ++i) typed += "c\n";
  return typed;
}

const QuitCase QUIT_CASES[] = {
    // Nothing typed: the game blocks in the read of the first letter.
    {"WaitingForATypedLetter", "", "What to do? chec(k), (f)old, (c)all, (b)et/raise?"},
    // The human calls every turn, so the first hand ends at the result screen, whatever the
    // deck: it pauses there 5 s.
    {"PausingAtTheResultScreen", calls(300), "Before Delay"},
};
INSTANTIATE_TEST_SUITE_P(RealProgram, Quit, ::testing::ValuesIn(QUIT_CASES),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
