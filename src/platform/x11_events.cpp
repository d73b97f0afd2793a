// SPDX-License-Identifier: GPL-3.0-or-later
// The X connection a desktop window's events arrive on.
#include "platform/x11_events.h"

#include <SDL/SDL.h>
// Only where SDL has its X11 driver and Xlib's headers are there to read the connection with (a
// cross build's sysroot may have SDL without them: it then waits as the handheld does).
#if defined(SDL_VIDEO_DRIVER_X11) && !defined(__EMSCRIPTEN__) && __has_include(<X11/Xlib.h>) && \
    __has_include(<X11/X.h>)
#define VELVET_X11_EVENTS 1
#include <SDL/SDL_syswm.h>
#endif

#ifdef VELVET_X11_EVENTS

namespace {

// The connection SDL reads the window's events from; null without an X window.
Display* event_display() {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWMInfo(&info) <= 0 || info.subsystem != SDL_SYSWM_X11) return nullptr;
  return info.info.x11.display;
}

}  // namespace

int x11_event_descriptor() {
  Display* display = event_display();
  return display ? ConnectionNumber(display) : -1;
}

bool x11_events_read_ahead() {
  Display* display = event_display();
  return display && QLength(display) > 0;  // a field of the connection: no call into Xlib
}

#else

int x11_event_descriptor() {
  return -1;
}

bool x11_events_read_ahead() {
  return false;
}

#endif
