// SPDX-License-Identifier: GPL-3.0-or-later
// The real program ended by SIGTERM (what closing the window and Ctrl-C also turn into): while
// it waits for a typed letter and while it pauses at the result screen. A signal's orderly end
// exits with the status a shell gives the signal's end: 143 for SIGTERM and SIGHUP, 130 for
// SIGINT.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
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
// The orderly end's statuses after SIGTERM and SIGINT: 128 and the signal's number.
constexpr int TERM_STATUS = 143;
constexpr int INT_STATUS = 130;

// The game, headless, with standard input from a pipe the test keeps open and the log in a
// file of its own.
class RunningGame {
 public:
  // Started in `folder` (its data/ is what the game reads), the source folder by default.
  // `arguments` follow the program's name on its command line; standard error goes to a file of
  // its own too.
  explicit RunningGame(const std::string& typed, const std::string& folder = VELVET_SOURCE_DIR,
                       const std::string& arguments = "") {
    char pattern[] = "/tmp/velvet-quit-XXXXXX";
    const int log_fd = mkstemp(pattern);
    log_path_ = pattern;
    char error_pattern[] = "/tmp/velvet-quit-errors-XXXXXX";
    const int error_fd = mkstemp(error_pattern);
    error_path_ = error_pattern;
    int input[2];
    if (log_fd < 0 || error_fd < 0 || pipe(input) != 0) return;
    // Through the shell's exec, so a cross build's emulator runs it under the same process id.
    const std::string command = "exec " + program_command() + " " + arguments;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(input[0], 0);
      dup2(log_fd, 1);
      dup2(error_fd, 2);
      close(input[1]);
      if (chdir(folder.c_str()) != 0) _exit(120);
      setenv("SDL_VIDEODRIVER", "dummy", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      _exit(121);
    }
    close(input[0]);
    close(log_fd);
    close(error_fd);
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
    std::remove(error_path_.c_str());
  }

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }

  std::string log() const { return read_file(log_path_); }
  std::string errors() const { return read_file(error_path_); }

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
  static std::string read_file(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::string log_path_;
  std::string error_path_;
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

TEST_P(Quit, SigtermEndsTheGameInOrderWithStatus143) {
  const QuitCase& c = GetParam();
  RunningGame game(c.typed);
  ASSERT_TRUE(game.started());
  ASSERT_TRUE(game.reaches(c.last_game_line)) << game.log().substr(0, 3000);
  usleep(100 * 1000);  // into the read or the pause itself
  ASSERT_TRUE(game.ends_after(SIGTERM)) << "still running after the signal";
  EXPECT_EQ(game.exit_status(), TERM_STATUS);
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

// The human's prompt: with nothing typed the game blocks in the read of the first letter there.
const char* const PROMPT = "What to do? chec(k), (f)old, (c)all, (b)et/raise?";

const QuitCase QUIT_CASES[] = {
    {"WaitingForATypedLetter", "", PROMPT},
    // The human calls every turn, so the first hand ends at the result screen, whatever the
    // deck: it pauses there 5 s.
    {"PausingAtTheResultScreen", calls(300), "Before Delay"},
};
INSTANTIATE_TEST_SUITE_P(RealProgram, Quit, ::testing::ValuesIn(QUIT_CASES),
                         [](const auto& info) { return std::string(info.param.what); });

// Ctrl-C, SIGTERM and a hang-up at the human's first turn: the orderly end, the status a shell
// expects (so `velvet-limit && next` stops), and the game kept: --continue goes on with it.
struct SignalCase {
  const char* what;
  int signal_number;
  int status;
};

class SignalEnd : public ::testing::TestWithParam<SignalCase> {};

TEST_P(SignalEnd, EndsInOrderWithTheShellsStatusAndTheGameGoesOn) {
  const SignalCase& c = GetParam();
  {
    RunningGame game("", VELVET_SOURCE_DIR, "--seed 77");
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.reaches(PROMPT)) << game.log().substr(0, 3000);
    usleep(100 * 1000);
    ASSERT_TRUE(game.ends_after(c.signal_number)) << "still running after the signal";
    EXPECT_EQ(game.exit_status(), c.status);
    EXPECT_EQ(game.lines_after(PROMPT), SHUTDOWN_LINES);
  }
  RunningGame again("", VELVET_SOURCE_DIR, "--continue");
  ASSERT_TRUE(again.started());
  ASSERT_TRUE(again.reaches(PROMPT)) << again.log().substr(0, 3000) << again.errors();
  EXPECT_EQ(again.errors().find("no unfinished game"), std::string::npos) << again.errors();
  ASSERT_TRUE(again.ends_after(SIGTERM));
  EXPECT_EQ(again.exit_status(), TERM_STATUS);
}

const SignalCase SIGNAL_CASES[] = {
    {"CtrlC", SIGINT, INT_STATUS},
    {"Sigterm", SIGTERM, TERM_STATUS},
    {"HangUpAsSigterm", SIGHUP, TERM_STATUS},
};
INSTANTIATE_TEST_SUITE_P(RealProgram, SignalEnd, ::testing::ValuesIn(SIGNAL_CASES),
                         [](const auto& info) { return std::string(info.param.what); });

// A data folder of the test's own: the game's data files linked in, and a playlist of a short
// track and then a FIFO nobody finishes writing, whose load never ends.
class StuckTrack : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/velvet-stuck-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    const std::filesystem::path source = std::filesystem::path(VELVET_SOURCE_DIR) / "data";
    const std::filesystem::path data = folder_ / "data";
    std::filesystem::create_directory(data);
    for (const auto& entry : std::filesystem::directory_iterator(source))
      if (entry.path().filename() != "config.txt")
        std::filesystem::create_symlink(entry.path(), data / entry.path().filename());
    std::ifstream config_in(source / "config.txt");
    std::ofstream config(data / "config.txt");
    for (std::string line; std::getline(config_in, line);)
      if (line.rfind("music ", 0) != 0) config << line << "\n";
    config << "music data/opening.wav\nmusic data/stuck.fifo\n";
    write_wav((data / "opening.wav").string(), 200);
    fifo_ = (data / "stuck.fifo").string();
    ASSERT_EQ(mkfifo(fifo_.c_str(), 0600), 0);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // The FIFO's writer end, once the game has it open for the load; held open, it keeps the load
  // waiting for bytes that never come. -1 when the load never began.
  int writer_once_loading() const {
    for (int waited = 0; waited < REACH_LIMIT_MS; waited += POLL_MS) {
      const int writer = open(fifo_.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) return writer;
      usleep(POLL_MS * 1000);
    }
    return -1;
  }

  std::filesystem::path folder_;
  std::string fifo_;
};

TEST_F(StuckTrack, SigtermEndsTheGameWhileTheNextTrackNeverLoads) {
  RunningGame game("", folder_.string());
  ASSERT_TRUE(game.started());
  ASSERT_TRUE(game.reaches(PROMPT)) << game.log().substr(0, 3000);
  const int writer = writer_once_loading();
  ASSERT_GE(writer, 0) << "the music never began to load the FIFO";
  const bool ended = game.ends_after(SIGTERM);
  close(writer);
  ASSERT_TRUE(ended) << "the quit waited for the load";
  EXPECT_EQ(game.exit_status(), TERM_STATUS);
  EXPECT_EQ(game.lines_after(PROMPT), SHUTDOWN_LINES);
}

// The signal masks of a thread of the process, from /proc: the set named by `field` ("SigBlk"
// blocked, "SigPnd" pending on that thread alone).
unsigned long long signal_set(pid_t pid, const std::string& thread, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/task/" + thread + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field + ":", 0) == 0)
      return std::stoull(line.substr(field.size() + 1), nullptr, 16);
  return 0;
}

bool holds(unsigned long long set, int signal_number) {
  return (set >> (signal_number - 1)) & 1;
}

// The game's threads but the game thread itself, by id, with their names.
std::vector<std::pair<std::string, std::string>> other_threads(pid_t pid) {
  std::vector<std::pair<std::string, std::string>> threads;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  for (const auto& entry : std::filesystem::directory_iterator(tasks)) {
    const std::string id = entry.path().filename().string();
    if (id == std::to_string(pid)) continue;
    std::ifstream comm(entry.path() / "comm");
    std::string name;
    std::getline(comm, name);
    threads.emplace_back(id, name);
  }
  return threads;
}

class SignalAtTheMusicThread : public ::testing::TestWithParam<int> {};

// Every thread but the game's own blocks the quit signals, so the process's signal always
// reaches the game thread's wait. One sent to the music thread alone waits there untaken, and
// the game plays on until the quit comes to the process, which then ends as always.
TEST_P(SignalAtTheMusicThread, IsNotTakenThereAndTheGameStillEndsCleanly) {
  if (std::string(VELVET_EMULATOR) != "")
    GTEST_SKIP() << "the emulator keeps the program's signal masks to itself";
  const int signal_number = GetParam();
  RunningGame game("");
  ASSERT_TRUE(game.started());
  ASSERT_TRUE(game.reaches(PROMPT)) << game.log().substr(0, 3000);
  std::string music_thread;
  for (const auto& [id, name] : other_threads(game.pid())) {
    if (name == "velvet-music") music_thread = id;
    const unsigned long long blocked = signal_set(game.pid(), id, "SigBlk");
    EXPECT_TRUE(holds(blocked, SIGINT) && holds(blocked, SIGTERM)) << "thread " << name;
  }
  ASSERT_NE(music_thread, "") << "no music thread";

  ASSERT_EQ(syscall(SYS_tgkill, game.pid(), std::stoi(music_thread), signal_number), 0);
  usleep(100 * 1000);
  EXPECT_TRUE(holds(signal_set(game.pid(), music_thread, "SigPnd"), signal_number))
      << "the music thread took the signal";
  EXPECT_EQ(game.log().find(SHUTDOWN_LINES[0]), std::string::npos);

  ASSERT_TRUE(game.ends_after(SIGTERM)) << "still running after the signal";
  EXPECT_EQ(game.exit_status(), TERM_STATUS);
  EXPECT_EQ(game.lines_after(PROMPT), SHUTDOWN_LINES);
}

INSTANTIATE_TEST_SUITE_P(QuitSignals, SignalAtTheMusicThread, ::testing::Values(SIGINT, SIGTERM),
                         [](const auto& info) {
                           return info.param == SIGINT ? "Sigint" : "Sigterm";
                         });

}  // namespace
