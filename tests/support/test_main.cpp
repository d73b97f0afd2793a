// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry: a headless SDL screen and the two fonts, as the game has them after start-up.
#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>
#include <gtest/gtest.h>

#include <ftw.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "gfx/display.h"
#include "platform/seams.h"
#include "support.h"

namespace {

class HeadlessScreen : public ::testing::Environment {
 public:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER), 0) << SDL_GetError();
    screen = SDL_SetVideoMode(320, 240, 16, SDL_HWSURFACE | SDL_DOUBLEBUF);
    ASSERT_NE(screen, nullptr) << SDL_GetError();
    ASSERT_EQ(TTF_Init(), 0);
    open_test_fonts();
  }
  void TearDown() override {
    close_test_fonts();
    TTF_Quit();
    SDL_Quit();
  }
};

// A cross build's tests run under an emulator (VELVET_EMULATOR, its words with the emulator's
// full path first). A "threadsafe" death test execs a fresh copy of this test program, which
// this machine cannot exec by itself: the copy is started through the emulator as well.
void start_copies_through_the_emulator() {
  std::istringstream words(VELVET_EMULATOR);
  std::vector<std::string> argvs{std::istream_iterator<std::string>(words),
                                 std::istream_iterator<std::string>()};
  if (argvs.empty()) return;
  const std::vector<std::string> own = ::testing::internal::GetArgvs();
  argvs.insert(argvs.end(), own.begin(), own.end());
  ::testing::internal::SetInjectableArgvs(argvs);
}

// Games played by a test (in this process or by the real program it starts) keep their journals
// in a folder of this process's own, never in the player's home folder; it goes at the end. The
// terminal's logs go there too, and no configuration of the player's is read: its config folder
// there is empty (a test that wants one writes it).
class OwnSavesFolder : public ::testing::Environment {
 public:
  void SetUp() override {
    folder_ = ::testing::TempDir() + "velvet-saves-XXXXXX";
    ASSERT_NE(mkdtemp(&folder_[0]), nullptr);
    setenv("XDG_DATA_HOME", folder_.c_str(), 1);
    setenv("XDG_STATE_HOME", (folder_ + "/state").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder_ + "/config").c_str(), 1);
  }
  void TearDown() override {
    nftw(
        folder_.c_str(),
        [](const char* path, const struct stat*, int, struct FTW*) { return std::remove(path); },
        16, FTW_DEPTH | FTW_PHYS);
  }

 private:
  std::string folder_;
};

}  // namespace

int main(int argc, char** argv) {
  // The test program's own seams, which each test sets and empties again.
  static TestSeams program_seams;
  seams = &program_seams;
  ::testing::InitGoogleTest(&argc, argv);
  start_copies_through_the_emulator();
  ::testing::AddGlobalTestEnvironment(new OwnSavesFolder);
  ::testing::AddGlobalTestEnvironment(new HeadlessScreen);
  return RUN_ALL_TESTS();
}
