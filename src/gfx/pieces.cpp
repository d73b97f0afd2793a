// SPDX-License-Identifier: GPL-3.0-or-later
// The cache of picture pieces: a clip of a sheet cut out once into a surface of its own.
#include "gfx/pieces.h"

#include <cstring>
#include <map>
#include <tuple>

#include "gfx/caches.h"
#include "gfx/screen_form.h"
#include "platform/abilities.h"
#include "platform/platform.h"

namespace {

// Whether any pixel of `surface` has this value.
bool holds_pixel(const SDL_Surface* surface, Uint32 value) {
  for (int y = 0; y < surface->h; ++y)
    for (int x = 0; x < surface->w; ++x)
      if (pixel_of(surface, x, y) == value) return true;
  return false;
}

// The clip of `sheet` as a surface that draws as the clip of the sheet would; null if it
// cannot be made.
SDL_Surface* cut_piece(SDL_Surface* sheet, const Clip& clip) {
  const SDL_PixelFormat* format = sheet->format;
  SDL_Surface* piece =
      SDL_CreateRGBSurface(SDL_SWSURFACE, clip.w, clip.h, format->BitsPerPixel, format->Rmask,
                           format->Gmask, format->Bmask, format->Amask);
  if (!piece) return nullptr;
  if (SDL_LockSurface(sheet) != 0) {
    SDL_FreeSurface(piece);
    return nullptr;
  }
  const int bpp = format->BytesPerPixel;
  for (int row = 0; row < clip.h; ++row)
    std::memcpy(
        static_cast<Uint8*>(piece->pixels) + row * piece->pitch,
        static_cast<const Uint8*>(sheet->pixels) + (clip.y + row) * sheet->pitch + clip.x * bpp,
        clip.w * bpp);
  SDL_UnlockSurface(sheet);
  // Cut from a sheet already in its screen form: its alpha stays as it is.
  if ((sheet->flags & SDL_SRCALPHA) && format->Amask) return screen_form(piece, false);
  const Uint32 key = colour_key_of(sheet);
  if ((sheet->flags & SDL_SRCCOLORKEY) && holds_pixel(piece, key))
    SDL_SetColorKey(piece, SDL_SRCCOLORKEY | SDL_RLEACCEL, key);
  return piece;
}

}  // namespace

// The piece of `sheet` that stands for `clip`, cut at the first call. Null, for a plain clip
// blit, when the clip is not wholly inside the sheet, the sheet has a palette or one alpha for
// all its pixels, the piece cannot be cut, and in the page (its canvas copies clips itself).
SDL_Surface* piece_of(SDL_Surface* sheet, const SDL_Rect& clip) {
  const SDL_PixelFormat* format = sheet->format;
  if (screen_cuts_clips() || format->BytesPerPixel < 2 ||
      ((sheet->flags & SDL_SRCALPHA) && !format->Amask))
    return nullptr;
  if (clip.w == 0 || clip.h == 0 || clip.x < 0 || clip.y < 0 || clip.x + clip.w > sheet->w ||
      clip.y + clip.h > sheet->h)
    return nullptr;
  auto pieces = sdl_caches.sheet_pieces.find(sheet);
  if (pieces == sdl_caches.sheet_pieces.end()) {
    release_freed_sheets();  // a new sheet: its owner may have let the last ones go
    ++sheet->refcount;
    pieces = sdl_caches.sheet_pieces.emplace(sheet, std::map<Clip, SDL_Surface*>()).first;
  }
  const Clip key{clip.x, clip.y, clip.w, clip.h};
  const auto found = pieces->second.find(key);
  if (found != pieces->second.end()) return found->second;
  SDL_Surface* piece = cut_piece(sheet, key);
  pieces->second.emplace(key, piece);
  return piece;
}

void release_freed_sheets() {
  for (auto sheet = sdl_caches.sheet_pieces.begin(); sheet != sdl_caches.sheet_pieces.end();) {
    if (sheet->first->refcount > 1) {
      ++sheet;
      continue;
    }
    for (auto& piece : sheet->second)
      if (piece.second) SDL_FreeSurface(piece.second);
    SDL_FreeSurface(sheet->first);  // the last reference: the sheet goes
    sheet = sdl_caches.sheet_pieces.erase(sheet);
  }
}
