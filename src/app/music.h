// SPDX-License-Identifier: GPL-3.0-or-later
// Background music: the playlist played track after track (the volume: platform/volume.h).
#pragma once

#include <SDL/SDL_mixer.h>

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <thread>

struct Config;
struct TrackChanges;  // the track ends the hook counted, shared with the music thread

// The music of one run of the program: main owns it, start-up starts it, the shutdown step
// stops it. Written by start-up, the music thread and the page's wait; it cannot be copied.
struct Music {
  Music();
  Music(const Music&) = delete;
  Music& operator=(const Music&) = delete;
  ~Music();

  std::array<std::string, 20> playlist{};  // the configuration's, closed by an empty entry
  int track_count = 0;
  bool ok = true;                         // cleared when the first track cannot be loaded
  std::atomic<int> track_index{0};        // the track playing now; the music thread moves it on
  Mix_Music* first = nullptr;             // the track start-up loaded
  Mix_Music* current = nullptr;           // the track the hook started last
  std::shared_ptr<TrackChanges> changes;  // a new one for each music thread
  std::thread thread;                     // the music thread, while one runs
  bool held_back = false;  // start_music came before the music files (music_on_its_way)
};

// Takes the configuration's playlist, loads its first entry, installs HookMusik and only then
// plays it. While the music files are still on their way (the web page, platform/event_wait.h) it
// does that later, from serve_finished_tracks, with the same log lines. `music` is the running
// music from here until stop_music.
void start_music(Music& music, const Config& config);
// Called by SDL_mixer when a track ends: moves the running music on to the next track.
void HookMusik();

// Where there are no threads (the web page): starts the music held back by start_music once its
// files are there, and changes the track once for every end HookMusik counted since the last
// call. The page's waits call it (start_music makes it their chore), where the game is not
// asleep; does nothing elsewhere.
void serve_finished_tracks();
// Stops the track changes and frees the current and the first track (the quit path, before
// Mix_CloseAudio); `music` is no longer the running music. Never waits long: a next track still
// loading after half a second (a FIFO, a stalled mount) is left to the music thread, which
// throws it away whenever the load ends.
void stop_music(Music& music);
