// SPDX-License-Identifier: GPL-3.0-or-later
// Text: fonts, lines of text drawn black onto the screen, and the rendered texts kept for reuse
// with their stamps.
#include "gfx/text.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

#include "gfx/caches.h"
#include "gfx/pictures.h"
#include "gfx/screen_form.h"
#include "platform/abilities.h"
#include "platform/platform.h"
#include "platform/report.h"
#include "platform/seams.h"

namespace {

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
    if (seams && seams->before_blit)
      seams->before_blit(x, y, picture, screen, nullptr);  // the blit the copy replays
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
  const auto found = sdl_caches.rendered_texts.find(key);
  if (found != sdl_caches.rendered_texts.end()) return found->second;
  if (sdl_caches.rendered_texts.size() >= TEXT_CACHE_LIMIT) clear_text_cache();
  RenderedText made{render_black(text, font), {}};
  return sdl_caches.rendered_texts.emplace(std::move(key), std::move(made)).first->second;
}

}  // namespace

TTF_Font* open_font(const std::string& file, int points) {
  TTF_Font* font = TTF_OpenFont(file.c_str(), points);
  if (!font) report_unopened(file);
  return font;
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
  return sdl_caches.rendered_texts.size();
}

void clear_text_cache() {
  for (auto& entry : sdl_caches.rendered_texts)
    if (entry.second.picture) SDL_FreeSurface(entry.second.picture);
  sdl_caches.rendered_texts.clear();
}

void close_font(TTF_Font*& font) {
  if (!font) return;
  for (auto entry = sdl_caches.rendered_texts.begin(); entry != sdl_caches.rendered_texts.end();) {
    if (entry->first.font != font) {
      ++entry;
      continue;
    }
    if (entry->second.picture) SDL_FreeSurface(entry->second.picture);
    entry = sdl_caches.rendered_texts.erase(entry);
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
