// SPDX-License-Identifier: GPL-3.0-or-later
// The table's sound effects: loaded once, played on their own channels over the music.
#include "gfx/sounds.h"

#include "platform/callbacks.h"
#include "platform/platform.h"
#include "platform/report.h"
#include "platform/seams.h"
#include "platform/volume.h"

const char* const SOUND_FILES[SOUND_COUNT] = {
    "data/sound_deal.wav", "data/sound_board.wav", "data/sound_chips.wav", "data/sound_check.wav",
    "data/sound_fold.wav", "data/sound_won.wav",   "data/sound_lost.wav",
};

namespace {

int channel_of(Sound sound) {
  switch (sound) {
    case Sound::Chips:
    case Sound::Check:
      return CHIPS_CHANNEL;
    case Sound::Won:
    case Sound::Lost:
      return RESULT_CHANNEL;
    default:
      return CARDS_CHANNEL;
  }
}

void load_sounds(Sounds& sounds) {
  // Set before the first load and whatever its outcome, so a file that fails is reported once and
  // not tried again at each play_sound; free_sounds clears it.
  sounds.tried = true;
  for (int i = 0; i < SOUND_COUNT; ++i) {
    sounds.chunks[i] = Mix_LoadWAV(SOUND_FILES[i]);
    if (!sounds.chunks[i]) report_unopened(SOUND_FILES[i]);
  }
}

}  // namespace

// The page's switch is unhooked only if it still points at this object, so velvet_set_sounds never
// writes to a destroyed one.
Sounds::~Sounds() {
  free_sounds(*this);
  if (callback_targets.switched_sounds == this) callback_targets.switched_sounds = nullptr;
}

void play_sound(Sounds& sounds, Sound sound) {
  if (!sounds.on) return;
  if (!sounds.tried) {
    // Returning here leaves `tried` false, so a later call tries again.
    if (sounds_on_their_way() || !mixer_open()) return;
    load_sounds(sounds);
  }
  Mix_Chunk* chunk = sounds.chunks[static_cast<int>(sound)];
  if (!chunk) return;
  const int channel = channel_of(sound);
  const ChannelCalls calls = seams ? seams->channel_calls : mixer_channel_calls();
  // Set before each play, so a changed music_volume is heard from the next sound on.
  calls.volume(channel, music_volume);
  calls.play(channel, chunk, 0);
}

void free_sounds(Sounds& sounds) {
  for (Mix_Chunk*& chunk : sounds.chunks) {
    if (chunk) Mix_FreeChunk(chunk);
    // Clearing the pointer through the reference lets the destructor run this again after an
    // explicit free.
    chunk = nullptr;
  }
  sounds.tried = false;
}

void let_page_switch_sounds(Sounds& sounds) {
  callback_targets.switched_sounds = &sounds;
}

extern "C" void velvet_set_sounds(int on) {
  if (callback_targets.switched_sounds) callback_targets.switched_sounds->on = on != 0;
}
