// SPDX-License-Identifier: GPL-3.0-or-later
// The real program's command line as shells and packaging tools expect it: --help and --version
// answer on standard output with status 0; a wrong option says what was wrong on standard error
// and exits 2 before anything starts.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "app/options.h"
#include "support.h"

namespace {

// Runs the built program through a shell, once per table row, and gathers its exit status and both
// output streams in one ProgramRun. ANSWER_CASES holds the command lines that must succeed and
// WRONG_CASES those that must be refused; a parameterized test walks each table through
// run_program. The streams travel through temporary files, read after the program has ended and
// then removed. The help test alone starts no process: it searches the text that help_text()
// returns.
struct ProgramRun {
  int status = -1;
  std::string out;
  std::string errors;
};

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string read_file(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The program with `arguments`, standard input empty, without a display.
ProgramRun run_program(const std::string& arguments) {
  const std::string out_path = unique_temp_file("velvet-cli-out", ".txt");
  const std::string error_path = unique_temp_file("velvet-cli-errors", ".txt");
  // The arguments go in unquoted, so the shell splits them: "--seed 5 --hints --help" reaches the
  // program as four words. A character special to the shell would be interpreted before the
  // program saw it.
  const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + program_command() +
                              " " + arguments + " </dev/null >" + out_path + " 2>" + error_path;
  ProgramRun run;
  const int raw = std::system(command.c_str());
  // system() returns a wait status, not the exit code, so it has to be unpacked. Anything but a
  // normal exit becomes -1, which matches neither the 0 nor the 2 the tests expect.
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = read_file(out_path);
  run.errors = read_file(error_path);
  std::remove(out_path.c_str());
  std::remove(error_path.c_str());
  return run;
}

struct AnswerCase {
  const char* what;
  const char* arguments;
  const char* first_line;  // of standard output
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as
// AnswerCase.
void PrintTo(const AnswerCase& c, std::ostream* out) {
  *out << c.what;
}

const AnswerCase ANSWER_CASES[] = {
    {"Help", "--help", "Usage: velvet-limit [OPTION]..."},
    {"HelpAfterOtherOptions", "--seed 5 --hints --help", "Usage: velvet-limit [OPTION]..."},
    {"Version", "--version", "Velvet Limit " VELVET_PROJECT_VERSION},
    {"VersionWinsOverALaterWrongOption", "--version --nonsense",
     "Velvet Limit " VELVET_PROJECT_VERSION},
};

class CommandLineAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(CommandLineAnswers, GoToStandardOutputWithStatusZeroAndNoGame) {
  const AnswerCase& c = GetParam();
  const ProgramRun run = run_program(c.arguments);
  EXPECT_EQ(run.status, 0) << run.errors;
  // Only the first line is compared; without a line feed find() gives npos and substr takes the
  // whole output.
  EXPECT_EQ(run.out.substr(0, run.out.find('\n')), c.first_line) << run.out;
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(run.out.find("Splash screen showed!"), std::string::npos) << "the game started";
}

// The `what` texts become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(RealProgram, CommandLineAnswers, ::testing::ValuesIn(ANSWER_CASES),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(CommandLineHelp, NamesEveryOptionTheProgramReads) {
  const std::string help = help_text();
  // The two spaces before and the one after tie the match to an option's own entry: a longer
  // option name that merely starts the same does not count.
  for (const char* option : {"--seed N", "--table", "--hints", "--stats", "--continue",
                             "--replay FILE", "--help", "--version"})
    EXPECT_NE(help.find("  " + std::string(option) + " "), std::string::npos) << option;
  for (const char* part : {"Desktop keys:", "Files:", "Exit status:", "XDG_CONFIG_HOME",
                           "XDG_DATA_HOME", "XDG_STATE_HOME", "130", "143"})
    EXPECT_NE(help.find(part), std::string::npos) << part;
}

struct WrongCase {
  const char* what;
  const char* arguments;
  const char* said;  // the first line on standard error
};

void PrintTo(const WrongCase& c, std::ostream* out) {
  *out << c.what;
}

// 4294967296 is one more than the largest seed allowed. The last row pairs with "--version
// --nonsense" above: whichever deciding option comes first on the line settles the answer.
const WrongCase WRONG_CASES[] = {
    {"UnknownOption", "--fast", "velvet-limit: unknown option '--fast'"},
    {"UnknownShortOption", "-h", "velvet-limit: unknown option '-h'"},
    {"AWordThatIsNoOption", "poker", "velvet-limit: unexpected argument 'poker'"},
    {"SeedWithoutNumber", "--seed", "velvet-limit: --seed needs a number from 0 to 4294967295"},
    {"SeedNotANumber", "--seed twelve",
     "velvet-limit: --seed takes a number from 0 to 4294967295, not 'twelve'"},
    {"SeedTooLarge", "--seed 4294967296",
     "velvet-limit: --seed takes a number from 0 to 4294967295, not '4294967296'"},
    {"ReplayWithoutFile", "--replay", "velvet-limit: --replay needs a journal's file name"},
    {"ContinueAndReplay", "--continue --replay x.journal",
     "velvet-limit: --continue and --replay cannot be used together"},
    {"WrongBeforeHelp", "--fast --help", "velvet-limit: unknown option '--fast'"},
};

class CommandLineWrong : public ::testing::TestWithParam<WrongCase> {};

TEST_P(CommandLineWrong, SaysWhatWasWrongAndExitsTwo) {
  const WrongCase& c = GetParam();
  const ProgramRun run = run_program(c.arguments);
  EXPECT_EQ(run.status, 2);
  // The whole of standard error is compared, so one extra line of output fails the case.
  EXPECT_EQ(run.errors, std::string(c.said) + "\nTry 'velvet-limit --help' for the options.\n");
  EXPECT_EQ(run.out, "") << "the game started";
}

INSTANTIATE_TEST_SUITE_P(RealProgram, CommandLineWrong, ::testing::ValuesIn(WRONG_CASES),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
