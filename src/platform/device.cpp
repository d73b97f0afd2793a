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

}  // namespace

Device built_device() {
  Device built;
  built.handheld = HANDHELD_BUILD;
  built.web_page = WEB_BUILD;
  return built;
}

namespace {

// The one record of the device; written by start_device (and by tests), read through device().
Device the_device = built_device();

}  // namespace

const char* const PORT_VARIABLE = "VELVET_PORT";

const Device& device() {
  return the_device;
}

Device& test_device() {
  return the_device;
}

void start_device() {
  if (pad_is_a_joystick() && SDL_JoystickOpen(0)) {
    SDL_ShowCursor(SDL_DISABLE);
    the_device.joystick_present = true;
  }
  const Device& now = the_device;
  if (now.handheld || now.joystick_present || !(now.web_page || real_window())) return;
  the_device.keys_act_as_pad = true;
  the_device.joystick_present = true;
}

bool can_quit() {
  return !the_device.web_page;
}

bool desktop_keys() {
  return the_device.keys_act_as_pad && !the_device.web_page && !the_device.handheld &&
         pad_is_a_joystick();
}

bool has_threads() {
  return !the_device.web_page;
}

bool pictures_keep_alpha() {
  return the_device.web_page;
}

bool screen_cuts_clips() {
  return the_device.web_page;
}

bool screen_pixels_cheap() {
  return !the_device.web_page;
}

bool pad_is_a_joystick() {
  return !std::getenv(PORT_VARIABLE);
}

bool processor_slow() {
  return the_device.handheld;
}
