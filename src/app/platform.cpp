// The one place that knows the handheld from the desktop and the web page.
#include "app/platform.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "app/globals.h"

namespace {

#ifdef __EMSCRIPTEN__
constexpr bool WEB_BUILD = true;
// How long the page's wait lets the browser run between two looks at the event queue.
constexpr int WEB_POLL_MS = 10;
#else
constexpr bool WEB_BUILD = false;
#endif

}  // namespace

bool keys_act_as_pad = false;
bool web_page = WEB_BUILD;

void reset_platform() {
  keys_act_as_pad = false;
  web_page = WEB_BUILD;
}

void let_keys_play() {
  if (!web_page || joystick_present) return;
  keys_act_as_pad = true;
  joystick_present = true;
}

bool wait_for_event(SDL_Event& event) {
#ifdef __EMSCRIPTEN__
  while (!SDL_PollEvent(&event)) emscripten_sleep(WEB_POLL_MS);
  return true;
#else
  return SDL_WaitEvent(&event) != 0;
#endif
}
