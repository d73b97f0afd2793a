// Test entry: a headless SDL screen and the two fonts, as the game has them after start-up.
#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "gfx/display.h"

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
    font_oblique = TTF_OpenFont(FONT_OBLIQUE_PATH, 11);
    font_bold = TTF_OpenFont(FONT_BOLD_PATH, 11);
  }
  void TearDown() override {
    close_fonts();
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

// The games a test plays keep their files (platform/saves.h) in a folder of this test program's
// run, never in the player's: CTest runs every test in a process of its own, so no two running
// tests share it. The real program started by a test inherits it. Removed at the end.
std::string saves_home;

void keep_saves_apart() {
  const char* temp = std::getenv("TMPDIR");
  std::string pattern = std::string(temp && *temp ? temp : "/tmp") + "/velvet-saves-XXXXXX";
  if (!mkdtemp(pattern.data())) return;
  saves_home = pattern;
  setenv("XDG_DATA_HOME", saves_home.c_str(), 1);
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(saves_home, ignored);
  });
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  keep_saves_apart();
  start_copies_through_the_emulator();
  ::testing::AddGlobalTestEnvironment(new HeadlessScreen);
  return RUN_ALL_TESTS();
}
