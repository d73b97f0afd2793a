// Background music: the playlist played track after track, and the volume buttons.
#pragma once

#include <SDL/SDL_mixer.h>

#include <atomic>

extern bool music_ok;                 // cleared when the first track cannot be loaded
extern int music_volume;              // 0..120 in steps of 10
extern std::atomic<int> track_index;  // the track playing now; the music thread moves it on
extern Mix_Music* first_music;        // the track start-up loaded
extern Mix_Music* current_music;      // the track the hook started last

// Loads and plays the first playlist entry and installs HookMusik.
void start_music();
// Called by SDL_mixer when a track ends: moves on to the next track.
void HookMusik();

// In the web page: changes the track once for every end HookMusik counted since the last call.
// Called by the page's waits, where the game is not asleep; does nothing elsewhere.
void serve_finished_tracks();
void volume_up();
void volume_down();
// Stops the track changes and frees current_music and first_music (the quit path, before
// Mix_CloseAudio).
void stop_music();
