// SPDX-License-Identifier: GPL-3.0-or-later
// Plays seconds of the game's audio through SDL_mixer with no device, for
// tools/measure/sound_cost.sh, which counts the instructions this takes under qemu-arm in the
// handheld's own libraries: the music alone, or with the table's sounds over it.
//   mix_sounds TRACK SECONDS none|table|all
// none: the music alone; table: a busy table's second, again and again (a deal, a call's
// chips, a check, a fold, the board: one sound after another on the sounds' two channels);
// all: the three sound channels never silent at once (chips, a card, the pot won, each
// restarted as it ends), the most the game can ask.
// SDL_OpenAudio is wrapped (linked with -Wl,--wrap=SDL_OpenAudio): it opens no device, and
// the mixer's callback, kept, is called here for each buffer, as SDL's audio thread would.
// Prints the seconds mixed.
#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

namespace {

constexpr int RATE = 22050;
constexpr int BUFFER_SAMPLES = 2048;  // as the game opens the mixer (src/app/game.cpp)

void (*mixer_callback)(void*, Uint8*, int) = nullptr;
void* mixer_data = nullptr;

// When in each second of the busy table a sound starts, on which channel (as src/gfx/sounds.h).
struct Cue {
  double at;
  int channel;
  const char* file;
};
const Cue TABLE_SECOND[] = {
    {0.00, 0, "data/sound_deal.wav"},  {0.20, 1, "data/sound_chips.wav"},
    {0.45, 1, "data/sound_check.wav"}, {0.65, 0, "data/sound_fold.wav"},
    {0.85, 0, "data/sound_board.wav"},
};

}  // namespace

extern "C" int __wrap_SDL_OpenAudio(SDL_AudioSpec* desired, SDL_AudioSpec* obtained) {
  mixer_callback = desired->callback;
  mixer_data = desired->userdata;
  SDL_AudioSpec opened = *desired;
  opened.size = opened.samples * opened.channels * 2;
  if (obtained) *obtained = opened;
  return 0;
}

// Kept out of line: the buffers the mixer fills, one after another.
extern "C" __attribute__((noinline)) void mix_buffers(int buffers, const char* mode) {
  std::vector<Uint8> buffer(BUFFER_SAMPLES * 2 * 2);
  std::vector<Mix_Chunk*> table;
  for (const Cue& cue : TABLE_SECOND) table.push_back(Mix_LoadWAV(cue.file));
  Mix_Chunk* all[3] = {Mix_LoadWAV("data/sound_deal.wav"), Mix_LoadWAV("data/sound_chips.wav"),
                       Mix_LoadWAV("data/sound_won.wav")};
  for (Mix_Chunk* chunk : all) table.push_back(chunk);
  for (Mix_Chunk* chunk : table) {
    if (!chunk) {
      std::fprintf(stderr, "mix_sounds: a sound of data/ did not load: %s\n", SDL_GetError());
      std::exit(1);
    }
  }
  table.resize(std::size(TABLE_SECOND));
  Mix_Volume(-1, 50);
  long played = 0;  // samples mixed so far
  for (int b = 0; b < buffers; ++b) {
    const double from = static_cast<double>(played) / RATE;
    const double to = static_cast<double>(played + BUFFER_SAMPLES) / RATE;
    if (std::strcmp(mode, "table") == 0) {
      for (std::size_t i = 0; i < table.size(); ++i) {
        const double at = static_cast<long>(from) + TABLE_SECOND[i].at;
        if (at >= from && at < to) Mix_PlayChannel(TABLE_SECOND[i].channel, table[i], 0);
      }
    } else if (std::strcmp(mode, "all") == 0) {
      for (int channel = 0; channel < 3; ++channel)
        if (!Mix_Playing(channel)) Mix_PlayChannel(channel, all[channel], 0);
    }
    std::memset(buffer.data(), 0, buffer.size());
    mixer_callback(mixer_data, buffer.data(), static_cast<int>(buffer.size()));
    played += BUFFER_SAMPLES;
  }
}

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: mix_sounds TRACK SECONDS none|table|all\n");
    return 64;
  }
  if (Mix_OpenAudio(RATE, AUDIO_S16LSB, 2, BUFFER_SAMPLES) != 0 || !mixer_callback) {
    std::fprintf(stderr, "mix_sounds: no mixer: %s\n", SDL_GetError());
    return 1;
  }
  Mix_Music* music = Mix_LoadMUS(argv[1]);
  if (!music || Mix_PlayMusic(music, 1) != 0) {
    std::fprintf(stderr, "mix_sounds: can't play %s: %s\n", argv[1], SDL_GetError());
    return 1;
  }
  Mix_VolumeMusic(50);
  const int buffers = static_cast<int>(std::atof(argv[2]) * RATE / BUFFER_SAMPLES);
  mix_buffers(buffers, argv[3]);
  std::printf("%.3f\n", static_cast<double>(buffers) * BUFFER_SAMPLES / RATE);
  return 0;
}
