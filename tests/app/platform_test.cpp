// The desktop's window: the scale it opens at, the scaled flip, and headless play left alone.
#include "app/platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/display.h"
#include "support.h"

namespace {

struct DesktopCase {
  std::string what;
  int width, height;
  int scale;
};

// The scale is the smaller of width / 320 and height / 240, rounded down and at least 1. Full HD
// gives 6 and 4.5, so 4; the laptop gives 4.27 and 3.2, so 3; 639 by 480 gives 1 because the width
// falls one pixel short.
const std::vector<DesktopCase> DESKTOP_CASES = {
    {"full HD", 1920, 1080, 4},
    {"SXGA is held by its width", 1280, 1024, 4},
    {"laptop", 1366, 768, 3},
    {"4K", 3840, 2160, 9},
    {"exactly twice", 640, 480, 2},
    {"a pixel short of twice in width", 639, 480, 1},
    {"a pixel short of twice in height", 640, 479, 1},
    {"the console's own size", 320, 240, 1},
    {"smaller than the game", 200, 100, 1},
    {"no size known", 0, 0, 1},
};

class DesktopCases : public ::testing::TestWithParam<DesktopCase> {};

TEST_P(DesktopCases, OpensAtTheLargestWholeScaleThatFits) {
  EXPECT_EQ(scale_to_fit(GetParam().width, GetParam().height), GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopCases, ::testing::ValuesIn(DESKTOP_CASES),
                         [](const auto& info) { return case_name(info.param.what); });

// Each case opens the window at a fixed scale and puts the plain screen back afterwards.
class ScaledWindow : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { reset_everything(); }
  void TearDown() override {
    // The scaled window is closed before the general reset, so that the next test starts from the
    // plain screen.
    close_scaled_screen();
    reset_everything();
  }
};

// A different 16-bit value for nearly every pixel, so a block taken from a neighbour shows.
Uint16 pattern(int x, int y) {
  // The right-hand neighbour differs by 7 and the pixel below by 331. The largest sum, 81343 at
  // (319, 239), exceeds 16 bits and wraps, which is why a few distant pixels share a value.
  return static_cast<Uint16>(x * 7 + y * 331 + 1);
}

TEST_P(ScaledWindow, EveryGamePixelBecomesABlockOfItsColour) {
  const int factor = GetParam();
  ASSERT_TRUE(open_scaled_screen(factor)) << SDL_GetError();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(screen, window);
  EXPECT_EQ(window->w, SCREEN_WIDTH * factor);
  EXPECT_EQ(window->h, SCREEN_HEIGHT * factor);
  EXPECT_EQ(screen->w, SCREEN_WIDTH);
  EXPECT_EQ(screen->h, SCREEN_HEIGHT);
  // Both depths are checked first because the loops below read and write the pixels as Uint16.
  ASSERT_EQ(screen->format->BitsPerPixel, SCREEN_DEPTH);
  ASSERT_EQ(window->format->BitsPerPixel, SCREEN_DEPTH);

  // Rows are found through pitch, which counts bytes and may be larger than the visible width, so
  // the pointer is moved as Uint8 before it is cast.
  SDL_LockSurface(screen);
  for (int y = 0; y < SCREEN_HEIGHT; ++y)
    for (int x = 0; x < SCREEN_WIDTH; ++x)
      reinterpret_cast<Uint16*>(static_cast<Uint8*>(screen->pixels) + y * screen->pitch)[x] =
          pattern(x, y);
  SDL_UnlockSurface(screen);
  flip_screen();

  int wrong = 0;
  SDL_LockSurface(window);
  for (int y = 0; y < window->h; ++y) {
    const Uint16* row = reinterpret_cast<const Uint16*>(static_cast<const Uint8*>(window->pixels) +
                                                        y * window->pitch);
    // Dividing by the factor names the game pixel: at scale 3, window columns 3 to 5 belong to
    // game column 1. wrong rises only on a mismatch, and only the first five are reported one by
    // one.
    for (int x = 0; x < window->w; ++x)
      if (row[x] != pattern(x / factor, y / factor) && ++wrong <= 5)
        ADD_FAILURE() << "window pixel (" << x << ", " << y << ") is not game pixel (" << x / factor
                      << ", " << y / factor << ")";
  }
  SDL_UnlockSurface(window);
  EXPECT_EQ(wrong, 0);
}

TEST_P(ScaledWindow, TheGameDrawsAtItsOwnSizeWhateverTheScale) {
  ASSERT_TRUE(open_scaled_screen(GetParam()));
  SDL_Rect corner = {SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, 1, 1};
  SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 255));
  SDL_FillRect(screen, &corner, SDL_MapRGB(screen->format, 255, 0, 0));
  flip_screen();
  // At scale 2 these are 639 and 479, inside the red corner block. One factor to the left, 637
  // lies in the block of game pixel 318 and must be blue, so the red may not spread.
  const int last = GetParam() * SCREEN_WIDTH - 1, bottom = GetParam() * SCREEN_HEIGHT - 1;
  EXPECT_EQ(pixel_at(window, last, bottom), (Rgb{255, 0, 0}));
  EXPECT_EQ(pixel_at(window, last - GetParam(), bottom), (Rgb{0, 0, 255}));
  EXPECT_EQ(pixel_at(window, last, bottom - GetParam()), (Rgb{0, 0, 255}));
}

// Every window pixel of a game pixel's block goes back to that game pixel; past the window's
// last block nothing does.
TEST_P(ScaledWindow, AMousePressIsTakenBackToTheGamePixelUnderIt) {
  const int f = GetParam();
  ASSERT_TRUE(open_scaled_screen(f));
  struct Press {
    int window_x, window_y, x, y;
  };
  // At scale 2 the fourth press is (93, 390), the right column and top row of the block of game
  // pixel (46, 195).
  const Press presses[] = {
      {0, 0, 0, 0},
      {f - 1, f - 1, 0, 0},
      {f, 2 * f - 1, 1, 1},
      {46 * f + f - 1, 195 * f, 46, 195},
      {SCREEN_WIDTH * f - 1, SCREEN_HEIGHT * f - 1, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1},
  };
  for (const Press& p : presses) {
    int x = -1, y = -1;
    EXPECT_TRUE(game_pixel_of(p.window_x, p.window_y, x, y)) << p.window_x << "," << p.window_y;
    EXPECT_EQ(x, p.x) << "window x " << p.window_x;
    EXPECT_EQ(y, p.y) << "window y " << p.window_y;
  }
  int x = -1, y = -1;
  EXPECT_FALSE(game_pixel_of(SCREEN_WIDTH * f, 0, x, y));
  EXPECT_FALSE(game_pixel_of(0, SCREEN_HEIGHT * f, x, y));
  // Integer division rounds towards zero, so -1 / f would give 0. A negative press therefore has
  // to be refused and not merely divided.
  EXPECT_FALSE(game_pixel_of(-1, 0, x, y));
  EXPECT_EQ(x, -1) << "a press off the screen leaves x alone";
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledWindow, ::testing::Values(2, 3, 4));

class Headless : public ::testing::Test {
 protected:
  void SetUp() override { reset_everything(); }
  void TearDown() override { reset_everything(); }
};

TEST_F(Headless, TheDummyDriverDrawsStraightToAPlainScreen) {
  ASSERT_TRUE(open_screen());
  // A null window means that there is no enlarged copy: the game draws on the video surface
  // itself.
  EXPECT_EQ(window, nullptr);
  EXPECT_EQ(screen->w, SCREEN_WIDTH);
  EXPECT_EQ(screen->h, SCREEN_HEIGHT);
  EXPECT_EQ(screen, SDL_GetVideoSurface());
}

TEST_F(Headless, APlainScreenTakesMousePressesAsTheyCome) {
  ASSERT_TRUE(open_screen());
  int x = -1, y = -1;
  // Without scaling the coordinates pass through unchanged, and 320 is already one past the last
  // column.
  ASSERT_TRUE(game_pixel_of(319, 239, x, y));
  EXPECT_EQ(x, 319);
  EXPECT_EQ(y, 239);
  EXPECT_FALSE(game_pixel_of(320, 239, x, y));
}

TEST_F(Headless, KeysDoNotPlayThePadSoTheTerminalStillDoes) {
  let_keys_play();
  EXPECT_FALSE(keys_act_as_pad);
  EXPECT_FALSE(joystick_present);
}

}  // namespace
