// The one place that knows the handheld from the desktop and the web page.
#include "app/platform.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "app/music.h"
#include "gfx/display.h"
#include "input/launcher.h"
#include "log/log.h"

namespace {

#ifdef VELVET_GP2X
constexpr bool HANDHELD_BUILD = true;
#else
constexpr bool HANDHELD_BUILD = false;
#endif

#ifdef __EMSCRIPTEN__
constexpr bool WEB_BUILD = true;
// How long the page's wait lets the browser run between two looks at the event queue.
constexpr int WEB_POLL_MS = 10;
#else
constexpr bool WEB_BUILD = false;
// How long a wait sleeps between two looks at the event queue.
constexpr Uint32 EVENT_LOOK_MS = 40;
#endif

const char* const WINDOW_TITLE = "Velvet Limit";

// The dummy driver opens no window: headless play, where the human types in the terminal.
bool real_window() {
  char name[32] = "";
  return SDL_VideoDriverName(name, sizeof name) && std::strcmp(name, "dummy") != 0;
}

SDL_Surface* set_plain_mode() {
  return SDL_SetVideoMode(SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_DEPTH, SDL_HWSURFACE | SDL_DOUBLEBUF);
}

// Forgets the window: the surface drawn into for it is freed (the video surface is SDL's).
void drop_window() {
  if (window && screen) SDL_FreeSurface(screen);
  screen = window = nullptr;
  window_scale = 1;
}

// A row of `count` pixels, each written `factor` times side by side.
void grow_row(const Uint16* source, int count, Uint16* target, int factor) {
  for (int x = 0; x < count; ++x)
    for (int copy = 0; copy < factor; ++copy) *target++ = source[x];
}

}  // namespace

bool handheld = HANDHELD_BUILD;
bool web_page = WEB_BUILD;
bool keys_act_as_pad = false;
SDL_Surface* window = nullptr;
int window_scale = 1;

void reset_platform() {
  handheld = HANDHELD_BUILD;
  web_page = WEB_BUILD;
  keys_act_as_pad = false;
}

int scale_to_fit(int desktop_width, int desktop_height) {
  const int factor = std::min(desktop_width / SCREEN_WIDTH, desktop_height / SCREEN_HEIGHT);
  return factor > 1 ? factor : 1;
}

bool open_screen() {
  if (!handheld) SDL_WM_SetCaption(WINDOW_TITLE, WINDOW_TITLE);
  // The page scales its canvas itself.
  if (!handheld && !web_page && real_window()) {
    // Asked before the first video mode, SDL answers with the desktop's size.
    const SDL_VideoInfo* desktop = SDL_GetVideoInfo();
    const int factor = desktop ? scale_to_fit(desktop->current_w, desktop->current_h) : 1;
    if (factor > 1) return open_scaled_screen(factor);
  }
  drop_window();
  screen = set_plain_mode();
  return screen != nullptr;
}

bool open_scaled_screen(int factor) {
  drop_window();
  window =
      SDL_SetVideoMode(SCREEN_WIDTH * factor, SCREEN_HEIGHT * factor, SCREEN_DEPTH, SDL_SWSURFACE);
  if (!window) return false;
  window_scale = factor;
  const SDL_PixelFormat* format = window->format;
  screen = SDL_CreateRGBSurface(SDL_SWSURFACE, SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_DEPTH,
                                format->Rmask, format->Gmask, format->Bmask, format->Amask);
  return screen != nullptr;
}

void flip_screen() {
  if (!screen) return;
  if (!window) {
    SDL_Flip(screen);
    return;
  }
  scale_into(screen, window, window_scale);
  SDL_Flip(window);
}

bool game_pixel_of(int event_x, int event_y, int& x, int& y) {
  if (event_x < 0 || event_y < 0) return false;
  const int game_x = event_x / window_scale, game_y = event_y / window_scale;
  if (game_x >= SCREEN_WIDTH || game_y >= SCREEN_HEIGHT) return false;
  x = game_x;
  y = game_y;
  return true;
}

void scale_into(SDL_Surface* from, SDL_Surface* to, int factor) {
  SDL_LockSurface(from);
  SDL_LockSurface(to);
  for (int y = 0; y < from->h; ++y) {
    const Uint8* source = static_cast<const Uint8*>(from->pixels) + y * from->pitch;
    Uint8* first_row = static_cast<Uint8*>(to->pixels) + y * factor * to->pitch;
    // One row grown sideways, then copied down to the rest of its block.
    grow_row(reinterpret_cast<const Uint16*>(source), from->w, reinterpret_cast<Uint16*>(first_row),
             factor);
    for (int row = 1; row < factor; ++row)
      std::memcpy(first_row + row * to->pitch, first_row, from->w * factor * sizeof(Uint16));
  }
  SDL_UnlockSurface(to);
  SDL_UnlockSurface(from);
}

void let_keys_play() {
  if (handheld || joystick_present || !(web_page || real_window())) return;
  keys_act_as_pad = true;
  joystick_present = true;
}

void leave_program() {
  if (!handheld) std::exit(0);
  // Only comes back when the launcher could not be started. SDL is down by now, so the game
  // cannot go on: end here.
  log_line(start_launcher());
  std::exit(LAUNCHER_FAILED_STATUS);
}

bool wait_for_event(SDL_Event& event) {
#ifdef __EMSCRIPTEN__
  while (!SDL_PollEvent(&event)) {
    serve_finished_tracks();
    emscripten_sleep(WEB_POLL_MS);
  }
  return true;
#else
  // SDL_WaitEvent looks every 10 ms; a press answered within EVENT_LOOK_MS feels no different,
  // and every look wakes the device.
  for (;;) {
    SDL_PumpEvents();
    const int got = SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_ALLEVENTS);
    if (got != 0) return got > 0;
    SDL_Delay(EVENT_LOOK_MS);
  }
#endif
}

bool music_on_its_way() {
#ifdef __EMSCRIPTEN__
  // The page (web/shell.html) lowers the flag when its music package is in place or failed.
  return EM_ASM_INT({ return Module.musicOnItsWay ? 1 : 0; }, 0) != 0;  // (0: no argument)
#else
  return false;
#endif
}

SDL_Surface* display_format(SDL_Surface* surface) {
#ifdef __EMSCRIPTEN__
  return SDL_DisplayFormatAlpha(surface);
#else
  return SDL_DisplayFormat(surface);
#endif
}
