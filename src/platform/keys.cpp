// The keyboard as the console's pad.
#include "platform/keys.h"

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
    {SDLK_RETURN, BUTTON_START},
    {SDLK_KP_ENTER, BUTTON_START},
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

}  // namespace

int button_for_key(SDLKey key) {
  for (const KeyButton& entry : KEY_BUTTONS)
    if (entry.key == key) return entry.button;
  return NO_BUTTON;
}
