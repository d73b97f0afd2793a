// Where the player's games are kept: the folder by the environment, and numbers that only grow.
#include "platform/saves.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/platform.h"

namespace {

class SavesFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/velvet-saves-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    reset_platform();
  }
  void TearDown() override {
    reset_platform();
    std::system(("rm -rf '" + root_ + "'").c_str());
  }
  void touch(const std::string& path) { std::ofstream(path) << "x"; }
  std::string root_;
};

TEST_F(SavesFolder, FollowsXdgDataHomeAndMakesTheMissingFolders) {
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

TEST_F(SavesFolder, IsEmptyWhereNoFolderCanBeMade) {
  touch(root_ + "/a-file");
  setenv("XDG_DATA_HOME", (root_ + "/a-file").c_str(), 1);
  EXPECT_EQ(saves_folder(), "");
}

TEST_F(SavesFolder, NumbersGrowPastTheHighestGameEvenWhenOlderOnesWent) {
  EXPECT_EQ(next_game_number(root_ + "/missing"), 1);
  EXPECT_EQ(next_game_number(root_), 1);
  touch(game_file(root_, 7, ".journal"));
  touch(game_file(root_, 12, ".hands.txt"));
  touch(root_ + "/game-notes.txt");
  touch(root_ + "/stats.json");
  EXPECT_EQ(next_game_number(root_), 13);
  EXPECT_EQ(game_file(root_, 42, ".journal"), root_ + "/game-000042.journal");
}

}  // namespace
