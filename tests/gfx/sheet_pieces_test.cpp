// SPDX-License-Identifier: GPL-3.0-or-later
// Clip blits from a picture sheet: the piece cut out for a clip draws the pixels a clip blit
// of the whole sheet draws, and a freed sheet's pieces never stand for a new one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/display.h"
#include "gfx/pictures.h"
#include "gfx/pieces.h"
#include "gfx/text.h"
#include "support.h"

namespace {

constexpr int SHEET_W = 60, SHEET_H = 50;

// A pattern that differs from pixel to pixel, so a shifted or wrong piece shows.
Rgb pattern(int x, int y, int seed) {
  return {(x * 37 + seed) % 256, (y * 53 + seed * 3) % 256, (x * y + seed * 7) % 256};
}

void paint(SDL_Surface* surface, int seed) {
  for (int y = 0; y < surface->h; ++y)
    for (int x = 0; x < surface->w; ++x) {
      const Rgb c = pattern(x, y, seed);
      SDL_Rect dot = {static_cast<Sint16>(x), static_cast<Sint16>(y), 1, 1};
      SDL_FillRect(surface, &dot, SDL_MapRGB(surface->format, c.r, c.g, c.b));
    }
}

enum class Sheet { Plain, Keyed, Alpha };

// A sheet of the given kind: the screen's format, painted (keyed: a clear band at rows 10-14
// and a clear column at x 30), or 32-bit with alpha that changes across it.
SDL_Surface* make_sheet(Sheet kind, int seed) {
  if (kind != Sheet::Alpha) {
    SDL_Surface* sheet = make_surface(SHEET_W, SHEET_H, {0, 0, 0});
    paint(sheet, seed);
    if (kind == Sheet::Keyed) {
      const Uint32 key = SDL_MapRGB(sheet->format, 255, 0, 255);
      SDL_Rect band = {0, 10, SHEET_W, 5}, column = {30, 0, 1, SHEET_H};
      SDL_FillRect(sheet, &band, key);
      SDL_FillRect(sheet, &column, key);
      SDL_SetColorKey(sheet, SDL_SRCCOLORKEY | SDL_RLEACCEL, key);
    }
    return sheet;
  }
  SDL_Surface* sheet = SDL_CreateRGBSurface(SDL_SWSURFACE, SHEET_W, SHEET_H, 32, 0x00ff0000,
                                            0x0000ff00, 0x000000ff, 0xff000000);
  for (int y = 0; y < SHEET_H; ++y)
    for (int x = 0; x < SHEET_W; ++x) {
      const Rgb c = pattern(x, y, seed);
      const Uint8 alpha = x < 10 ? 0 : x < 20 ? 255 : static_cast<Uint8>((x * 11 + y * 5) % 256);
      SDL_Rect dot = {static_cast<Sint16>(x), static_cast<Sint16>(y), 1, 1};
      SDL_FillRect(sheet, &dot, SDL_MapRGBA(sheet->format, c.r, c.g, c.b, alpha));
    }
  SDL_SetAlpha(sheet, SDL_SRCALPHA | SDL_RLEACCEL, SDL_ALPHA_OPAQUE);
  return sheet;
}

struct PieceCase {
  const char* what;
  Sheet kind;
  SDL_Rect clip;
};

class SheetPiece : public ::testing::TestWithParam<PieceCase> {
 protected:
  void SetUp() override { reset_everything(); }
  void TearDown() override { reset_everything(); }  // the pieces cut from the test's sheets
};

TEST_P(SheetPiece, DrawsWhatTheClipOfTheSheetDraws) {
  const PieceCase& c = GetParam();
  SDL_Surface* sheet = make_sheet(c.kind, 1);
  SDL_Surface* expected = make_surface(320, 240, {0, 0, 0});
  paint(expected, 5);
  SDL_Rect clip = c.clip, where = {40, 30, 0, 0};
  SDL_UpperBlit(sheet, &clip, expected, &where);

  // Twice: the cut, then the kept piece.
  for (int pass = 0; pass < 2; ++pass) {
    paint(screen, 5);
    clip = c.clip;
    blit_at(40, 30, sheet, screen, &clip);
    int differ = 0;
    for (int y = 0; y < 240; ++y)
      for (int x = 0; x < 320; ++x)
        if (pixel_at(screen, x, y) != pixel_at(expected, x, y)) ++differ;
    EXPECT_EQ(differ, 0) << "pass " << pass;
  }
  SDL_FreeSurface(expected);
  SDL_FreeSurface(sheet);
}

INSTANTIATE_TEST_SUITE_P(
    Clips, SheetPiece,
    ::testing::ValuesIn(std::vector<PieceCase>{
        {"plain inside", Sheet::Plain, {5, 7, 20, 12}},
        {"keyed across its clear band and column", Sheet::Keyed, {22, 5, 20, 20}},
        {"keyed with no clear pixel", Sheet::Keyed, {0, 20, 29, 25}},
        {"keyed bottom right corner", Sheet::Keyed, {40, 35, 20, 15}},
        {"keyed partly outside the sheet", Sheet::Keyed, {50, 40, 20, 20}},
        {"keyed from left of the sheet", Sheet::Keyed, {-5, 2, 20, 20}},
        {"alpha clear opaque and blended", Sheet::Alpha, {5, 5, 40, 30}},
        {"alpha opaque only", Sheet::Alpha, {10, 0, 10, 50}},
        {"alpha clear only", Sheet::Alpha, {0, 0, 10, 10}},
        {"whole sheet as clip", Sheet::Keyed, {0, 0, SHEET_W, SHEET_H}},
    }),
    [](const auto& info) { return case_name(info.param.what); });

TEST(SheetPieces, AFreedSheetsPiecesNeverStandForTheNextSheet) {
  reset_everything();
  const SDL_Rect clip = {3, 4, 10, 10};
  for (int seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE("sheet " + std::to_string(seed));
    SDL_Surface* sheet = make_sheet(Sheet::Keyed, seed);
    SDL_Rect asked = clip;
    blit_at(0, 0, sheet, screen, &asked);
    SDL_FreeSurface(sheet);  // the next sheet may be given the same memory
    const Rgb want = pattern(5, 6, seed);
    Uint8 r, g, b;
    SDL_GetRGB(SDL_MapRGB(screen->format, want.r, want.g, want.b), screen->format, &r, &g, &b);
    EXPECT_EQ(pixel_at(screen, 2, 2), (Rgb{r, g, b}));
  }
  release_freed_sheets();
}

}  // namespace
