// SPDX-License-Identifier: GPL-3.0-or-later
// The caches of what SDL made, in one record: the rendered texts (gfx/text.h), by font, and the
// pieces cut from pictures (gfx/pieces.h), by picture. Each is emptied with what it was made
// from: a font that closes, a picture that is released.
#pragma once

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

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

// What one text drawn at one place did to the screen: the pixels of its box before and after.
// The blend is the same whenever the pixels under it are, and a table redraw puts every text
// on the same background again; so when the box holds the `under` pixels once more, copying
// `over` gives the very pixels blending would, for a compare and a copy instead of blending
// every half-covered pixel of the text.
struct Stamp {
  std::vector<Uint8> under, over;  // the box's rows, one after the other
};

struct RenderedText {
  SDL_Surface* picture;                         // null when the text renders to nothing
  std::map<std::pair<int, int>, Stamp> stamps;  // by the place it was drawn at
};

// Pieces of sheets. A clip of a picture, the first time blit_at is asked for it, is cut out
// into a surface of its own in its cheapest form: a run-length coded sheet is otherwise walked
// from its top row down to the clip at every blit, and a clip blit of an uncoded keyed one
// tests every pixel. The pieces of a sheet hold one reference to it (SDL's refcount), so a
// sheet its owner frees stays allocated, its address unused, until its pieces are released: a
// piece can never stand for another picture. Pieces show the sheet's pixels at the first cut;
// pictures are never drawn on once loaded.
struct Clip {
  int x, y, w, h;  // SDL_Rect's fields, whose types differ between SDLs
  bool operator<(const Clip& other) const {
    return std::tie(x, y, w, h) < std::tie(other.x, other.y, other.w, other.h);
  }
};

struct SdlCaches {
  std::unordered_map<TextKey, RenderedText, TextKeyHash> rendered_texts;
  std::map<SDL_Surface*, std::map<Clip, SDL_Surface*>> sheet_pieces;
};

extern SdlCaches sdl_caches;
