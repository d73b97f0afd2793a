// SPDX-License-Identifier: GPL-3.0-or-later
// The picture, blit and text primitives.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "gfx/display.h"
#include "gfx/pictures.h"
#include "gfx/text.h"
#include "support.h"

namespace {

// Tests how amounts are written, pictures loaded and blitted, and texts drawn, shortened and
// cached. Most checks draw on the shared global screen and read pixels back, so the fixtures reset
// state, and those that look for ink first fill the screen with white. Expected colours come from
// the screen's own format, from a second surface painted alike, or from a plain count of dark
// pixels. The cache tests count kept texts exactly, and so start from an emptied cache and use a
// font of their own.
struct AmountCase {
  int amount;
  const char* text;
};

class AmountText : public ::testing::TestWithParam<AmountCase> {};

TEST_P(AmountText, WritesTheTableStyle) {
  EXPECT_EQ(amount_text(GetParam().amount), GetParam().text);
}

// Six significant digits are kept: 999999 still fits in plain form, 1000000 needs a seventh and
// turns to exponent form, and 1234567 is rounded to 1.23457e+06. The sign takes none of the six.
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
  void TearDown() override { reset_everything(); }  // the pieces cut from the test's sheets
  const Rgb white{255, 255, 255};
};

TEST_F(Primitives, MissingPictureLogsWithoutLineEndAndGivesNothing) {
  LogCapture log;
  SDL_Surface* picture = load_picture("data/no_such_picture.png");
  // Written straight after the failed load, so that a line end after the message would show up
  // between the two words.
  std::cout << "next";
  EXPECT_EQ(picture, nullptr);
  EXPECT_EQ(log.text(), "Couldn't load Imagenext");
}

// A 4x1 red picture with these alphas from left to right, written as a 32-bit TGA file.
std::string write_red_tga(const std::string& name, const std::array<Uint8, 4>& alphas) {
  const std::string file = unique_temp_file(name, ".tga");
  std::vector<Uint8> bytes = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 1, 0, 32, 0x28};
  for (Uint8 alpha : alphas) bytes.insert(bytes.end(), {0, 0, 255, alpha});  // blue green red
  FILE* out = std::fopen(file.c_str(), "wb");
  // The empty name tells the caller that no file was written; PictureForm asserts on it before
  // loading.
  if (!out) return "";
  std::fwrite(bytes.data(), 1, bytes.size(), out);
  std::fclose(out);
  return file;
}

// How a picture is kept: the flags that tell its form, and its pixels drawn on white
// ('r' red, 'w' white, 'm' a mix of the two).
// A colour as the screen shows it.
Rgb shown(Rgb colour) {
  // The trip into the screen's pixel format and back drops whatever precision that format cannot
  // hold. Expected colours must take the same trip, or they could differ from what pixel_at reads
  // even when the drawing is right.
  Uint8 r, g, b;
  SDL_GetRGB(SDL_MapRGB(screen->format, colour.r, colour.g, colour.b), screen->format, &r, &g, &b);
  return {r, g, b};
}

struct PictureCase {
  const char* what;
  std::array<Uint8, 4> alphas;
  Uint32 form;  // SDL_SRCCOLORKEY, SDL_SRCALPHA or 0 for a plain copy
  const char* drawn;
};

class PictureForm : public ::testing::TestWithParam<PictureCase> {
 protected:
  void SetUp() override {
    reset_everything();
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 255, 255));
  }
};

// Loads a small file with the given alphas, checks the form in which load_picture kept it, then
// blits it and checks that the form still shows the right pixels.
TEST_P(PictureForm, KeepsTheCheapestFormThatShowsTheSamePixels) {
  const PictureCase& c = GetParam();
  const std::string file = write_red_tga("velvet_form_" + case_name(c.what), c.alphas);
  ASSERT_FALSE(file.empty());
  SDL_Surface* picture = load_picture(file);
  // Removed before the pointer is asserted, so that a failed load leaves no file behind.
  std::remove(file.c_str());
  ASSERT_NE(picture, nullptr);

  // Both flags are masked together, so a picture that carries the expected flag and the other one
  // as well fails too.
  EXPECT_EQ(picture->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA), c.form);
  // sdl12-compat codes the picture in SDL2 and does not show it in the SDL 1.2 flags.
  if (c.form != 0 && !sdl_is_compat()) {
    EXPECT_TRUE(picture->flags & SDL_RLEACCELOK) << "kept run-length coded";
  }
  // Only the blended form still needs alpha for each pixel. The plain and colour-keyed forms must
  // have the screen's depth and no alpha mask.
  if (c.form == SDL_SRCALPHA) {
    EXPECT_NE(picture->format->Amask, 0u);
  } else {
    EXPECT_EQ(picture->format->BitsPerPixel, screen->format->BitsPerPixel);
    EXPECT_EQ(picture->format->Amask, 0u);
  }

  blit_at(10, 20, picture, screen);
  SDL_FreeSurface(picture);
  const Rgb red = shown({255, 0, 0});
  const Rgb white = shown({255, 255, 255});
  for (int x = 0; x < 4; ++x) {
    const Rgb got = pixel_at(screen, 10 + x, 20);
    SCOPED_TRACE("pixel " + std::to_string(x) + " " + ::testing::PrintToString(got));
    switch (c.drawn[x]) {
      case 'r':
        EXPECT_EQ(got, red);
        break;
      case 'w':
        EXPECT_EQ(got, white);
        break;
      // Red over white keeps the red channel full, while green falls between the two ends: alpha
      // 128 leaves about half of white's green, alpha 64 about three quarters. Only the bounds are
      // checked, so rounding does not matter.
      default:
        EXPECT_EQ(got.r, red.r);
        EXPECT_GT(got.g, red.g);
        EXPECT_LT(got.g, white.g);
        break;
    }
  }
}

// Alphas of 3 and 7 must count as clear and 248 and 254 as opaque, so such a picture still gets a
// colour key. In the last case 128 and 64 lie well between, which puts the whole picture in the
// blended form although it also holds a 0 and a 255.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureForm,
    ::testing::ValuesIn(std::vector<PictureCase>{
        {"opaque", {255, 255, 255, 255}, 0, "rrrr"},
        {"clear and opaque", {0, 255, 0, 255}, SDL_SRCCOLORKEY, "wrwr"},
        {"nearly clear and nearly opaque", {7, 248, 3, 254}, SDL_SRCCOLORKEY, "wrwr"},
        {"partly see-through", {0, 128, 255, 64}, SDL_SRCALPHA, "wmrm"},
    }),
    [](const auto& info) { return case_name(info.param.what); });

TEST_F(Primitives, BlitWithClipCopiesOnlyThatRectangle) {
  SDL_Surface* sheet = make_surface(40, 40, {0, 0, 255});
  // The sheet stays blue outside this green corner, so a blit that ignored the clip's offset would
  // show blue at the target.
  SDL_Rect corner = {20, 20, 20, 20};
  SDL_FillRect(sheet, &corner, SDL_MapRGB(sheet->format, 0, 255, 0));

  SDL_Rect clip = {20, 20, 10, 10};
  blit_at(100, 50, sheet, screen, &clip);
  SDL_FreeSurface(sheet);

  // A 10x10 clip placed at (100, 50) covers x 100 to 109 and y 50 to 59. The first two points are
  // its opposite corners, the other three lie just outside its right, bottom and left edges.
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
  // Three of the 40 columns fall off the screen, so the last one lands at x -3 + 39 = 36 and the
  // last row at y 79 + 15 = 94. Column 37 must stay white: the picture is cut, not pushed to the
  // right.
  blit_at(-3, 79, icon, screen);
  SDL_FreeSurface(icon);
  EXPECT_EQ(pixel_at(screen, 0, 79), (Rgb{255, 0, 0}));
  EXPECT_EQ(pixel_at(screen, 36, 94), (Rgb{255, 0, 0}));
  EXPECT_EQ(pixel_at(screen, 37, 94), white);
}

// The right and bottom bounds are excluded. The red channel alone tells ink from ground because
// these tests draw black on white.
int dark_pixels(int x0, int y0, int x1, int y1) {
  int dark = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (pixel_at(screen, x, y).r < 128) ++dark;
  return dark;
}

TEST_F(Primitives, TextIsDrawnBlackAtItsPlace) {
  ASSERT_NE(test_display().font_bold, nullptr) << "the test needs data/FreeSansBold.ttf";
  draw_text("Pot:  $500", 24, 142, test_display().font_bold);
  EXPECT_GT(dark_pixels(24, 142, 100, 160), 20);
  EXPECT_EQ(dark_pixels(0, 0, 320, 140), 0);
}

TEST_F(Primitives, EmptyTextOrNoFontDrawsNothing) {
  draw_text("", 10, 10, test_display().font_bold);
  draw_text("Hands: 3", 10, 10, nullptr);
  // The area takes in the place of both calls, so ink from either one fails the test.
  EXPECT_EQ(dark_pixels(0, 0, 120, 40), 0);
}

TEST_F(Primitives, TextRunningPastTheRightEdgeIsCut) {
  draw_text("A long line of text that cannot fit", 300, 100, test_display().font_oblique);
  EXPECT_GT(dark_pixels(300, 100, 320, 115), 0);
}

// A pattern that runs through many reds, greens and blues; `seed` moves it.
void paint_pattern(SDL_Surface* surface, int seed) {
  // The colour depends only on place and seed, so painting two surfaces with one seed gives them
  // the same ground. At (10, 2) with seed 1 it is red 73, green 57, blue 29.
  for (int y = 0; y < surface->h; ++y)
    for (int x = 0; x < surface->w; ++x) {
      SDL_Rect dot = {static_cast<Sint16>(x), static_cast<Sint16>(y), 1, 1};
      SDL_FillRect(surface, &dot,
                   SDL_MapRGB(surface->format, (x * 7 + y + seed) % 256,
                              (y * 11 + x * 3 + seed * 5) % 256, (x * y + seed * 9) % 256));
    }
}

struct TextCase {
  const char* what;
  const char* text;
  bool bold;
  int x, y;
};

class TextPixels : public ::testing::TestWithParam<TextCase> {
 protected:
  void SetUp() override { reset_everything(); }
};

// Drawn over one pattern, again over the same, then over another and back: every time the
// pixels are those of SDL's blit of the kept picture over what was there.
TEST_P(TextPixels, AreThoseOfSDLsBlitOverWhatIsUnderThem) {
  const TextCase& c = GetParam();
  TTF_Font* font = c.bold ? test_display().font_bold : test_display().font_oblique;
  ASSERT_NE(font, nullptr) << "the test needs the fonts in data/";
  SDL_Surface* expected = make_surface(320, 240, {0, 0, 0});
  // Both surfaces are repainted on every pass, which wipes the last text. If draw_text reused
  // pixels blended over an earlier ground, the second pass would still match, but the change to
  // pattern 2 would show it.
  for (int seed : {1, 1, 2, 1}) {
    SCOPED_TRACE("under pattern " + std::to_string(seed));
    paint_pattern(expected, seed);
    paint_pattern(screen, seed);
    // Built anew for each pass because SDL writes the clipped rectangle back into it. A start at x
    // -12 would come back as 0 and shift the next blit.
    SDL_Rect where = {static_cast<Sint16>(c.x), static_cast<Sint16>(c.y), 0, 0};
    // The picture belongs to the text cache, so it is not freed here.
    SDL_UpperBlit(text_picture(c.text, font), nullptr, expected, &where);
    draw_text(c.text, c.x, c.y, font);
    int differ = 0, changed = 0;
    for (int y = 0; y < 240; ++y)
      for (int x = 0; x < 320; ++x) {
        const Rgb got = pixel_at(screen, x, y);
        if (got != pixel_at(expected, x, y)) ++differ;
        if (got.r < 4 && got.g < 4 && got.b < 4) ++changed;
      }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(changed, 0) << "no black pixel: the text did not show";
  }
  SDL_FreeSurface(expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextPixels,
                         ::testing::ValuesIn(std::vector<TextCase>{
                             {"oblique amount", "$1.23457e+06", false, 40, 50},
                             {"bold pot", "Pot:  $1480", true, 24, 142},
                             {"oblique name at the right edge", "Petra", false, 283, 6},
                             {"past the right edge", "A long line of text that cannot fit", false,
                              250, 100},
                             {"past the left edge", "Y-Call $20", false, -12, 195},
                             {"past the bottom", "B-Raise", true, 73, 232},
                         }),
                         [](const auto& info) { return case_name(info.param.what); });

// Standard error swapped for a string while it lives.
class ErrorCapture {
 public:
  // Setting a stream's buffer returns the one it replaces, which the destructor puts back while
  // text_ still exists.
  ErrorCapture() : old_(std::cerr.rdbuf(text_.rdbuf())) {}
  ~ErrorCapture() { std::cerr.rdbuf(old_); }
  std::string text() const { return text_.str(); }

 private:
  // Must stay declared before old_: members are built in this order, and old_'s initializer
  // already uses this stream's buffer.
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
  // Each name is sought with its quotes and the colon after it, so the find also checks the form
  // of the line. The two positions then prove the order of the messages.
  const size_t picture = text.find("\"data/no_such_picture.png\": ");
  const size_t font = text.find("\"data/no_such_font.ttf\": ");
  ASSERT_NE(picture, std::string::npos) << text;
  ASSERT_NE(font, std::string::npos) << text;
  EXPECT_LT(picture, font);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << "one line each: " << text;
  // Cut from the name to its own line end. Anything longer than the bare prefix means that a
  // reason was written after it.
  const std::string font_line = text.substr(font, text.find('\n', font) - font);
  EXPECT_GT(font_line.size(), std::string("\"data/no_such_font.ttf\": ").size())
      << "SDL's reason follows the name: " << text;
}

}  // namespace

namespace {

// The rendered texts kept by draw_text, with a font of their own so the game's stay alone.
class TextCache : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_everything();
    // The tests compare cached_text_count with exact numbers, so texts left by earlier tests have
    // to go first.
    clear_text_cache();
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 255, 255));
    font = TTF_OpenFont(FONT_OBLIQUE_PATH, 11);
    ASSERT_NE(font, nullptr) << "the test needs data/FreeSansOblique.ttf";
  }
  void TearDown() override {
    // close_font also drops the texts kept for this font and sets the pointer to null, which a
    // plain TTF_CloseFont would not do.
    close_font(font);
    clear_text_cache();
  }
  TTF_Font* font = nullptr;
};

// The columns of the screen with ink in rows y0 to y1.
int inked_width(int y0, int y1) {
  // Starting at -1 makes a blank band give 0. The result counts from column 0 to the last inked
  // one, gaps included, so it is the text's width only for a text drawn at x 0.
  int right = -1;
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < 320; ++x)
      if (pixel_at(screen, x, y).r < 128 && x > right) right = x;
  return right + 1;
}

// A text too wide for its place keeps its longest start that fits with an ending "." after it.
TEST_F(TextCache, AFittedTextKeepsWholeLettersAndEndsInAMark) {
  EXPECT_EQ(fitted_text("Doc Ray", font, 35), "Doc R.") << "the last plate's width";
  // A limit equal to the text's own width still counts as fitting, so nothing is cut.
  EXPECT_EQ(fitted_text("Doc Ray", font, text_width("Doc Ray", font)), "Doc Ray");
  EXPECT_EQ(fitted_text("Doc Ray", nullptr, 1), "Doc Ray") << "no font: nothing to measure";
  EXPECT_EQ(fitted_text("Straight Flush", font, 2), "") << "not even the mark fits";
  struct Case {
    const char* text;
    int width;
  };
  for (const Case& c : {Case{"Straight Flush", 40}, Case{"Straight Flush", 60},
                        Case{"Esc again to quit", 50}, Case{"Li-Mei", 20}, Case{"Ma Kim", 27}}) {
    const std::string text = c.text, fitted = fitted_text(text, font, c.width);
    // One letter and the mark at least. This also keeps start from being empty, which start.back()
    // below relies on.
    ASSERT_GE(fitted.size(), 2u) << c.text;
    EXPECT_LE(text_width(fitted, font), c.width) << fitted;
    const std::string start = fitted.substr(0, fitted.size() - 1);
    EXPECT_EQ(fitted.back(), '.') << fitted;
    EXPECT_EQ(text.compare(0, start.size(), start), 0) << fitted;
    EXPECT_NE(start.back(), ' ') << "no space before the mark: " << fitted;
    // One more letter with the mark must be too wide, or the cut came too early. The check is
    // skipped where a space comes next: for "Ma Kim" cut to "Ma.", a start of "Ma " may fit as
    // well but would be trimmed to the same result.
    if (text[start.size()] != ' ') {  // spaces before the mark are dropped
      EXPECT_GT(text_width(text.substr(0, start.size() + 1) + ".", font), c.width)
          << "a longer start fits too: " << fitted;
    }
  }
}

TEST_F(TextCache, ATextIsRenderedOnceAndDrawnTheSameEveryTime) {
  draw_text("Pot:  $120", 0, 10, font);
  const int once = dark_pixels(0, 10, 120, 30);
  // Wiped so that the second count sees only the second drawing, not the ink of the first.
  SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 255, 255));
  draw_text("Pot:  $120", 0, 10, font);
  draw_text("Pot:  $120", 0, 50, font);
  // Three draws of one text at two places leave a single entry, so the place is not part of what
  // tells entries apart.
  EXPECT_EQ(cached_text_count(), 1u);
  EXPECT_EQ(dark_pixels(0, 10, 120, 30), once);
  EXPECT_EQ(dark_pixels(0, 50, 120, 70), once);
  draw_text("Pot:  $120", 0, 90, test_display().font_bold);  // another font is another text
  EXPECT_EQ(cached_text_count(), 2u);
}

TEST_F(TextCache, ClosingAFontDropsOnlyItsTextsAndANewFontDrawsAfresh) {
  draw_text("Hands: 3", 0, 10, font);
  draw_text("Hands: 3", 0, 40, test_display().font_bold);
  // The band ends at row 30, above the bold text at y 40, so this is the width of the 11-point
  // text alone.
  const int small = inked_width(10, 30);
  close_font(font);
  EXPECT_EQ(font, nullptr);
  EXPECT_EQ(cached_text_count(), 1u);  // font_bold's stays

  // A font opened now may get the closed one's address: its text must still be its own size.
  font = TTF_OpenFont(FONT_OBLIQUE_PATH, 22);
  ASSERT_NE(font, nullptr);
  SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 255, 255));
  draw_text("Hands: 3", 0, 10, font);
  // At 22 points the text is about twice as wide. A picture left over from the closed font would
  // measure just `small` again.
  EXPECT_GT(inked_width(10, 40), small + 20);
}

TEST_F(TextCache, StaysWithinItsBoundThroughALongGame) {
  // Draws three times as many amounts as the cache may hold, so the limit is reached well before
  // the end. The bound is asserted after every draw, since a brief overshoot would not show in a
  // final count.
  for (int amount = 0; amount < 3 * static_cast<int>(TEXT_CACHE_LIMIT); ++amount) {
    draw_text("$" + amount_text(amount), 0, 10, font);
    ASSERT_LE(cached_text_count(), TEXT_CACHE_LIMIT);
  }
  // A cache that kept nothing would also stay within the bound; this rules that out.
  EXPECT_GT(cached_text_count(), 0u);
  clear_text_cache();
  EXPECT_EQ(cached_text_count(), 0u);
}

}  // namespace
