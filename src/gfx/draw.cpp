// Picture, blit and text primitives, and the rendered texts kept for reuse.
#include "gfx/draw.h"

#include <SDL/SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "gfx/display.h"
#include "log/log.h"
#include "platform/abilities.h"
#include "platform/platform.h"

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

// A surface blended by its own alpha, run-length coded.
SDL_Surface* keep_alpha(SDL_Surface* with_alpha) {
  SDL_SetAlpha(with_alpha, SDL_SRCALPHA | SDL_RLEACCEL, SDL_ALPHA_OPAQUE);
  return with_alpha;
}

// The cheapest screen-ready form of a surface in the display format with alpha: a plain
// copy in the screen's format when it is opaque, the same with an RLE colour key when its
// pixels are either clear or opaque, else itself with RLE-accelerated alpha. Takes the surface
// over; null if a conversion fails. With `snap` its alpha is snapped first (settle_alpha). The
// page draws every surface on its canvas alike, so there the surface stays as it is.
SDL_Surface* screen_form(SDL_Surface* with_alpha, bool snap = true) {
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

std::unordered_map<TextKey, RenderedText, TextKeyHash> rendered_texts;

// Copies the box's rows of `surface` into `rows`, or (`back`) `rows` into the box.
void copy_box(SDL_Surface* surface, const SDL_Rect& box, std::vector<Uint8>& rows, bool back) {
  const std::size_t row_bytes = box.w * surface->format->BytesPerPixel;
  rows.resize(row_bytes * box.h);
  for (int row = 0; row < box.h; ++row) {
    Uint8* at = static_cast<Uint8*>(surface->pixels) + (box.y + row) * surface->pitch +
                box.x * surface->format->BytesPerPixel;
    if (back)
      std::memcpy(at, &rows[row * row_bytes], row_bytes);
    else
      std::memcpy(&rows[row * row_bytes], at, row_bytes);
  }
}

// Whether the box of `surface` holds these rows.
bool box_holds(const SDL_Surface* surface, const SDL_Rect& box, const std::vector<Uint8>& rows) {
  const std::size_t row_bytes = box.w * surface->format->BytesPerPixel;
  if (rows.size() != row_bytes * box.h) return false;
  for (int row = 0; row < box.h; ++row) {
    const Uint8* at = static_cast<const Uint8*>(surface->pixels) + (box.y + row) * surface->pitch +
                      box.x * surface->format->BytesPerPixel;
    if (std::memcmp(at, &rows[row * row_bytes], row_bytes) != 0) return false;
  }
  return true;
}

// Draws a rendered text at (x, y) on `screen`, through its stamp for that place when the box
// lies wholly on the screen.
void stamp_text(RenderedText& rendered, int x, int y) {
  SDL_Surface* picture = rendered.picture;
  const SDL_Rect& clip = screen->clip_rect;
  const SDL_Rect box = {static_cast<Sint16>(x), static_cast<Sint16>(y),
                        static_cast<Uint16>(picture->w), static_cast<Uint16>(picture->h)};
  const bool inside = x >= clip.x && y >= clip.y && x + picture->w <= clip.x + clip.w &&
                      y + picture->h <= clip.y + clip.h;
  if (!screen_pixels_cheap() || !inside || SDL_LockSurface(screen) != 0)
    return blit_at(x, y, picture, screen);
  Stamp& stamp = rendered.stamps[{x, y}];
  if (box_holds(screen, box, stamp.under)) {
    if (before_blit) before_blit(x, y, picture, screen, nullptr);  // the blit the copy replays
    copy_box(screen, box, stamp.over, true);
    SDL_UnlockSurface(screen);
    return;
  }
  copy_box(screen, box, stamp.under, false);
  SDL_UnlockSurface(screen);
  blit_at(x, y, picture, screen);
  if (SDL_LockSurface(screen) != 0) return;
  copy_box(screen, box, stamp.over, false);
  SDL_UnlockSurface(screen);
}

// The text in black in its screen form; null when it renders to nothing.
SDL_Surface* render_black(const std::string& text, TTF_Font* font) {
  const SDL_Color black = {0, 0, 0, 0};
  SDL_Surface* blended = TTF_RenderText_Blended(font, text.c_str(), black);
  if (!blended) return nullptr;
  SDL_Surface* with_alpha = SDL_DisplayFormatAlpha(blended);
  SDL_FreeSurface(blended);
  return with_alpha ? screen_form(with_alpha) : nullptr;
}

// The text rendered once in black, ready for the screen.
RenderedText& rendered_text(const std::string& text, TTF_Font* font) {
  TextKey key{font, text};
  const auto found = rendered_texts.find(key);
  if (found != rendered_texts.end()) return found->second;
  if (rendered_texts.size() >= TEXT_CACHE_LIMIT) clear_text_cache();
  RenderedText made{render_black(text, font), {}};
  return rendered_texts.emplace(std::move(key), std::move(made)).first->second;
}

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
std::map<SDL_Surface*, std::map<Clip, SDL_Surface*>> sheet_pieces;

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
  auto pieces = sheet_pieces.find(sheet);
  if (pieces == sheet_pieces.end()) {
    release_freed_sheets();  // a new sheet: its owner may have let the last ones go
    ++sheet->refcount;
    pieces = sheet_pieces.emplace(sheet, std::map<Clip, SDL_Surface*>()).first;
  }
  const Clip key{clip.x, clip.y, clip.w, clip.h};
  const auto found = pieces->second.find(key);
  if (found != pieces->second.end()) return found->second;
  SDL_Surface* piece = cut_piece(sheet, key);
  pieces->second.emplace(key, piece);
  return piece;
}

}  // namespace

void release_freed_sheets() {
  for (auto sheet = sheet_pieces.begin(); sheet != sheet_pieces.end();) {
    if (sheet->first->refcount > 1) {
      ++sheet;
      continue;
    }
    for (auto& piece : sheet->second)
      if (piece.second) SDL_FreeSurface(piece.second);
    SDL_FreeSurface(sheet->first);  // the last reference: the sheet goes
    sheet = sheet_pieces.erase(sheet);
  }
}

SDL_Surface* load_picture(const std::string& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    report_unopened(file);
    log_text("Couldn't load Image");
    return nullptr;
  }
  // Without alpha or a colour key a picture is opaque: straight to the screen's format, the
  // pixels the round way through alpha would give. The page keeps every picture with alpha.
  if (!pictures_keep_alpha() && !loaded->format->Amask && !(loaded->flags & SDL_SRCCOLORKEY)) {
    SDL_Surface* plain = plain_from_rgb(loaded);
    if (!plain) plain = display_format(loaded);
    SDL_FreeSurface(loaded);
    return plain;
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
  SDL_Surface* piece = clip ? piece_of(source, *clip) : nullptr;
  if (piece)
    SDL_UpperBlit(piece, nullptr, target, &where);
  else
    SDL_UpperBlit(source, clip, target, &where);
}

void draw_text(const std::string& text, int x, int y, TTF_Font* font) {
  if (text.empty() || !font || !screen) return;
  RenderedText& rendered = rendered_text(text, font);
  if (rendered.picture) stamp_text(rendered, x, y);
}

int text_width(const std::string& text, TTF_Font* font) {
  int w = 0, h = 0;
  if (text.empty() || !font || TTF_SizeText(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

std::string fitted_text(const std::string& text, TTF_Font* font, int width) {
  if (!font || text_width(text, font) <= width) return text;
  // Latin-1: one byte is one letter.
  for (std::size_t kept = text.size(); kept-- > 0;) {
    std::string start = text.substr(0, kept);
    while (!start.empty() && start.back() == ' ') start.pop_back();
    if (start.empty()) break;
    if (text_width(start + ".", font) <= width) return start + ".";
  }
  return "";
}

SDL_Surface* text_picture(const std::string& text, TTF_Font* font) {
  if (text.empty() || !font || !screen) return nullptr;
  return rendered_text(text, font).picture;
}

std::size_t cached_text_count() {
  return rendered_texts.size();
}

void clear_text_cache() {
  for (auto& entry : rendered_texts)
    if (entry.second.picture) SDL_FreeSurface(entry.second.picture);
  rendered_texts.clear();
}

void close_font(TTF_Font*& font) {
  if (!font) return;
  for (auto entry = rendered_texts.begin(); entry != rendered_texts.end();) {
    if (entry->first.font != font) {
      ++entry;
      continue;
    }
    if (entry->second.picture) SDL_FreeSurface(entry->second.picture);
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
