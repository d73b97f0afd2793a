// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped pictures and music: every file the game opens is there, has the size the layout
// needs, and leaves black text readable wherever the game writes it.
#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/config.h"
#include "gfx/display.h"
#include "gfx/layout.h"
#include "gfx/pictures.h"
#include "gfx/text.h"
#include "input/hit_areas.h"
#include "support.h"
#include "table/seats.h"

namespace {

struct Rgba {
  int r, g, b, a;
};

Rgba rgba_at(SDL_Surface* surface, int x, int y) {
  SDL_LockSurface(surface);
  const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
  Uint32 value = 0;
  const int bpp = surface->format->BytesPerPixel;
  std::memcpy(&value, row + x * bpp, bpp);
  SDL_UnlockSurface(surface);
  Uint8 r, g, b, a;
  SDL_GetRGBA(value, surface->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

double luminance(const Rgba& p) {
  return 0.299 * p.r + 0.587 * p.g + 0.114 * p.b;
}

// A picture loaded the way the game loads it, freed when the test ends.
struct Picture {
  explicit Picture(const std::string& file) : surface(load_picture(file)) {}
  ~Picture() {
    if (surface) SDL_FreeSurface(surface);
  }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  SDL_Surface* surface;
};

int text_width(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  TTF_SizeText(font, text.c_str(), &w, &h);
  return w;
}

// Black 11-point text drawn at (x, y) puts its ink in rows y + 2 to y + 11.
struct TextPlace {
  std::string what;
  Point at;
  int width;
};

// Dimmest point of the band where a text of `width` stands at `at`; fails if off the picture.
double dimmest_under_text(SDL_Surface* picture, Point at, int width) {
  double dimmest = 255;
  for (int y = at.y + 2; y <= at.y + 11; ++y)
    for (int x = at.x; x < at.x + width; ++x) {
      if (x < 0 || y < 0 || x >= picture->w || y >= picture->h) return 0;
      const Rgba p = rgba_at(picture, x, y);
      const double l = p.a < 255 ? 0 : luminance(p);
      if (l < dimmest) dimmest = l;
    }
  return dimmest;
}

// Black text reads well on anything at least this light.
constexpr double LIGHT_ENOUGH = 170;

// Everything the table writes, at its place, as wide as the widest text it writes there.
std::vector<TextPlace> table_text_places() {
  std::vector<TextPlace> places;
  const int name =
      text_width(test_display().font_oblique, "Charlie");  // the pool's names have 3 to 7 letters
  const int amount = text_width(test_display().font_oblique, "$-130");
  for (int k = 0; k < 7; ++k) {
    const std::string seat = "seat " + std::to_string(k + 1);
    places.push_back({seat + " name", opponent_name_pos[k], name});
    places.push_back({seat + " money", opponent_money_pos[k], amount});
    places.push_back({seat + " bet", opponent_bet_pos[k], amount});
  }
  places.push_back({"pot", pot_text_pos, text_width(test_display().font_bold, "Pot:  $4000")});
  places.push_back({"hands",
                    {pot_text_pos.x - 5, pot_text_pos.y + 12},
                    text_width(test_display().font_bold, "Hands: 120")});
  const char* stats[] = {"You", "$4000", "$-130"};
  for (int i = 0; i < 3; ++i)
    places.push_back({std::string("human ") + stats[i], player_stats_pos[i],
                      text_width(test_display().font_bold, "$4000")});
  const Point y = button_label_pos[0], a = button_label_pos[1], b = button_label_pos[2];
  places.push_back(
      {"Y-Call", {y.x - 4, y.y}, text_width(test_display().font_oblique, "Y-Call $100")});
  places.push_back({"A-Fold", {a.x - 7, a.y}, text_width(test_display().font_oblique, "A-Fold")});
  places.push_back({"B-Check", {b.x - 7, b.y}, text_width(test_display().font_oblique, "B-Check")});
  return places;
}

// A finger's tap on any ink of a label of the Buttons panel presses that label's button: each
// label, at its widest, stands inside its tap area.
TEST(ShippedPictures, EachButtonLabelStandsInsideItsTapArea) {
  const Point y = button_label_pos[0], a = button_label_pos[1], b = button_label_pos[2];
  struct Label {
    const char* text;
    Point at;
    Area tap;
  };
  const Label labels[] = {
      {"Y-Call $1e+06", {y.x - 4, y.y}, button_tap_areas[0]},
      {"Y-Check", {y.x - 1, y.y}, button_tap_areas[0]},
      {"A-Fold", {a.x - 7, a.y}, button_tap_areas[1]},
      {"B-Bet", {b.x - 1, b.y}, button_tap_areas[2]},
      {"B-Raise", {b.x - 7, b.y}, button_tap_areas[2]},
      {"B-Check", {b.x - 7, b.y}, button_tap_areas[2]},
  };
  for (const Label& label : labels) {
    int w = 0, h = 0;
    ASSERT_EQ(TTF_SizeText(test_display().font_oblique, label.text, &w, &h), 0);
    EXPECT_TRUE(label.tap.contains(label.at) &&
                label.tap.contains({label.at.x + w - 1, label.at.y + h - 1}))
        << label.text << " at (" << label.at.x << ", " << label.at.y << "), " << w << "x" << h
        << ", leaves its tap area";
  }
}

// The lists of data/config.txt, read as the game reads them.
class ShippedFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_everything();
    LogCapture quiet;
    config = read_config_file(CONFIG_PATH);
  }
  std::vector<std::string> backgrounds() const {
    std::vector<std::string> files = {"background_velvet_table.png"};  // used without config
    for (int i = 0; i < config.background_count; ++i) files.push_back(config.background_files[i]);
    return files;
  }
  std::vector<std::string> card_sets() const {
    std::vector<std::string> files = {"cards.gif"};  // used without config
    for (int i = 0; i < config.card_set_count; ++i) files.push_back(config.card_set_files[i]);
    return files;
  }
  Config config;
};

TEST_F(ShippedFiles, ConfigOffersMoreThanOneBackgroundAndTheDefaultsFirst) {
  ASSERT_GE(config.background_count, 2);
  ASSERT_GE(config.card_set_count, 1);
  EXPECT_EQ(config.background_files[0], "back_velvet_table.png");
  EXPECT_EQ(config.card_set_files[0], "cards_T8u2m5W.gif");
  EXPECT_EQ("data/" + config.background_files[0], ViewSettings{}.background_path);
  EXPECT_EQ("data/" + config.card_set_files[0], ViewSettings{}.card_set_path);
}

TEST_F(ShippedFiles, EveryBackgroundFillsTheScreenAndIsLightWhereTextStands) {
  for (const std::string& file : backgrounds()) {
    Picture background("data/" + file);
    ASSERT_NE(background.surface, nullptr) << file;
    EXPECT_EQ(background.surface->w, 320) << file;
    EXPECT_EQ(background.surface->h, 240) << file;
    for (const TextPlace& place : table_text_places())
      EXPECT_GE(dimmest_under_text(background.surface, place.at, place.width), LIGHT_ENOUGH)
          << file << ": " << place.what;
  }
}

// The faces sit where build_card_table clips them; hearts show red ink and spades none, in
// every set, so a sheet with its rows in the wrong order is caught.
TEST_F(ShippedFiles, CardSetsHoldEveryFaceInItsPlaceAndTheBack) {
  for (const std::string& file : card_sets()) {
    Picture cards("data/" + file);
    ASSERT_NE(cards.surface, nullptr) << file;
    ASSERT_GE(cards.surface->w, 324 + 27) << file;
    ASSERT_GE(cards.surface->h, card_back_clip.y + card_back_clip.h) << file;
    EXPECT_EQ(rgba_at(cards.surface, card_back_clip.x + card_back_clip.w / 2,
                      card_back_clip.y + card_back_clip.h / 2)
                  .a,
              255)
        << file << ": card back";
    for (const char* suit : SUIT_NAMES) {
      for (int value = 0; value < 13; ++value) {
        const int x = 324 - 27 * value, y = suit_row(suit);
        int red = 0, dark = 0;
        for (int dy = 0; dy < 39; ++dy)
          for (int dx = 0; dx < 27; ++dx) {
            const Rgba p = rgba_at(cards.surface, x + dx, y + dy);
            if (p.a < 255) continue;
            if (p.r > 150 && p.g < 90 && p.b < 90) ++red;
            if (luminance(p) < 60) ++dark;
          }
        const std::string face = file + ": " + suit + " " + std::to_string(value);
        EXPECT_EQ(rgba_at(cards.surface, x + 13, y + 19).a, 255) << face;
        if (std::string(suit) == "Herz") {
          EXPECT_GT(red, 20) << face;
        } else if (std::string(suit) == "Pik") {
          EXPECT_EQ(red, 0) << face;
          EXPECT_GT(dark, 20) << face;
        }
      }
    }
  }
}

TEST(ShippedPictures, FullScreenPicturesAreScreenSized) {
  for (const char* file : {SPLASH_PATH, WON_PATH, "data/menu.png", "data/menu_desktop.png"}) {
    Picture picture(file);
    ASSERT_NE(picture.surface, nullptr) << file;
    EXPECT_EQ(picture.surface->w, 320) << file;
    EXPECT_EQ(picture.surface->h, 240) << file;
  }
}

// The check icon's rectangle starts two rows before the raise icon's ends: those rows must be
// empty, or the raise icon would show the top of the check icon.
TEST(ShippedPictures, ActionIconsFillTheirRectanglesWithoutBleeding) {
  Picture icons(ACTION_ICONS_PATH);
  ASSERT_NE(icons.surface, nullptr);
  ASSERT_GE(icons.surface->w, icon_out_clip.x + icon_out_clip.w);
  ASSERT_GE(icons.surface->h, icon_call_clip.y + icon_call_clip.h);
  for (const SDL_Rect& clip : {icon_out_clip, icon_raise_clip, icon_check_clip, icon_call_clip}) {
    int opaque = 0;
    for (int y = clip.y; y < clip.y + clip.h; ++y)
      for (int x = clip.x; x < clip.x + clip.w; ++x)
        if (rgba_at(icons.surface, x, y).a == 255) ++opaque;
    EXPECT_GT(opaque, 100) << "icon at y " << clip.y;
  }
  for (int y = icon_check_clip.y; y < icon_raise_clip.y + icon_raise_clip.h; ++y)
    for (int x = icon_raise_clip.x; x < icon_raise_clip.x + icon_raise_clip.w; ++x)
      ASSERT_EQ(rgba_at(icons.surface, x, y).a, 0) << x << "," << y;
}

// The marker stands 20 px right of a bet text: its first columns stay clear so that a bet of
// three digits shows whole, and it ends inside the screen at seat 7 and above the card backs.
TEST(ShippedPictures, DealerMarkerLeavesTheBetReadableAndStaysOnScreen) {
  Picture dealer(DEALER_PATH);
  ASSERT_NE(dealer.surface, nullptr);
  const Point bet = opponent_bet_pos[6];
  EXPECT_LE(bet.x + 20 + dealer.surface->w, 320);
  EXPECT_LE(bet.y + 5 + dealer.surface->h, opponent_card_pos[6].y);
  const int clear = text_width(test_display().font_oblique, "$100") - 20;
  for (int y = 0; y < dealer.surface->h; ++y)
    for (int x = 0; x < clear; ++x) ASSERT_EQ(rgba_at(dealer.surface, x, y).a, 0) << x << "," << y;
}

// The result panel is drawn at (75, 20) under the headline at (135, 25) and two columns at
// x 90 and 175 (name y 41, hand name y 53, two cards at y 70, 30 px apart).
TEST(ShippedPictures, ResultPanelHoldsBothColumnsOnALightGround) {
  Picture panel(RESULTS_PATH);
  ASSERT_NE(panel.surface, nullptr);
  const int widest_hand = text_width(test_display().font_oblique, "Straight Flush");
  const std::vector<TextPlace> places = {
      {"headline", {135 - 75, 25 - 20}, text_width(test_display().font_bold, "You lost!")},
      {"left name", {90 - 75, 41 - 20}, text_width(test_display().font_oblique, "Charlie")},
      {"left hand", {90 - 75, 53 - 20}, widest_hand},
      {"right name", {175 - 75, 41 - 20}, text_width(test_display().font_oblique, "Charlie")},
      {"right hand", {175 - 75, 53 - 20}, widest_hand},
  };
  for (const TextPlace& place : places)
    EXPECT_GE(dimmest_under_text(panel.surface, place.at, place.width), LIGHT_ENOUGH) << place.what;
  for (int column : {90, 175})
    for (int card = 0; card < 2; ++card) {
      const int x = column - 75 + 30 * card, y = 70 - 20;
      ASSERT_LE(x + 27, panel.surface->w);
      ASSERT_LE(y + 39, panel.surface->h);
      EXPECT_EQ(rgba_at(panel.surface, x + 26, y + 38).a, 255) << "card at x " << column;
    }
}

// The menu writes its values at x 185 in a 10-point font; the selector is drawn over them.
TEST_F(ShippedFiles, MenuValuesStandOnLightGroundAndTheSelectorKeepsThemVisible) {
  for (const char* path : {"data/menu.png", "data/menu_desktop.png"}) {
    Picture picture(path);
    ASSERT_NE(picture.surface, nullptr) << path;
    EXPECT_GE(dimmest_under_text(picture.surface, {185, 142}, 60), LIGHT_ENOUGH) << path;
    EXPECT_GE(dimmest_under_text(picture.surface, {185, 224}, 60), LIGHT_ENOUGH) << path;
  }
  Picture menu("data/menu.png");
  Picture selector("data/selector.png");
  ASSERT_NE(menu.surface, nullptr);
  ASSERT_NE(selector.surface, nullptr);
  TTF_Font* menu_font = TTF_OpenFont(FONT_OBLIQUE_PATH, 10);
  ASSERT_NE(menu_font, nullptr);
  int widest = text_width(menu_font, "Lightning");
  for (const std::string& file : backgrounds())
    widest = std::max(widest, text_width(menu_font, file));
  for (const std::string& file : card_sets())
    widest = std::max(widest, text_width(menu_font, file));
  TTF_CloseFont(menu_font);

  for (int y : {142, 168, 195, 224})
    EXPECT_GE(dimmest_under_text(menu.surface, {185, y}, widest), LIGHT_ENOUGH)
        << "value at y " << y;
  // Rows are 26 px apart at the closest, and the value stands 9 px below the selector's top. The
  // menu's tap areas are laid out round a selector of the size the layout says.
  EXPECT_LE(selector.surface->h, 26);
  EXPECT_EQ(selector.surface->w, menu_selector_size.x);
  EXPECT_EQ(selector.surface->h, menu_selector_size.y);
  const int inside = std::min(widest, selector.surface->w - 6);
  for (int y = 9 + 2; y <= 9 + 10; ++y)
    for (int x = 0; x < inside; ++x)
      ASSERT_LE(rgba_at(selector.surface, x, y).a, 64) << x << "," << y;
}

// Ogg Vorbis: the sample rate sits in the identification header on the first page, the
// number of samples in the granule position of the last page.
double ogg_seconds(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 64 || bytes.compare(0, 4, "OggS") != 0 || bytes.compare(29, 6, "vorbis") != 0)
    return 0;
  auto little = [&](size_t at, int n) {
    uint64_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  const uint64_t rate = little(40, 4);
  const size_t last = bytes.rfind("OggS");
  if (rate == 0 || last == std::string::npos || last + 14 > bytes.size()) return 0;
  return static_cast<double>(little(last + 6, 8)) / static_cast<double>(rate);
}

TEST_F(ShippedFiles, PlaylistHasAtLeastTwoVorbisTracksOfAMinuteOrMore) {
  ASSERT_GE(config.track_count, 2);
  for (int i = 0; i < config.track_count; ++i)
    EXPECT_GE(ogg_seconds(config.playlist[i]), 60.0) << config.playlist[i];
}

}  // namespace
