// Test entry: a headless SDL screen and the two fonts, as the game has them after start-up.
#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/globals.h"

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

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new HeadlessScreen);
  return RUN_ALL_TESTS();
}
