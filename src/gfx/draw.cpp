// Picture, blit and text primitives, and the rendered texts kept for reuse.
#include "gfx/draw.h"

#include <SDL/SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "app/platform.h"
#include "gfx/display.h"
#include "log/log.h"

void report_failure(const std::string& what) {
  // One write, so the line is never split by the music thread's own.
  std::cerr << (what + ": " + SDL_GetError() + "\n") << std::flush;
}

void report_unopened(const std::string& file) {
  report_failure("Can't open \"" + file + "\"");
}

namespace {

// The 16-bit blitters blend with 5-bit alpha: below this a pixel is left out, from
// 256 - ALPHA_STEP on it is copied whole. Snapping alpha to that before choosing a form keeps
// every blit's pixels as they were and lets more pictures go without blending.
constexpr Uint8 ALPHA_STEP = 8;

// How the pixels of a picture with alpha cover what is under them.
enum class Cover { Opaque, CutOut, Blended };

Uint32 pixel_of(const SDL_Surface* surface, int x, int y) {
  Uint32 value = 0;
  const int bpp = surface->format->BytesPerPixel;
  std::memcpy(&value, static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * bpp,
              bpp);  // little-endian host, as on every target of the game
  return value;
}

void set_pixel(SDL_Surface* surface, int x, int y, Uint32 value) {
  const int bpp = surface->format->BytesPerPixel;
  std::memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * bpp, &value, bpp);
}

// Calls `visit(x, y, alpha)` for every pixel of a surface with an alpha channel.
void for_each_alpha(const SDL_Surface* surface, const std::function<void(int, int, Uint8)>& visit) {
  const SDL_PixelFormat* format = surface->format;
  for (int y = 0; y < surface->h; ++y)
    for (int x = 0; x < surface->w; ++x)
      visit(x, y, static_cast<Uint8>((pixel_of(surface, x, y) & format->Amask) >> format->Ashift));
}

// Snaps the alpha of a surface in the display format with alpha to what a 16-bit screen shows
// (none or whole at the two ends) and tells how its pixels cover.
Cover snap_alpha(SDL_Surface* surface) {
  const SDL_PixelFormat* format = surface->format;
  const bool coarse = screen && screen->format->BytesPerPixel == 2;
  bool clear = false, blended = false;
  for_each_alpha(surface, [&](int x, int y, Uint8 alpha) {
    Uint8 shown = alpha;
    if (coarse && alpha < ALPHA_STEP) shown = SDL_ALPHA_TRANSPARENT;
    if (coarse && alpha >= 256 - ALPHA_STEP) shown = SDL_ALPHA_OPAQUE;
    if (shown != alpha)
      set_pixel(surface, x, y,
                (pixel_of(surface, x, y) & ~format->Amask) | Uint32(shown) << format->Ashift);
    clear |= shown == SDL_ALPHA_TRANSPARENT;
    blended |= shown != SDL_ALPHA_TRANSPARENT && shown != SDL_ALPHA_OPAQUE;
  });
  return blended ? Cover::Blended : clear ? Cover::CutOut : Cover::Opaque;
}

// The smallest pixel value that no shown pixel of `shown` uses, to mark the clear ones. Past
// the largest value of the pixel size when every value is in use.
Uint32 unused_pixel(const SDL_Surface* with_alpha, const SDL_Surface* shown) {
  std::vector<Uint32> used;
  for_each_alpha(with_alpha, [&](int x, int y, Uint8 alpha) {
    if (alpha != SDL_ALPHA_TRANSPARENT) used.push_back(pixel_of(shown, x, y));
  });
  std::sort(used.begin(), used.end());
  Uint32 key = 0;
  for (Uint32 value : used) {
    if (value > key) break;
    if (value == key) ++key;
  }
  return key;
}

// A surface blended by its own alpha, run-length coded.
SDL_Surface* keep_alpha(SDL_Surface* with_alpha) {
  SDL_SetAlpha(with_alpha, SDL_SRCALPHA | SDL_RLEACCEL, SDL_ALPHA_OPAQUE);
  return with_alpha;
}

// The cheapest screen-ready form of a surface in the display format with alpha: a plain
// copy in the screen's format when it is opaque, the same with an RLE colour key when its
// pixels are either clear or opaque, else itself with RLE-accelerated alpha. Takes the surface
// over; null if a conversion fails. The page draws every surface on its canvas alike, so there
// the surface stays as it is.
SDL_Surface* screen_form(SDL_Surface* with_alpha) {
  if (web_page) return with_alpha;
  const Cover cover = snap_alpha(with_alpha);
  if (cover == Cover::Blended) return keep_alpha(with_alpha);
  SDL_SetAlpha(with_alpha, 0, SDL_ALPHA_OPAQUE);  // converted as plain colours
  SDL_Surface* plain = display_format(with_alpha);
  if (plain && cover == Cover::CutOut) {
    const Uint32 key = unused_pixel(with_alpha, plain);
    const int bits = plain->format->BitsPerPixel;
    if (bits < 32 && key >> bits != 0) {  // no colour left for a key
      SDL_FreeSurface(plain);
      return keep_alpha(with_alpha);
    }
    for_each_alpha(with_alpha, [&](int x, int y, Uint8 alpha) {
      if (alpha == SDL_ALPHA_TRANSPARENT) set_pixel(plain, x, y, key);
    });
    SDL_SetColorKey(plain, SDL_SRCCOLORKEY | SDL_RLEACCEL, key);
  }
  SDL_FreeSurface(with_alpha);
  return plain;
}

// Rendered texts by font and text. The bound keeps a long game's many amounts from piling up:
// a full cache is emptied and filled again.
struct TextKey {
  TTF_Font* font;
  std::string text;
  bool operator==(const TextKey& other) const { return font == other.font && text == other.text; }
};

struct TextKeyHash {
  std::size_t operator()(const TextKey& key) const {
    return std::hash<std::string>()(key.text) ^ std::hash<const void*>()(key.font);
  }
};

std::unordered_map<TextKey, SDL_Surface*, TextKeyHash> rendered_texts;

// The text rendered once in black, ready for the screen; null when it renders to nothing.
SDL_Surface* rendered_text(const std::string& text, TTF_Font* font) {
  TextKey key{font, text};
  const auto found = rendered_texts.find(key);
  if (found != rendered_texts.end()) return found->second;
  const SDL_Color black = {0, 0, 0, 0};
  SDL_Surface* blended = TTF_RenderText_Blended(font, text.c_str(), black);
  if (!blended) return nullptr;
  SDL_Surface* with_alpha = SDL_DisplayFormatAlpha(blended);
  SDL_FreeSurface(blended);
  if (!with_alpha) return nullptr;
  if (rendered_texts.size() >= TEXT_CACHE_LIMIT) clear_text_cache();
  SDL_Surface* ready = screen_form(with_alpha);
  rendered_texts.emplace(std::move(key), ready);
  return ready;
}

}  // namespace

SDL_Surface* load_picture(const std::string& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    report_unopened(file);
    log_text("Couldn't load Image");
    return nullptr;
  }
  SDL_Surface* with_alpha = SDL_DisplayFormatAlpha(loaded);
  SDL_FreeSurface(loaded);
  return with_alpha ? screen_form(with_alpha) : nullptr;
}

TTF_Font* open_font(const std::string& file, int points) {
  TTF_Font* font = TTF_OpenFont(file.c_str(), points);
  if (!font) report_unopened(file);
  return font;
}

std::function<void(int, int, SDL_Surface*, SDL_Surface*, const SDL_Rect*)> before_blit;

void blit_at(int x, int y, SDL_Surface* source, SDL_Surface* target, SDL_Rect* clip) {
  if (before_blit) before_blit(x, y, source, target, clip);
  if (!source || !target) return;
  SDL_Rect where = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
  SDL_UpperBlit(source, clip, target, &where);
}

void draw_text(const std::string& text, int x, int y, TTF_Font* font) {
  if (text.empty() || !font || !screen) return;
  blit_at(x, y, rendered_text(text, font), screen);
}

std::size_t cached_text_count() {
  return rendered_texts.size();
}

void clear_text_cache() {
  for (auto& entry : rendered_texts)
    if (entry.second) SDL_FreeSurface(entry.second);
  rendered_texts.clear();
}

void close_font(TTF_Font*& font) {
  if (!font) return;
  for (auto entry = rendered_texts.begin(); entry != rendered_texts.end();) {
    if (entry->first.font != font) {
      ++entry;
      continue;
    }
    if (entry->second) SDL_FreeSurface(entry->second);
    entry = rendered_texts.erase(entry);
  }
  TTF_CloseFont(font);
  font = nullptr;
}

std::string amount_text(int amount) {
  // Below a million in size "%g" writes every digit, as the plain integer does, only slower.
  constexpr int PLAIN_BELOW = 1000000;
  if (amount > -PLAIN_BELOW && amount < PLAIN_BELOW) return std::to_string(amount);
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(amount));
  return text;
}
