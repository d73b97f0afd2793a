// SPDX-License-Identifier: GPL-3.0-or-later
// The wait for events and the rest between them.
#include "platform/event_wait.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <poll.h>
#endif

#include "platform/callbacks.h"
#include "platform/device.h"
#include "platform/screen.h"
#include "platform/signals.h"
#include "platform/x11_events.h"

namespace {

#ifdef __EMSCRIPTEN__
// How long the page's wait lets the browser run between two looks at the event queue.
constexpr int WEB_POLL_MS = 10;
// The longest the page's rest sleeps before the game looks for a quit.
constexpr Uint32 WEB_REST_MS = 50;
#else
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
  return device().joystick_present && !device().keys_act_as_pad;
}

// The descriptor the window's events arrive on (the X connection), or -1 where a wait cannot
// block on it: no X window (the handheld, the dummy driver), or a real joystick, whose presses
// SDL reads only when it looks at the queue.
int event_source() {
  if (is_handheld() || real_joystick()) return -1;
  return x11_event_descriptor();
}

// How long a wait may rest on `source` (event_source()) before it looks at the queue again.
int look_interval(int source) {
  const bool nothing_to_read = !is_handheld() && !real_joystick() && !real_window();
  return source >= 0 || nothing_to_read ? CALM_LOOK_MS : EVENT_LOOK_MS;
}

// Sleeps up to ms milliseconds; sooner when `source` (unless -1) has something to read or a
// signal arrives (SDL has turned SIGINT and SIGTERM into a quit by then).
void rest_on(int source, int ms) {
  pollfd watch = {source, POLLIN, 0};
  poll(&watch, source >= 0 ? 1 : 0, ms);
}
#endif

}  // namespace

bool wait_for_event(SDL_Event& event) {
#ifdef __EMSCRIPTEN__
  while (!SDL_PollEvent(&event)) {
    if (callback_targets.wait_chore) callback_targets.wait_chore();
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
  callback_targets.wait_chore = chore;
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

void wait_for_pictures() {
#ifdef __EMSCRIPTEN__
  // The page (web/shell.html) lowers the flag when its pictures package is in place or failed.
  while (EM_ASM_INT({ return Module['picturesOnTheirWay'] ? 1 : 0; }, 0) != 0) rest(WEB_REST_MS);
#endif
}
