// Test entry: a headless SDL screen and the two fonts, as the game has them after start-up.
#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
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

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  start_copies_through_the_emulator();
  ::testing::AddGlobalTestEnvironment(new HeadlessScreen);
  return RUN_ALL_TESTS();
}
