// Background music: the playlist played track after track (the volume: platform/volume.h).
#pragma once

#include <SDL/SDL_mixer.h>

#include <atomic>

// Written by start-up and the music thread. reset_music_state() restores
// the start values (it frees nothing: stop_music does that).
struct MusicState {
  bool music_ok = true;                // cleared when the first track cannot be loaded
  std::atomic<int> track_index{0};     // the track playing now; the music thread moves it on
  Mix_Music* first_music = nullptr;    // the track start-up loaded
  Mix_Music* current_music = nullptr;  // the track the hook started last
};
extern MusicState music;
void reset_music_state();

// The names the game uses, each one field of the record.
inline bool& music_ok = music.music_ok;
inline std::atomic<int>& track_index = music.track_index;
inline Mix_Music*& first_music = music.first_music;
inline Mix_Music*& current_music = music.current_music;

// Loads the first playlist entry, installs HookMusik and only then plays it. While the music files
// are still on their way (the web page, platform/platform.h) it does that later, from
// serve_finished_tracks, with the same log lines.
void start_music();
// Called by SDL_mixer when a track ends: moves on to the next track.
void HookMusik();

// Where there are no threads (the web page): starts the music held back by start_music once its
// files are there, and changes the track once for every end HookMusik counted since the last
// call. The page's waits call it (start_music makes it their chore), where the game is not
// asleep; does nothing elsewhere.
void serve_finished_tracks();
// Stops the track changes and frees current_music and first_music (the quit path, before
// Mix_CloseAudio). Never waits long: a next track still loading after half a second (a FIFO, a
// stalled mount) is left to the music thread, which throws it away whenever the load ends.
void stop_music();
