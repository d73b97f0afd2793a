// SPDX-License-Identifier: GPL-3.0-or-later
// The screen's own forms of a picture: its pixels read and written in place, alpha settled to
// what the screen shows, and the cheapest surface that draws the same.
#include "gfx/screen_form.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/abilities.h"
#include "platform/platform.h"

// Pixels are read and written in place (little-endian host, as on every target of the game),
// with the two sizes the game's surfaces have spelled out so that they cost a plain load.
Uint32 pixel_of(const SDL_Surface* surface, int x, int y) {
  const int bpp = surface->format->BytesPerPixel;
  const Uint8* at = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * bpp;
  if (bpp == 2) {
    Uint16 value;
    std::memcpy(&value, at, 2);
    return value;
  }
  Uint32 value = 0;
  if (bpp == 4)
    std::memcpy(&value, at, 4);
  else
    std::memcpy(&value, at, bpp);
  return value;
}

void set_pixel(SDL_Surface* surface, int x, int y, Uint32 value) {
  const int bpp = surface->format->BytesPerPixel;
  Uint8* at = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * bpp;
  if (bpp == 2) {
    const Uint16 narrow = static_cast<Uint16>(value);
    std::memcpy(at, &narrow, 2);
    return;
  }
  if (bpp == 4)
    std::memcpy(at, &value, 4);
  else
    std::memcpy(at, &value, bpp);
}

namespace {

// The 16-bit blitters blend with 5-bit alpha: below this a pixel is left out, from
// 256 - ALPHA_STEP on it is copied whole. Snapping alpha to that before choosing a form keeps
// every blit's pixels as they were and lets more pictures go without blending.
constexpr Uint8 ALPHA_STEP = 8;

// How the pixels of a picture with alpha cover what is under them.
enum class Cover { Opaque, CutOut, Blended };

// Calls `visit(x, y, alpha)` for every pixel of a surface with an alpha channel.
template <class Visit>
void for_each_alpha(const SDL_Surface* surface, Visit&& visit) {
  const Uint32 mask = surface->format->Amask;
  const Uint8 shift = surface->format->Ashift;
  const bool four_bytes = surface->format->BytesPerPixel == 4;  // as SDL's alpha formats are
  for (int y = 0; y < surface->h; ++y) {
    const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < surface->w; ++x) {
      Uint32 value;
      if (four_bytes)
        std::memcpy(&value, row + 4 * x, 4);
      else
        value = pixel_of(surface, x, y);
      visit(x, y, static_cast<Uint8>((value & mask) >> shift));
    }
  }
}

// Tells how the pixels of a surface in the display format with alpha cover; with `snap`, first
// snaps their alpha to what a 16-bit screen shows (none or whole at the two ends).
Cover settle_alpha(SDL_Surface* surface, bool snap) {
  const SDL_PixelFormat* format = surface->format;
  const bool coarse = snap && screen && screen->format->BytesPerPixel == 2;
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
  if (shown->format->BitsPerPixel <= 16) {  // a mark for each value
    std::vector<bool> taken(Uint32(1) << shown->format->BitsPerPixel);
    for_each_alpha(with_alpha, [&](int x, int y, Uint8 alpha) {
      if (alpha != SDL_ALPHA_TRANSPARENT) taken[pixel_of(shown, x, y)] = true;
    });
    const auto free_value = std::find(taken.begin(), taken.end(), false);
    return static_cast<Uint32>(free_value - taken.begin());
  }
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

bool is_565(const SDL_PixelFormat* format) {
  return format->BytesPerPixel == 2 && format->Rmask == 0xf800 && format->Gmask == 0x07e0 &&
         format->Bmask == 0x001f;
}

// A surface blended by its own alpha, run-length coded.
SDL_Surface* keep_alpha(SDL_Surface* with_alpha) {
  SDL_SetAlpha(with_alpha, SDL_SRCALPHA | SDL_RLEACCEL, SDL_ALPHA_OPAQUE);
  return with_alpha;
}

}  // namespace

// A copy of a 24-bit RGB picture in the screen's 5-6-5 format, as SDL_DisplayFormat makes it
// where the screen has no hardware blits (each colour cut to its top bits), but several times
// cheaper than SDL's pixel-by-pixel converter for this pair. Null when SDL would make it another
// way (another pair of formats, hardware blits) or the surface cannot be made.
SDL_Surface* plain_from_rgb(SDL_Surface* rgb) {
  const SDL_PixelFormat* from = rgb->format;
  const SDL_VideoInfo* video = SDL_GetVideoInfo();
  const bool bytes_rgb = from->BytesPerPixel == 3 && !from->palette && from->Rshift % 8 == 0 &&
                         from->Gshift % 8 == 0 && from->Bshift % 8 == 0 &&
                         (from->Rmask | from->Gmask | from->Bmask) == 0xffffff;
  if (!screen || !video || video->blit_hw || !bytes_rgb || !is_565(screen->format)) return nullptr;
  const SDL_PixelFormat* to = screen->format;
  SDL_Surface* plain = SDL_CreateRGBSurface(SDL_SWSURFACE, rgb->w, rgb->h, to->BitsPerPixel,
                                            to->Rmask, to->Gmask, to->Bmask, to->Amask);
  if (!plain) return nullptr;
  // The bytes of red, green and blue in a source pixel.
  const int red = from->Rshift / 8, green = from->Gshift / 8, blue = from->Bshift / 8;
  SDL_LockSurface(rgb);
  for (int y = 0; y < rgb->h; ++y) {
    const Uint8* source = static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch;
    Uint16* target =
        reinterpret_cast<Uint16*>(static_cast<Uint8*>(plain->pixels) + y * plain->pitch);
    for (int x = 0; x < rgb->w; ++x, source += 3)
      target[x] = static_cast<Uint16>((source[red] >> 3) << 11 | (source[green] >> 2) << 5 |
                                      source[blue] >> 3);
  }
  SDL_UnlockSurface(rgb);
  return plain;
}

// The cheapest screen-ready form of a surface in the display format with alpha: a plain
// copy in the screen's format when it is opaque, the same with an RLE colour key when its
// pixels are either clear or opaque, else itself with RLE-accelerated alpha. Takes the surface
// over; null if a conversion fails. With `snap` its alpha is snapped first (settle_alpha). The
// page draws every surface on its canvas alike, so there the surface stays as it is.
SDL_Surface* screen_form(SDL_Surface* with_alpha, bool snap) {
  if (pictures_keep_alpha()) return with_alpha;
  const Cover cover = settle_alpha(with_alpha, snap);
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
