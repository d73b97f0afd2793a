// SPDX-License-Identifier: GPL-3.0-or-later
// Where the player's games are kept: the folder by the environment, and numbers that only grow.
#include "platform/saves.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

// Runs the folder lookups and the scan of game files against a new temporary directory, steered by
// environment variables and the device's handheld flag. The fixture notes the variables before a
// test changes them and puts them back afterwards, together with the built device, so a test may
// set either freely. The suites with a table build on the same fixture and add a row of
// expectations to it. The lookups can create folders as they answer, so the tests point them below
// the temporary root.
class SavesFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array; afterwards it
    // holds the path of the folder made.
    char pattern[] = "/tmp/velvet-saves-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    test_device() = built_device();
    for (const char* variable : VARIABLES) {
      // The value is copied into a string because a later setenv may change or free what getenv
      // points to.
      const char* value = std::getenv(variable);
      kept_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    test_device() = built_device();
    // The process's own folders (tests/support/test_main.cpp) for the tests that follow.
    for (size_t i = 0; i < kept_.size(); ++i) {
      // A variable that was unset is removed again, not set to an empty string, which a program
      // can tell apart.
      if (kept_[i])
        setenv(VARIABLES[i], kept_[i]->c_str(), 1);
      else
        unsetenv(VARIABLES[i]);
    }
    std::system(("rm -rf '" + root_ + "'").c_str());
  }
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // next call looks for it. The parent folder must exist; a failure to open is not reported.
  void touch(const std::string& path) { std::ofstream(path) << "x"; }
  static constexpr const char* VARIABLES[] = {"HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                                              "XDG_CONFIG_HOME"};
  std::string root_;
  // Matches VARIABLES by index; nullopt stands for a variable that was not set.
  std::vector<std::optional<std::string>> kept_;
};

TEST_F(SavesFolder, FollowsXdgDataHomeAndMakesTheMissingFolders) {
  // Neither deep nor data exists yet, so the whole chain has to be made, not just the last folder.
  setenv("XDG_DATA_HOME", (root_ + "/deep/data").c_str(), 1);
  const std::string folder = saves_folder();
  EXPECT_EQ(folder, root_ + "/deep/data/velvet-limit");
  struct stat info {};
  ASSERT_EQ(stat(folder.c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
}

TEST_F(SavesFolder, FallsBackToTheHomeFolderWithoutXdgDataHome) {
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", root_.c_str(), 1);
  EXPECT_EQ(saves_folder(), root_ + "/.local/share/velvet-limit");
  setenv("XDG_DATA_HOME", "relative/path", 1);  // not absolute: to be ignored
  EXPECT_EQ(saves_folder(), root_ + "/.local/share/velvet-limit");
}

TEST_F(SavesFolder, OnTheHandheldAnXdgDataHomeGivenByALauncherOrATestHolds) {
  test_device().handheld = true;
  setenv("XDG_DATA_HOME", root_.c_str(), 1);
  EXPECT_EQ(saves_folder(), root_ + "/velvet-limit");
}

TEST_F(SavesFolder, IsEmptyWhereNoFolderCanBeMade) {
  // A plain file stands where a parent folder is needed, so making a folder below it fails even
  // for root, whom permissions would not stop.
  touch(root_ + "/a-file");
  setenv("XDG_DATA_HOME", (root_ + "/a-file").c_str(), 1);
  EXPECT_EQ(saves_folder(), "");
}

// The terminal's logs and the player's configuration, each by its own base directory.
struct BaseFolderCase {
  const char* what;
  const char* variable;
  const char* home_fallback;  // under $HOME when the variable is unset or relative
  // The lookup under test. One row's answers with a folder and the other's with a file inside it,
  // which is why the text after the folder is kept apart.
  std::string (*find)();
  const char* after;  // what follows the game's folder in the answer
  bool made;          // the folder is made when missing
};

// GoogleTest finds this by the type's namespace and prints the row's name in a failure instead of
// the struct's bytes.
void PrintTo(const BaseFolderCase& c, std::ostream* out) {
  *out << c.what;
}

const BaseFolderCase BASE_FOLDER_CASES[] = {
    {"StateForTheLogs", "XDG_STATE_HOME", "/.local/state", state_folder, "", true},
    {"ConfigForTheConfiguration", "XDG_CONFIG_HOME", "/.config", user_config_file, "/config.txt",
     false},
};

// SavesFolder is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class BaseFolder : public SavesFolder, public ::testing::WithParamInterface<BaseFolderCase> {};

TEST_P(BaseFolder, FollowsItsVariableElseTheHomeFolder) {
  const BaseFolderCase& c = GetParam();
  setenv(c.variable, (root_ + "/deep/base").c_str(), 1);
  EXPECT_EQ(c.find(), root_ + "/deep/base/velvet-limit" + c.after);
  struct stat info {};
  // Compares the folder's existence with what the row expects: asking for the state folder makes
  // it, while asking for the configuration's path leaves the disk as it was.
  EXPECT_EQ(stat((root_ + "/deep/base/velvet-limit").c_str(), &info) == 0, c.made);
  setenv("HOME", (root_ + "/home").c_str(), 1);
  setenv(c.variable, "relative/path", 1);  // not absolute: to be ignored
  EXPECT_EQ(c.find(), root_ + "/home" + c.home_fallback + "/velvet-limit" + c.after);
  unsetenv(c.variable);
  EXPECT_EQ(c.find(), root_ + "/home" + c.home_fallback + "/velvet-limit" + c.after);
}

TEST_P(BaseFolder, OnTheHandheldStaysBesideTheGameUnlessALauncherSetsTheVariable) {
  const BaseFolderCase& c = GetParam();
  test_device().handheld = true;
  unsetenv(c.variable);
  // With its own variable unset, the state row is expected to follow XDG_DATA_HOME to the saves'
  // folder, and the configuration row to give an empty path.
  setenv("XDG_DATA_HOME", (root_ + "/port").c_str(), 1);
  // The logs stay with the games; the shipped configuration is the only one.
  EXPECT_EQ(c.find(), c.made ? root_ + "/port/velvet-limit" : "");
  setenv(c.variable, (root_ + "/set").c_str(), 1);
  EXPECT_EQ(c.find(), root_ + "/set/velvet-limit" + c.after);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BaseFolder, ::testing::ValuesIn(BASE_FOLDER_CASES),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(SavesFolder, TheStateFolderIsEmptyWhereNoFolderCanBeMade) {
  touch(root_ + "/a-file");
  setenv("XDG_STATE_HOME", (root_ + "/a-file").c_str(), 1);
  EXPECT_EQ(state_folder(), "");
}

TEST_F(SavesFolder, NumbersGrowPastTheHighestGameEvenWhenOlderOnesWent) {
  // A folder that is missing counts like an empty one: numbering starts at 1.
  EXPECT_EQ(next_game_number(root_ + "/missing"), 1);
  EXPECT_EQ(next_game_number(root_), 1);
  touch(game_file(root_, 7, ".journal"));
  touch(game_file(root_, 12, ".hands.txt"));
  touch(root_ + "/game-notes.txt");
  touch(root_ + "/stats.json");
  // One past the highest number, 12, though most lower ones are free. Any kind of game file
  // counts, here a hand history, while names without a number do not.
  EXPECT_EQ(next_game_number(root_), 13);
  EXPECT_EQ(game_file(root_, 42, ".journal"), root_ + "/game-000042.journal");
}

// The one scan of the saves folder: which names are a game's own files, by one rule.
struct NameCase {
  const char* what;
  const char* name;
  int number;  // -1: past the largest number; 0: not named as a game file at all
  // False when a number can be read but the name is not one the game gives its files.
  bool own;
};

// The number is padded to six digits and grows beyond them only when it must, so 1000000 is the
// game's own with seven digits but 0000007 is not. The endings must match to the last character:
// .damaged-3 is taken, .damaged- is not.
const NameCase NAME_CASES[] = {
    {"journal", "game-000007.journal", 7, true},
    {"hand_history", "game-000007.hands.txt", 7, true},
    {"numbers", "game-000007.numbers.txt", 7, true},
    {"log", "game-000007.log", 7, true},
    {"set_aside", "game-000007.journal.damaged", 7, true},
    {"set_aside_again", "game-000007.journal.damaged-3", 7, true},
    {"rewrite_a_stop_left", "game-000007.numbers.txt.new-4321", 7, true},
    {"seven_digits", "game-1000000.journal", 1000000, true},
    {"zeros_the_game_never_writes", "game-0000007.journal", 7, false},
    {"a_suffix_of_someone_else", "game-000007.journal.bak", 7, false},
    {"a_set_aside_without_its_number", "game-000007.journal.damaged-", 7, false},
    {"past_the_largest_number", "game-1000000000.journal", -1, false},
    {"too_few_digits", "game-00007.journal", 0, false},
    {"not_a_game", "stats.json", 0, false},
};

class GameFileNames : public SavesFolder, public ::testing::WithParamInterface<NameCase> {};

TEST_P(GameFileNames, AreTheGamesOwnByOneRule) {
  touch(root_ + "/" + GetParam().name);
  const std::vector<GameFile> files = game_files(root_);
  // A 0 in the table means the scan leaves the file out altogether; the -1 row is still listed,
  // but not as the game's own.
  if (GetParam().number == 0) {
    EXPECT_TRUE(files.empty());
    return;
  }
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].name, GetParam().name);
  EXPECT_EQ(files[0].number, GetParam().number);
  EXPECT_EQ(files[0].own, GetParam().own);
}

INSTANTIATE_TEST_SUITE_P(Names, GameFileNames, ::testing::ValuesIn(NAME_CASES),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(SavesFolder, TheNumbersOfOneKindOfFileComeHighestFirstAndOnlyFromOwnNames) {
  for (const char* name : {"game-000003.journal", "game-000012.journal", "game-000005.journal",
                           "game-000009.hands.txt", "game-0000020.journal",
                           "game-000030.journal.bak", "game-000012.journal.damaged"})
    touch(root_ + "/" + name);
  const std::vector<GameFile> files = game_files(root_);
  // 20 is left out for its extra zero and 30 for its .bak ending, and the damaged copy of 12 does
  // not add a second 12.
  EXPECT_EQ(game_numbers_with(files, ".journal"), (std::vector<int>{12, 5, 3}));
  EXPECT_EQ(game_numbers_with(files, ".hands.txt"), (std::vector<int>{9}));
  EXPECT_TRUE(game_numbers_with(files, ".numbers.txt").empty());
  EXPECT_TRUE(game_files(root_ + "/missing").empty());
}

}  // namespace
