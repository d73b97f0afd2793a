// The real program, headless, played from standard input.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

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
  // The doubled backslashes leave \n for printf to turn into line ends, so each letter arrives on
  // its own line, the third behind two blanks. A pipeline's status is that of its last command,
  // here timeout, which passes on the program's own status or gives a non-zero one if 120 seconds
  // run out: a hang fails the test instead of blocking it.
  const std::string command = std::string("cd '") + VELVET_SOURCE_DIR +
                              "' && printf 'f\\nf\\n  f\\nc\\nk\\nf\\n' | "
                              "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 120 " +
                              program_command() + " > '" + log_file + "' 2>&1";
  const int status = std::system(command.c_str());
  // std::system gives a wait status, not an exit code; WEXITSTATUS means something only once
  // WIFEXITED holds.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);

  std::ifstream in(log_file);
  std::stringstream text;
  text << in.rdbuf();
  const std::string log = text.str();
  // Counts by searching on from one character after each match, so several matches in one line all
  // count.
  const auto count = [&](const std::string& part) {
    int n = 0;
    for (size_t at = log.find(part); at != std::string::npos; at = log.find(part, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("Fold!!"), 4) << log.substr(0, 2000);
  // An exact count: a letter read twice or skipped, or a further question after the input ended,
  // would change it.
  EXPECT_EQ(count("turner.name: You Is AI: 0"), 7) << "six letters, then the ended input";
  EXPECT_GE(count("----------FINISHED-----------"), 4);
  EXPECT_GE(count("turner.name: Ruby Is AI: 1"), 1) << "the elimination line-up plays";
  EXPECT_EQ(count("Standard input has ended"), 1);
  std::remove(log_file.c_str());
}

// The program's --table view, headless: standard output is the player's view (plain letters or
// suit symbols by the locale), the whole log goes to game-1.log in the saves folder.
struct TableViewCase {
  const char* what;
  const char* locale;
  bool symbols;
};

class TableViewRun : public ::testing::TestWithParam<TableViewCase> {};

TEST_P(TableViewRun, ShowsThePlayersViewAndKeepsTheLogInTheSavesFolder) {
  const TableViewCase& c = GetParam();
  // mkdtemp writes the name it made over the X's, so this must be a writable array and not a
  // pointer to a literal.
  char folder[] = "/tmp/velvet-table-view-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  // An empty LC_ALL or LC_CTYPE counts as unset, so LANG alone picks the character set, whatever
  // the caller's environment holds. Standard error is dropped to leave only the view in the
  // output.
  const CommandRun run = run_command(
      std::string("cd '") + VELVET_SOURCE_DIR +
      "' && printf 'f\\nf\\nc\\nf\\n' | LC_ALL= LC_CTYPE= LANG=" + c.locale + " XDG_DATA_HOME='" +
      folder + "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 120 " + program_command() +
      " --seed 12 --table 2>/dev/null; exit $?");  // (run_command adds 2>&1 to the exit)
  // The folder is new, so this game gets the number 1.
  const std::string log_path = std::string(folder) + "/velvet-limit/game-000001.log";
  std::ifstream in(log_path);
  std::stringstream text;
  text << in.rdbuf();
  const std::string log = text.str(), view = run.output;
  std::remove(log_path.c_str());
  rmdir((std::string(folder) + "/velvet-limit").c_str());
  rmdir(folder);

  EXPECT_EQ(run.status, 0) << view;
  // rfind with position 0 can match only at the very start, so this asks whether the view begins
  // with the text.
  EXPECT_EQ(view.rfind("Velvet Limit. The full log of this game goes to\n  " + log_path + "\n", 0),
            0u)
      << view;
  EXPECT_NE(log.find("New Round"), std::string::npos);
  EXPECT_NE(log.find("Fold!!"), std::string::npos);
  EXPECT_EQ(view.find("New Round"), std::string::npos) << "the log stays out of the view";
  EXPECT_EQ(view.find("turner.name"), std::string::npos);
  EXPECT_EQ(view.find("Karo"), std::string::npos) << "no German card names";
  // Every hand that began names who took the pot.
  int hands = 0, ends = 0;
  for (size_t at = view.find("== Hand "); at != std::string::npos;
       at = view.find("== Hand ", at + 1))
    ++hands;
  std::istringstream lines(view);
  // True while no hand is open, so a winner line before the first hand header counts for nothing.
  // A split pot may name several winners: the first closes the hand and the others are passed
  // over, so a header followed by two " wins $" lines still adds one end.
  bool ended = true;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("== Hand ", 0) == 0) ended = false;
    const bool winner = line.find(" wins $") != std::string::npos ||
                        line.find(" win $") != std::string::npos ||
                        line.find(" the pot of $") != std::string::npos;
    if (winner && !ended) {
      ended = true;
      ++ends;
    }
  }
  EXPECT_GE(hands, 4);
  // A hand adds at most one end, so a hand without a winner leaves the two counts unequal.
  EXPECT_EQ(ends, hands) << view;
  const bool symbols =
      view.find("\u2660") != std::string::npos || view.find("\u2665") != std::string::npos ||
      view.find("\u2666") != std::string::npos || view.find("\u2663") != std::string::npos;
  // Checked both ways: the plain locale must show none of the four symbols, not merely do without
  // some.
  EXPECT_EQ(symbols, c.symbols) << view;
  EXPECT_NE(view.find("The game is over. Its full log:\n  " + log_path), std::string::npos);
}

const TableViewCase TABLE_VIEW_CASES[] = {
    {"UTF8", "C.UTF-8", true},
    {"Plain", "C", false},
};
// The case's name becomes the end of the test's name, where GoogleTest takes only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Locales, TableViewRun, ::testing::ValuesIn(TABLE_VIEW_CASES),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
