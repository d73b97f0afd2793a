// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's window: the scale it opens at, the scaled flip, and headless play left alone.
#include "platform/platform.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/display.h"
#include "platform/abilities.h"
#include "support.h"

namespace {

// Exercises the window code in both directions: the game draws on screen, flip_screen enlarges
// that into screen_window().window, and game_pixel_of takes a window position back to a game
// pixel. The size arithmetic (scale_to_fit, place_on_screen) is checked from tables without
// opening a window. The screen, the window and the device are shared by the whole process, so the
// fixtures that use them reset before and after each test, and the scaled ones close their window
// before that last reset. Within a test the order is open, draw, flip, then read the window's
// pixels.
struct DesktopCase {
  std::string what;
  int width, height;
  int scale;
};

// The expected scale is the smaller of width / 320 and height / 240, both rounded down, and at
// least 1. For 1366x768 that is 4 and 3, so 3; for 639x480 it is 1 and 2, so 1; 200x100 gives 0
// and is raised to 1.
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

// GoogleTest takes only letters, digits and underscores in a case's name, and these descriptions
// hold spaces and an apostrophe, so they pass through case_name first.
INSTANTIATE_TEST_SUITE_P(Desktops, DesktopCases, ::testing::ValuesIn(DESKTOP_CASES),
                         [](const auto& info) { return case_name(info.param.what); });

// Each case opens the window at a fixed scale and puts the plain screen back afterwards.
class ScaledWindow : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { reset_everything(); }
  void TearDown() override {
    close_scaled_screen();
    reset_everything();
  }
};

// A different 16-bit value for nearly every pixel, so a block taken from a neighbour shows.
Uint16 pattern(int x, int y) {
  // One step right adds 7 and one step down adds 331; the cast wraps the sum at 65536, so (319,
  // 239) gives 81343 - 65536 = 15807. The + 1 keeps pixel (0, 0) from being 0, which a window
  // never drawn on could also hold.
  return static_cast<Uint16>(x * 7 + y * 331 + 1);
}

TEST_P(ScaledWindow, EveryGamePixelBecomesABlockOfItsColour) {
  const int factor = GetParam();
  ASSERT_TRUE(open_scaled_screen(factor)) << SDL_GetError();
  SDL_Surface* const window = screen_window().window;
  ASSERT_NE(window, nullptr);
  ASSERT_NE(screen, window);
  EXPECT_EQ(window->w, SCREEN_WIDTH * factor);
  EXPECT_EQ(window->h, SCREEN_HEIGHT * factor);
  EXPECT_EQ(screen->w, SCREEN_WIDTH);
  EXPECT_EQ(screen->h, SCREEN_HEIGHT);
  // The loops below read and write pixels as 16-bit values, so both depths must be right before
  // they run.
  ASSERT_EQ(screen->format->BitsPerPixel, SCREEN_DEPTH);
  ASSERT_EQ(window->format->BitsPerPixel, SCREEN_DEPTH);

  // SDL wants a surface locked while its pixels are touched directly, and unlocked again before it
  // is blitted, so the unlock comes before the flip.
  SDL_LockSurface(screen);
  // The pitch counts bytes and may be more than the width needs, so each row's start is found on a
  // byte pointer and only then read as 16-bit pixels.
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
    // Dividing by the factor rounds down to the block's game pixel: at 3, window columns 3, 4 and
    // 5 all belong to game column 1. The count goes up only where a pixel differs, and only the
    // first five are reported, so a broken flip does not print a message for each pixel.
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
  SDL_Surface* const window = screen_window().window;
  SDL_Rect corner = {SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, 1, 1};
  SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 255));
  SDL_FillRect(screen, &corner, SDL_MapRGB(screen->format, 255, 0, 0));
  flip_screen();
  // At scale 2 these are 639 and 479. The red block covers columns 638 and 639, so one factor to
  // the left, 637, is the nearest blue block's last column; a red block drawn too wide would show
  // there.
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
  // First and last pixels of a block are where a rounding mistake shows. At scale 3 the third
  // press is (3, 5), both ends of the block for game pixel (1, 1), and the fourth is (140, 585),
  // which gives (46, 195).
  const Press presses[] = {
      {0, 0, 0, 0},
      {f - 1, f - 1, 0, 0},
      {f, 2 * f - 1, 1, 1},
      {46 * f + f - 1, 195 * f, 46, 195},
      {SCREEN_WIDTH * f - 1, SCREEN_HEIGHT * f - 1, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1},
  };
  for (const Press& p : presses) {
    // Starting from -1, which is no game pixel, shows a call that returns true without filling in
    // its answer.
    int x = -1, y = -1;
    EXPECT_TRUE(game_pixel_of(p.window_x, p.window_y, x, y)) << p.window_x << "," << p.window_y;
    EXPECT_EQ(x, p.x) << "window x " << p.window_x;
    EXPECT_EQ(y, p.y) << "window y " << p.window_y;
  }
  int x = -1, y = -1;
  EXPECT_FALSE(game_pixel_of(SCREEN_WIDTH * f, 0, x, y));
  EXPECT_FALSE(game_pixel_of(0, SCREEN_HEIGHT * f, x, y));
  // In C++ -1 / 2 is 0, so a plain division would take this press for column 0; it has to be
  // refused by its sign.
  EXPECT_FALSE(game_pixel_of(-1, 0, x, y));
  EXPECT_EQ(x, -1) << "a press off the screen leaves x alone";
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledWindow, ::testing::Values(2, 3, 4));

// The handheld ports' screens: the game at the largest whole scale that fits, in the middle.
struct HandheldScreen {
  std::string what;
  int width, height;
  Placement place;
};

// The border left over is halved on each side. At 960x544 the width would allow three but the
// height only two, so left is (960 - 640) / 2 = 160 and top is (544 - 480) / 2 = 32. On 300x200
// the halves would be negative, and the place expected is 0, 0.
const std::vector<HandheldScreen> HANDHELD_SCREENS = {
    {"480x320 at one with a border all round", 480, 320, {1, 80, 40}},
    {"640x480 filled at two", 640, 480, {2, 0, 0}},
    {"720x720 square at two", 720, 720, {2, 40, 120}},
    {"960x544 at two, not three", 960, 544, {2, 160, 32}},
    {"1280x720 at three with bars left and right", 1280, 720, {3, 160, 0}},
    {"854x480 wide at two, an odd border rounded down", 854, 480, {2, 107, 0}},
    {"smaller than the game at its corner", 300, 200, {1, 0, 0}},
};

class WholeScreen : public ::testing::TestWithParam<HandheldScreen> {
 protected:
  void SetUp() override { reset_everything(); }
  void TearDown() override {
    close_scaled_screen();
    reset_everything();
  }
};

TEST_P(WholeScreen, TheGameSitsInTheMiddleAtAWholeScale) {
  const Placement place = place_on_screen(GetParam().width, GetParam().height);
  EXPECT_EQ(place.scale, GetParam().place.scale);
  EXPECT_EQ(place.left, GetParam().place.left);
  EXPECT_EQ(place.top, GetParam().place.top);
}

// The corners of the game land on the screen where the placement says, the border is black, and
// a press on a corner goes back to the game's corner pixel.
TEST_P(WholeScreen, FlipsDrawTheGameThereWithBlackAround) {
  const HandheldScreen& s = GetParam();
  // The 300x200 row serves the placement test alone: the game's far corner would lie outside a
  // window of that size.
  if (s.width < SCREEN_WIDTH || s.height < SCREEN_HEIGHT) GTEST_SKIP() << "no video mode";
  ASSERT_TRUE(open_whole_screen(s.width, s.height)) << SDL_GetError();
  SDL_Surface* const window = screen_window().window;
  ASSERT_EQ(window->w, s.width);
  ASSERT_EQ(window->h, s.height);
  SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 255));
  SDL_Rect last = {SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, 1, 1};
  SDL_FillRect(screen, &last, SDL_MapRGB(screen->format, 255, 0, 0));
  flip_screen();

  const int f = s.place.scale, left = s.place.left, top = s.place.top;
  // The last window pixel of the game, not the first of the border: at 960x544 right is 160 + 640
  // - 1 = 799 and bottom is 32 + 480 - 1 = 511.
  const int right = left + SCREEN_WIDTH * f - 1, bottom = top + SCREEN_HEIGHT * f - 1;
  EXPECT_EQ(pixel_at(window, left, top), (Rgb{0, 0, 255}));
  EXPECT_EQ(pixel_at(window, right, bottom), (Rgb{255, 0, 0}));
  EXPECT_EQ(pixel_at(window, right - f, bottom), (Rgb{0, 0, 255}));
  // A border is looked at only where there is one. At 640x480 the game fills the window, and left
  // - 1 would be off the surface.
  if (left > 0) {
    EXPECT_EQ(pixel_at(window, left - 1, top), (Rgb{0, 0, 0}));
  }
  if (top > 0) {
    EXPECT_EQ(pixel_at(window, left, top - 1), (Rgb{0, 0, 0}));
  }
  if (right + 1 < s.width) {
    EXPECT_EQ(pixel_at(window, right + 1, bottom), (Rgb{0, 0, 0}));
  }
  if (bottom + 1 < s.height) {
    EXPECT_EQ(pixel_at(window, right, bottom + 1), (Rgb{0, 0, 0}));
  }

  int x = -1, y = -1;
  ASSERT_TRUE(game_pixel_of(right, bottom, x, y));
  EXPECT_EQ(x, SCREEN_WIDTH - 1);
  EXPECT_EQ(y, SCREEN_HEIGHT - 1);
  ASSERT_TRUE(game_pixel_of(left, top, x, y));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  if (left > 0) {
    EXPECT_FALSE(game_pixel_of(left - 1, top, x, y)) << "a press on the border";
  }
  if (top > 0) {
    EXPECT_FALSE(game_pixel_of(left, top - 1, x, y)) << "a press on the border";
  }
  // This needs no condition: right + 1 is either on the border or past the window's edge, and is
  // refused both ways.
  EXPECT_FALSE(game_pixel_of(right + 1, bottom, x, y));
}

INSTANTIATE_TEST_SUITE_P(Handhelds, WholeScreen, ::testing::ValuesIn(HANDHELD_SCREENS),
                         [](const auto& info) { return case_name(info.param.what); });

// The port's launcher names the port in the environment: the pad then comes as keys from the
// port manager's mapper, and joystick 0 is left alone.
TEST(HandheldPort, ThePadIsAJoystickBesideAPortOnly) {
  // Cleared first, since whoever runs the tests may have it set. The checks are EXPECTs, so a
  // failure still reaches the last line, which keeps the variable from the tests that follow.
  unsetenv(PORT_VARIABLE);
  EXPECT_TRUE(pad_is_a_joystick());
  setenv(PORT_VARIABLE, "1", 1);
  EXPECT_FALSE(pad_is_a_joystick());
  unsetenv(PORT_VARIABLE);
}

class Headless : public ::testing::Test {
 protected:
  void SetUp() override { reset_everything(); }
  void TearDown() override { reset_everything(); }
};

TEST_F(Headless, TheDummyDriverDrawsStraightToAPlainScreen) {
  ASSERT_TRUE(open_screen());
  // No separate window means nothing is enlarged: screen is SDL's own video surface, as the last
  // check confirms.
  EXPECT_EQ(screen_window().window, nullptr);
  EXPECT_EQ(screen->w, SCREEN_WIDTH);
  EXPECT_EQ(screen->h, SCREEN_HEIGHT);
  EXPECT_EQ(screen, SDL_GetVideoSurface());
}

TEST_F(Headless, APlainScreenTakesMousePressesAsTheyCome) {
  ASSERT_TRUE(open_screen());
  int x = -1, y = -1;
  ASSERT_TRUE(game_pixel_of(319, 239, x, y));
  EXPECT_EQ(x, 319);
  EXPECT_EQ(y, 239);
  // Positions are not scaled here, but the limit still holds: column 319 is the last and 320 is
  // refused.
  EXPECT_FALSE(game_pixel_of(320, 239, x, y));
}

TEST_F(Headless, KeysDoNotPlayThePadSoTheTerminalStillDoes) {
  start_device();
  EXPECT_FALSE(device().keys_act_as_pad);
  EXPECT_FALSE(device().joystick_present);
}

}  // namespace
