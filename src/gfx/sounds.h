// SPDX-License-Identifier: GPL-3.0-or-later
// The table's sound effects (data/sound_*.wav, made by tools/art/make_sounds.py): short chunks
// mixed over the music on channels of their own, at the music's volume. The SDL view plays
// them at the hand's moments; the rules and the log know nothing of them.
#pragma once

#include <SDL/SDL_mixer.h>

#include <array>

enum class Sound { Deal, Board, Chips, Check, Fold, Won, Lost };
constexpr int SOUND_COUNT = 7;

// The channels (three of the mixer's eight), one per kind, so that a sound cuts short only the
// one of its own kind before it (a quick table's chips, a flop after the deal) and never the
// music or another kind.
constexpr int CARDS_CHANNEL = 0;   // deal, board, fold
constexpr int CHIPS_CHANNEL = 1;   // chips, check
constexpr int RESULT_CHANNEL = 2;  // won, lost

// The file of each sound, relative to the working directory, in the order of Sound.
extern const char* const SOUND_FILES[SOUND_COUNT];

// The sounds of one run: main owns them. Loaded at the first sound asked for (once the page has
// fetched them), freed by the shutdown before the audio closes. Cannot be copied.
struct Sounds {
  Sounds() = default;
  Sounds(const Sounds&) = delete;
  Sounds& operator=(const Sounds&) = delete;
  ~Sounds();

  bool on = true;      // "sounds off" in the configuration, or the page's switch
  bool tried = false;  // the files were loaded (each that could be)
  std::array<Mix_Chunk*, SOUND_COUNT> chunks{};
};

// Plays `sound` once on its channel at the music's volume (platform/volume.h). Nothing when the
// sounds are off, the audio device is not open (nothing is loaded then) or the page is still
// fetching them; a file that cannot be loaded is reported once on standard error, never in the
// log.
void play_sound(Sounds& sounds, Sound sound);
// Frees the loaded chunks (before Mix_CloseAudio); a later play_sound loads them again.
void free_sounds(Sounds& sounds);

// Lets velvet_set_sounds switch `sounds` (the running program's).
void let_page_switch_sounds(Sounds& sounds);
// For the page's switch: the sounds on (1) or off (0) from the next one on.
extern "C" void velvet_set_sounds(int on);
