// The one place that knows the handheld from the desktop and the web page.
#include "platform/platform.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#endif

#include <signal.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <SDL/SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/abilities.h"
#include "platform/x11_events.h"

namespace {

bool real_window();

#ifdef VELVET_GP2X
constexpr bool HANDHELD_BUILD = true;
#else
constexpr bool HANDHELD_BUILD = false;
#endif

#ifdef __EMSCRIPTEN__
constexpr bool WEB_BUILD = true;
// How long the page's wait lets the browser run between two looks at the event queue.
constexpr int WEB_POLL_MS = 10;
// The longest the page's rest sleeps before the game looks for a quit.
constexpr Uint32 WEB_REST_MS = 50;
#else
constexpr bool WEB_BUILD = false;
// How long a wait sleeps between two looks at the event queue where SDL reads the input only
// when it looks: the handheld's buttons, a real joystick, a display other than X.
constexpr int EVENT_LOOK_MS = 40;
// Where it can block on the events' source instead (the X connection), or there is none (the
// dummy driver without a joystick: only a signal brings a quit), it still looks this often, for
// events another thread put on the queue (the game has none; tools and tests may).
constexpr int CALM_LOOK_MS = 500;
// How soon a wait looks again when Xlib holds events it read ahead of SDL.
constexpr int READ_AHEAD_LOOK_MS = 5;

bool real_joystick() {
  return joystick_present && !keys_act_as_pad;
}

// The descriptor the window's events arrive on (the X connection), or -1 where a wait cannot
// block on it: no X window (the handheld, the dummy driver), or a real joystick, whose presses
// SDL reads only when it looks at the queue.
int event_source() {
  if (handheld || real_joystick()) return -1;
  return x11_event_descriptor();
}

// How long a wait may rest on `source` (event_source()) before it looks at the queue again.
int look_interval(int source) {
  const bool nothing_to_read = !handheld && !real_joystick() && !real_window();
  return source >= 0 || nothing_to_read ? CALM_LOOK_MS : EVENT_LOOK_MS;
}

// Sleeps up to ms milliseconds; sooner when `source` (unless -1) has something to read or a
// signal arrives (SDL has turned SIGINT and SIGTERM into a quit by then).
void rest_on(int source, int ms) {
  pollfd watch = {source, POLLIN, 0};
  poll(&watch, source >= 0 ? 1 : 0, ms);
}
#endif

const char* const WINDOW_TITLE = "Velvet Limit";

void (*wait_chore)() = nullptr;

// Raised by the quit signals; SDL's own handlers, called after, still post their SDL_QUIT.
volatile sig_atomic_t quit_signal_came = 0;
void (*sdl_quit_handlers[2])(int) = {nullptr, nullptr};
constexpr int QUIT_SIGNALS[2] = {SIGINT, SIGTERM};

void note_quit_signal(int number) {
  quit_signal_came = 1;
  for (int i = 0; i < 2; ++i)
    if (QUIT_SIGNALS[i] == number && sdl_quit_handlers[i]) sdl_quit_handlers[i](number);
}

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
  window_left = window_top = 0;
}

// `window` becomes the video surface; the game's 320x240 screen, a surface of its format, is
// scaled into it by `factor` at (left, top).
bool scale_into_window(SDL_Surface* video_surface, int factor, int left, int top) {
  window = video_surface;
  if (!window) return false;
  window_scale = factor;
  window_left = left;
  window_top = top;
  const SDL_PixelFormat* format = window->format;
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

bool handheld = HANDHELD_BUILD;
bool web_page = WEB_BUILD;
SDL_Surface* screen = nullptr;
bool joystick_present = false;
bool keys_act_as_pad = false;
SDL_Surface* window = nullptr;
int window_scale = 1;
int window_left = 0;
int window_top = 0;
const char* const PORT_VARIABLE = "VELVET_PORT";

void reset_platform() {
  handheld = HANDHELD_BUILD;
  web_page = WEB_BUILD;
  joystick_present = false;
  keys_act_as_pad = false;
}

bool can_quit() {
  return !web_page;
}

bool desktop_keys() {
  return keys_act_as_pad && !web_page && !handheld;
}

bool has_threads() {
  return !web_page;
}

bool pictures_keep_alpha() {
  return web_page;
}

bool screen_cuts_clips() {
  return web_page;
}

bool screen_pixels_cheap() {
  return !web_page;
}

bool pad_is_a_joystick() {
  return !std::getenv(PORT_VARIABLE);
}

bool processor_slow() {
  return handheld;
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
  if (!handheld) SDL_WM_SetCaption(WINDOW_TITLE, WINDOW_TITLE);
  // The page scales its canvas itself.
  if (!handheld && !web_page && real_window()) {
    // Asked before the first video mode, SDL answers with the desktop's size.
    const SDL_VideoInfo* desktop = SDL_GetVideoInfo();
    if (desktop && std::getenv(PORT_VARIABLE))
      return open_whole_screen(desktop->current_w, desktop->current_h);
    const int factor = desktop ? scale_to_fit(desktop->current_w, desktop->current_h) : 1;
    if (factor > 1) return open_scaled_screen(factor);
  }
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

std::function<void()> before_flip;

void flip_screen() {
  if (before_flip) before_flip();
  if (!screen) return;
  if (!window) {
    SDL_Flip(screen);
    return;
  }
  scale_into(screen, window, window_scale, window_left, window_top);
  SDL_Flip(window);
}

bool game_pixel_of(int event_x, int event_y, int& x, int& y) {
  event_x -= window_left;
  event_y -= window_top;
  if (event_x < 0 || event_y < 0) return false;
  const int game_x = event_x / window_scale, game_y = event_y / window_scale;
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

void let_keys_play() {
  if (handheld || joystick_present || !(web_page || real_window())) return;
  keys_act_as_pad = true;
  joystick_present = true;
}

void catch_quit_signals() {
  for (int i = 0; i < 2; ++i) {
    struct sigaction action {};
    if (sigaction(QUIT_SIGNALS[i], nullptr, &action) != 0) continue;
    if (action.sa_flags & SA_SIGINFO) continue;
    if (action.sa_handler == SIG_DFL || action.sa_handler == SIG_IGN) continue;
    if (action.sa_handler != note_quit_signal) sdl_quit_handlers[i] = action.sa_handler;
    action.sa_handler = note_quit_signal;
    action.sa_flags &= ~SA_RESTART;
    sigaction(QUIT_SIGNALS[i], &action, nullptr);
  }
}

void drop_typed_ahead() {
#ifndef __EMSCRIPTEN__
  if (isatty(STDIN_FILENO)) tcflush(STDIN_FILENO, TCIFLUSH);
#endif
}

bool typed_at_a_terminal() {
#ifdef __EMSCRIPTEN__
  return false;
#else
  return isatty(STDIN_FILENO) != 0;
#endif
}

std::thread start_thread(const char* name, std::function<void()> run) {
  // The new thread takes the mask of the one that starts it: blocked here for that moment.
  sigset_t quit_signals, before;
  sigemptyset(&quit_signals);
  for (int number : QUIT_SIGNALS) sigaddset(&quit_signals, number);
  pthread_sigmask(SIG_BLOCK, &quit_signals, &before);
  std::thread started([name, run = std::move(run)] {
#if defined(__linux__) && defined(PR_SET_NAME)
    prctl(PR_SET_NAME, name, 0, 0, 0);
#else
    (void)name;
#endif
    run();
  });
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return started;
}

bool quit_signalled() {
  return quit_signal_came != 0;
}

bool wait_for_event(SDL_Event& event) {
#ifdef __EMSCRIPTEN__
  while (!SDL_PollEvent(&event)) {
    if (wait_chore) wait_chore();
    emscripten_sleep(WEB_POLL_MS);
  }
  return true;
#else
  // SDL_WaitEvent looks every 10 ms, and every look wakes the device. On the desktop the wait
  // sleeps until the X connection has news (SDL's pump has read all it had, so nothing waits
  // unseen); where SDL reads the buttons only when it looks, it looks every EVENT_LOOK_MS,
  // which a press does not feel.
  const int source = event_source();
  for (;;) {
    if (quit_signalled()) {
      event = SDL_Event{};
      event.type = SDL_QUIT;
      return true;
    }
    SDL_PumpEvents();
    const int got = SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_ALLEVENTS);
    if (got != 0) return got > 0;
    // Events Xlib read ahead would not wake the rest: a short one lets SDL take them.
    const bool read_ahead = source >= 0 && x11_events_read_ahead();
    rest_on(source, read_ahead ? READ_AHEAD_LOOK_MS : look_interval(source));
  }
#endif
}

void set_wait_chore(void (*chore)()) {
  wait_chore = chore;
}

void rest(Uint32 ms) {
#ifdef __EMSCRIPTEN__
  SDL_Delay(ms < WEB_REST_MS ? ms : WEB_REST_MS);
#else
  rest_on(event_source(), static_cast<int>(ms));
#endif
}

bool music_on_its_way() {
#ifdef __EMSCRIPTEN__
  // The page (web/shell.html) lowers the flag when its music package is in place or failed.
  // (Quoted: the page's script is compiled apart from the game's, which Closure renames.)
  return EM_ASM_INT({ return Module['musicOnItsWay'] ? 1 : 0; }, 0) != 0;  // (0: no argument)
#else
  return false;
#endif
}

bool sounds_on_their_way() {
#ifdef __EMSCRIPTEN__
  // The page (web/post.js) lowers the flag when the sound files are in place or failed.
  return EM_ASM_INT({ return Module['soundsOnTheirWay'] ? 1 : 0; }, 0) != 0;  // (0: no argument)
#else
  return false;
#endif
}

bool mixer_open() {
#ifdef __EMSCRIPTEN__
  return true;
#else
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  return Mix_QuerySpec(&frequency, &format, &channels) != 0;
#endif
}

void wait_for_pictures() {
#ifdef __EMSCRIPTEN__
  // The page (web/shell.html) lowers the flag when its pictures package is in place or failed.
  while (EM_ASM_INT({ return Module['picturesOnTheirWay'] ? 1 : 0; }, 0) != 0) rest(WEB_REST_MS);
#endif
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
