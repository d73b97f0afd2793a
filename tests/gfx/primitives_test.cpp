// The picture, blit and text primitives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "app/globals.h"
#include "gfx/draw.h"
#include "support.h"

namespace {

struct AmountCase {
  int amount;
  const char* text;
};

class AmountText : public ::testing::TestWithParam<AmountCase> {};

TEST_P(AmountText, WritesTheTableStyle) {
  EXPECT_EQ(amount_text(GetParam().amount), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Amounts, AmountText,
                         ::testing::ValuesIn(std::vector<AmountCase>{
                             {0, "0"},
                             {500, "500"},
                             {-30, "-30"},
                             {-120, "-120"},
                             {999999, "999999"},
                             {1000000, "1e+06"},
                             {1200000, "1.2e+06"},
                             {1234567, "1.23457e+06"},
                             {-2500000, "-2.5e+06"},
                         }));

class Primitives : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_everything();
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 255, 255));
  }
  const Rgb white{255, 255, 255};
};

TEST_F(Primitives, MissingPictureLogsWithoutLineEndAndGivesNothing) {
  LogCapture log;
  SDL_Surface* picture = load_picture("data/no_such_picture.png");
  std::cout << "next";
  EXPECT_EQ(picture, nullptr);
  EXPECT_EQ(log.text(), "Couldn't load Imagenext");
}

TEST_F(Primitives, LoadedPictureComesBackInTheScreenFormatWithAlpha) {
  SDL_Surface* made = make_surface(6, 4, {255, 0, 0});
  const std::string file = testing::TempDir() + "velvet_red.bmp";
  ASSERT_EQ(SDL_SaveBMP(made, file.c_str()), 0);
  SDL_FreeSurface(made);

  SDL_Surface* picture = load_picture(file);
  std::remove(file.c_str());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->w, 6);
  EXPECT_EQ(picture->h, 4);
  EXPECT_NE(picture->format->Amask, 0u);
  const Rgb corner = pixel_at(picture, 5, 3);
  EXPECT_GE(corner.r, 248);  // 16-bit red, widened to 8 bits
  EXPECT_EQ(corner.g, 0);
  EXPECT_EQ(corner.b, 0);
  SDL_FreeSurface(picture);
}

TEST_F(Primitives, BlitWithClipCopiesOnlyThatRectangle) {
  SDL_Surface* sheet = make_surface(40, 40, {0, 0, 255});
  SDL_Rect corner = {20, 20, 20, 20};
  SDL_FillRect(sheet, &corner, SDL_MapRGB(sheet->format, 0, 255, 0));

  SDL_Rect clip = {20, 20, 10, 10};
  blit_at(100, 50, sheet, screen, &clip);
  SDL_FreeSurface(sheet);

  EXPECT_EQ(pixel_at(screen, 100, 50), (Rgb{0, 255, 0}));
  EXPECT_EQ(pixel_at(screen, 109, 59), (Rgb{0, 255, 0}));
  EXPECT_EQ(pixel_at(screen, 110, 55), white);
  EXPECT_EQ(pixel_at(screen, 105, 60), white);
  EXPECT_EQ(pixel_at(screen, 99, 50), white);
}

TEST_F(Primitives, BlitOfNoPictureLeavesTheScreenAlone) {
  blit_at(0, 0, nullptr, screen);
  EXPECT_EQ(pixel_at(screen, 0, 0), white);
}

TEST_F(Primitives, BlitPastTheLeftEdgeIsCut) {
  SDL_Surface* icon = make_surface(40, 16, {255, 0, 0});
  blit_at(-3, 79, icon, screen);
  SDL_FreeSurface(icon);
  EXPECT_EQ(pixel_at(screen, 0, 79), (Rgb{255, 0, 0}));
  EXPECT_EQ(pixel_at(screen, 36, 94), (Rgb{255, 0, 0}));
  EXPECT_EQ(pixel_at(screen, 37, 94), white);
}

int dark_pixels(int x0, int y0, int x1, int y1) {
  int dark = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (pixel_at(screen, x, y).r < 128) ++dark;
  return dark;
}

TEST_F(Primitives, TextIsDrawnBlackAtItsPlace) {
  ASSERT_NE(font_bold, nullptr) << "the test needs data/FreeSansBold.ttf";
  draw_text("Pot:  $500", 24, 142, font_bold);
  EXPECT_GT(dark_pixels(24, 142, 100, 160), 20);
  EXPECT_EQ(dark_pixels(0, 0, 320, 140), 0);
}

TEST_F(Primitives, EmptyTextOrNoFontDrawsNothing) {
  draw_text("", 10, 10, font_bold);
  draw_text("Hands: 3", 10, 10, nullptr);
  EXPECT_EQ(dark_pixels(0, 0, 120, 40), 0);
}

TEST_F(Primitives, TextRunningPastTheRightEdgeIsCut) {
  draw_text("A long line of text that cannot fit", 300, 100, font_oblique);
  EXPECT_GT(dark_pixels(300, 100, 320, 115), 0);
}

// Standard error swapped for a string while it lives.
class ErrorCapture {
 public:
  ErrorCapture() : old_(std::cerr.rdbuf(text_.rdbuf())) {}
  ~ErrorCapture() { std::cerr.rdbuf(old_); }
  std::string text() const { return text_.str(); }

 private:
  std::ostringstream text_;
  std::streambuf* old_;
};

TEST(MissingFiles, ArePicturesAndFontsNamedOnStandardErrorWhileTheLogKeepsItsText) {
  ErrorCapture errors;
  LogCapture log;
  EXPECT_EQ(load_picture("data/no_such_picture.png"), nullptr);
  EXPECT_EQ(open_font("data/no_such_font.ttf", 11), nullptr);
  EXPECT_EQ(log.text(), "Couldn't load Image");
  const std::string text = errors.text();
  const size_t picture = text.find("\"data/no_such_picture.png\": ");
  const size_t font = text.find("\"data/no_such_font.ttf\": ");
  ASSERT_NE(picture, std::string::npos) << text;
  ASSERT_NE(font, std::string::npos) << text;
  EXPECT_LT(picture, font);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << "one line each: " << text;
  const std::string font_line = text.substr(font, text.find('\n', font) - font);
  EXPECT_GT(font_line.size(), std::string("\"data/no_such_font.ttf\": ").size())
      << "SDL's reason follows the name: " << text;
}

}  // namespace
