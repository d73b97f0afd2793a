// SPDX-License-Identifier: GPL-3.0-or-later
// The game's screen and the window it is scaled into.
#include "platform/screen.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/device.h"
#include "platform/seams.h"

namespace {

// The window the screen is shown in, as the last open_screen made it.
ScreenWindow shown;

const char* const WINDOW_TITLE = "Velvet Limit";

SDL_Surface* set_plain_mode() {
  return SDL_SetVideoMode(SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_DEPTH, SDL_HWSURFACE | SDL_DOUBLEBUF);
}

// Forgets the window: the surface drawn into for it is freed (the video surface is SDL's).
void drop_window() {
  if (shown.window && screen) SDL_FreeSurface(screen);
  screen = nullptr;
  shown = ScreenWindow{};
}

// `window` becomes the video surface; the game's 320x240 screen, a surface of its format, is
// scaled into it by `factor` at (left, top).
bool scale_into_window(SDL_Surface* video_surface, int factor, int left, int top) {
  if (!video_surface) return false;
  shown = {video_surface, factor, left, top};
  const SDL_PixelFormat* format = video_surface->format;
  screen = SDL_CreateRGBSurface(SDL_SWSURFACE, SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_DEPTH,
                                format->Rmask, format->Gmask, format->Bmask, format->Amask);
  return screen != nullptr;
}

// A row of `count` pixels, each written `factor` times side by side.
void grow_row(const Uint16* source, int count, Uint16* target, int factor) {
  for (int x = 0; x < count; ++x)
    for (int copy = 0; copy < factor; ++copy) *target++ = source[x];
}

}  // namespace

SDL_Surface* screen = nullptr;

const ScreenWindow& screen_window() {
  return shown;
}

bool real_window() {
  char name[32] = "";
  return SDL_VideoDriverName(name, sizeof name) && std::strcmp(name, "dummy") != 0;
}

int scale_to_fit(int desktop_width, int desktop_height) {
  const int factor = std::min(desktop_width / SCREEN_WIDTH, desktop_height / SCREEN_HEIGHT);
  return factor > 1 ? factor : 1;
}

Placement place_on_screen(int screen_width, int screen_height) {
  const int scale = scale_to_fit(screen_width, screen_height);
  return {scale, std::max(0, (screen_width - SCREEN_WIDTH * scale) / 2),
          std::max(0, (screen_height - SCREEN_HEIGHT * scale) / 2)};
}

bool open_screen() {
  if (!is_handheld()) SDL_WM_SetCaption(WINDOW_TITLE, WINDOW_TITLE);
  // The page scales its canvas itself.
  if (!is_handheld() && !is_web_page() && real_window()) {
    // Asked before the first video mode, SDL answers with the desktop's size.
    const SDL_VideoInfo* desktop = SDL_GetVideoInfo();
    if (desktop && std::getenv(PORT_VARIABLE))
      return open_whole_screen(desktop->current_w, desktop->current_h);
    const int factor = desktop ? scale_to_fit(desktop->current_w, desktop->current_h) : 1;
    if (factor > 1) return open_scaled_screen(factor);
  }
  return open_plain_screen();
}

bool open_plain_screen() {
  drop_window();
  screen = set_plain_mode();
  return screen != nullptr;
}

bool open_scaled_screen(int factor) {
  drop_window();
  return scale_into_window(
      SDL_SetVideoMode(SCREEN_WIDTH * factor, SCREEN_HEIGHT * factor, SCREEN_DEPTH, SDL_SWSURFACE),
      factor, 0, 0);
}

bool open_whole_screen(int width, int height) {
  drop_window();
  const Placement place = place_on_screen(width, height);
  SDL_Surface* video =
      SDL_SetVideoMode(width, height, SCREEN_DEPTH, SDL_SWSURFACE | SDL_FULLSCREEN);
  // Black around the game; flips only ever draw over the game's own part.
  if (video) SDL_FillRect(video, nullptr, SDL_MapRGB(video->format, 0, 0, 0));
  return scale_into_window(video, place.scale, place.left, place.top);
}

void flip_screen() {
  if (seams && seams->before_flip) seams->before_flip();
  if (!screen) return;
  if (!shown.window) {
    SDL_Flip(screen);
    return;
  }
  scale_into(screen, shown.window, shown.scale, shown.left, shown.top);
  SDL_Flip(shown.window);
}

bool game_pixel_of(int event_x, int event_y, int& x, int& y) {
  event_x -= shown.left;
  event_y -= shown.top;
  if (event_x < 0 || event_y < 0) return false;
  const int game_x = event_x / shown.scale, game_y = event_y / shown.scale;
  if (game_x >= SCREEN_WIDTH || game_y >= SCREEN_HEIGHT) return false;
  x = game_x;
  y = game_y;
  return true;
}

void scale_into(SDL_Surface* from, SDL_Surface* to, int factor, int left, int top) {
  SDL_LockSurface(from);
  SDL_LockSurface(to);
  for (int y = 0; y < from->h; ++y) {
    const Uint8* source = static_cast<const Uint8*>(from->pixels) + y * from->pitch;
    Uint8* first_row = static_cast<Uint8*>(to->pixels) + (top + y * factor) * to->pitch +
                       left * static_cast<int>(sizeof(Uint16));
    // One row grown sideways, then copied down to the rest of its block.
    grow_row(reinterpret_cast<const Uint16*>(source), from->w, reinterpret_cast<Uint16*>(first_row),
             factor);
    for (int row = 1; row < factor; ++row)
      std::memcpy(first_row + row * to->pitch, first_row, from->w * factor * sizeof(Uint16));
  }
  SDL_UnlockSurface(to);
  SDL_UnlockSurface(from);
}

Uint32 colour_key_of(const SDL_Surface* surface) {
#ifdef __EMSCRIPTEN__
  (void)surface;
  return 0;
#else
  return surface->format->colorkey;
#endif
}

SDL_Surface* display_format(SDL_Surface* surface) {
#ifdef __EMSCRIPTEN__
  return SDL_DisplayFormatAlpha(surface);
#else
  return SDL_DisplayFormat(surface);
#endif
}
