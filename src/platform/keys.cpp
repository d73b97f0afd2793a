// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard as the console's pad.
#include "platform/keys.h"

#include <cstddef>

#include "platform/abilities.h"
#include "platform/buttons.h"

namespace {

struct KeyButton {
  SDLKey key;
  int button;
};
// '=' is the main row's key that carries '+' on most keyboards; SDL names it by its own sign.
constexpr KeyButton KEY_BUTTONS[] = {
    {SDLK_UP, BUTTON_UP},
    {SDLK_LEFT, BUTTON_LEFT},
    {SDLK_DOWN, BUTTON_DOWN},
    {SDLK_RIGHT, BUTTON_RIGHT},
    {SDLK_TAB, BUTTON_SELECT},
    {SDLK_n, BUTTON_R},
    {SDLK_f, BUTTON_A},
    {SDLK_a, BUTTON_A},
    {SDLK_b, BUTTON_B},
    {SDLK_c, BUTTON_Y},
    {SDLK_y, BUTTON_Y},
    {SDLK_PLUS, BUTTON_VOLUME_UP},
    {SDLK_EQUALS, BUTTON_VOLUME_UP},
    {SDLK_KP_PLUS, BUTTON_VOLUME_UP},
    {SDLK_MINUS, BUTTON_VOLUME_DOWN},
    {SDLK_KP_MINUS, BUTTON_VOLUME_DOWN},
};

// START and going on: the desktop's, and the one of the web page and of a handheld port, whose
// START sends Enter (the page's START button, the port mapper's `start = enter`).
constexpr KeyButton DESKTOP_KEYS[] = {
    {SDLK_ESCAPE, BUTTON_START},
    {SDLK_RETURN, GO_ON},
    {SDLK_KP_ENTER, GO_ON},
    {SDLK_SPACE, GO_ON},
};
constexpr KeyButton PAGE_KEYS[] = {
    {SDLK_RETURN, BUTTON_START},
    {SDLK_KP_ENTER, BUTTON_START},
};

template <std::size_t N>
int look_up(const KeyButton (&table)[N], SDLKey key) {
  for (const KeyButton& entry : table)
    if (entry.key == key) return entry.button;
  return NO_BUTTON;
}

}  // namespace

int button_for_key(SDLKey key) {
  const int button = look_up(KEY_BUTTONS, key);
  if (button != NO_BUTTON) return button;
  return desktop_keys() ? look_up(DESKTOP_KEYS, key) : look_up(PAGE_KEYS, key);
}

bool is_modifier_key(SDLKey key) {
  return key >= SDLK_NUMLOCK && key <= SDLK_COMPOSE;
}
