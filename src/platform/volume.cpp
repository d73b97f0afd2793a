// SPDX-License-Identifier: GPL-3.0-or-later
// The music's volume, which the volume buttons move.
#include "platform/volume.h"

#include <SDL/SDL_mixer.h>

#include "platform/buttons.h"

namespace {

// A multiple of VOLUME_STEP, so the steps land exactly on 0 and on VOLUME_TOP: 50 + 7 * 10 = 120.
constexpr int START_VOLUME = 50;

}  // namespace

int music_volume = START_VOLUME;

void reset_volume() {
  // The mixer is not told: it keeps its volume until the next step.
  music_volume = START_VOLUME;
}

void volume_up() {
  if (music_volume >= VOLUME_TOP) return;
  music_volume += VOLUME_STEP;
  Mix_VolumeMusic(music_volume);
}

void volume_down() {
  if (music_volume <= 0) return;
  music_volume -= VOLUME_STEP;
  Mix_VolumeMusic(music_volume);
}

bool volume_button(int button) {
  if (button == BUTTON_VOLUME_UP)
    volume_up();
  else if (button == BUTTON_VOLUME_DOWN)
    volume_down();
  else
    return false;
  // True at either limit too, where the press moved nothing.
  return true;
}

bool mixer_open() {
#ifdef __EMSCRIPTEN__
  return true;
#else
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // SDL_mixer answers with how often the device is open, 0 for closed; the three values go unused.
  return Mix_QuerySpec(&frequency, &format, &channels) != 0;
#endif
}
