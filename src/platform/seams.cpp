// SPDX-License-Identifier: GPL-3.0-or-later
// The test seams' one record, and SDL_mixer's channel calls that it holds in the game.
#include "platform/seams.h"

namespace {

int mixer_volume(int channel, int volume) {
  return Mix_Volume(channel, volume);
}

int mixer_play(int channel, Mix_Chunk* chunk, int loops) {
  return Mix_PlayChannel(channel, chunk, loops);
}

}  // namespace

ChannelCalls mixer_channel_calls() {
  return {mixer_volume, mixer_play};
}

TestSeams* seams = nullptr;
