// SPDX-License-Identifier: GPL-3.0-or-later
// The device the game runs on, and what it can do.
#include "platform/device.h"

#include <SDL/SDL.h>

#include <cstdlib>

#include "platform/abilities.h"
#include "platform/screen.h"

namespace {

#ifdef VELVET_GP2X
constexpr bool HANDHELD_BUILD = true;
#else
constexpr bool HANDHELD_BUILD = false;
#endif
#ifdef __EMSCRIPTEN__
constexpr bool WEB_BUILD = true;
#else
constexpr bool WEB_BUILD = false;
#endif

constexpr Device BUILT_DEVICE{HANDHELD_BUILD, WEB_BUILD, false, false};

// The one record of the device; written by start_device (and by tests), read through device().
// Made at compile time, so that what no start-up writes (which device this is) is known to the
// optimiser too: the page's build leaves out the handheld's code.
Device the_device = BUILT_DEVICE;

}  // namespace

Device built_device() {
  return BUILT_DEVICE;
}

const char* const PORT_VARIABLE = "VELVET_PORT";

const Device& device() {
  return the_device;
}

bool is_handheld() {
  return HANDHELD_BUILD || the_device.handheld;
}

bool is_web_page() {
  return WEB_BUILD || the_device.web_page;
}

Device& test_device() {
  return the_device;
}

void start_device() {
  if (pad_is_a_joystick() && SDL_JoystickOpen(0)) {
    SDL_ShowCursor(SDL_DISABLE);
    the_device.joystick_present = true;
  }
  if (is_handheld() || the_device.joystick_present || !(is_web_page() || real_window())) return;
  the_device.keys_act_as_pad = true;
  the_device.joystick_present = true;
}

bool can_quit() {
  return !is_web_page();
}

bool desktop_keys() {
  return the_device.keys_act_as_pad && !is_web_page() && !is_handheld() && pad_is_a_joystick();
}

bool has_threads() {
  return !is_web_page();
}

bool pictures_keep_alpha() {
  return is_web_page();
}

bool screen_cuts_clips() {
  return is_web_page();
}

bool screen_pixels_cheap() {
  return !is_web_page();
}

bool pad_is_a_joystick() {
  return !std::getenv(PORT_VARIABLE);
}

bool processor_slow() {
  return is_handheld();
}
