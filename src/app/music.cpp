// SPDX-License-Identifier: GPL-3.0-or-later
// Background music: the playlist played track after track.
#include "app/music.h"

#include <SDL/SDL.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "app/config.h"
#include "gfx/pictures.h"
#include "gfx/text.h"
#include "log/log.h"
#include "platform/abilities.h"
#include "platform/callbacks.h"
#include "platform/platform.h"
#include "platform/report.h"
#include "platform/volume.h"

namespace {

// How long the quit waits for a track the music thread is loading. A load can take for ever (a
// playlist entry that is a FIFO, a stalled network mount); past this the load is abandoned.
constexpr auto LOAD_PATIENCE = std::chrono::milliseconds(500);

}  // namespace

// SDL_mixer calls the hook on its audio thread with its own lock held, where loading or
// starting music can deadlock. So the hook only counts the finished track and wakes the music
// thread, which does the track change with no mixer lock held. The mutex guards the flags
// only; nothing holds it while calling SDL_mixer. Where there are no threads (the web page) the
// browser calls the hook while the game sleeps in a wait, and game code run then would write
// over the sleeping wait's stack, so the hook only counts the end and the page's wait changes
// the track (serve_finished_tracks, the wait's chore: platform/event_wait.h).
// The music thread owns a share of the record: a thread the quit gave up on keeps it, and the
// next start_music makes a new one.
struct TrackChanges {
  std::mutex mutex;
  std::condition_variable wanted;  // the music thread waits here for work
  std::condition_variable moved;   // stop_music waits here for the thread to end or load
  int finished_tracks = 0;         // track ends the music thread has not served yet
  bool stopping = false;           // stop_music asks the music thread to end
  bool loading = false;  // the thread is in a load, which touches nothing but its own track
  bool ended = false;    // the thread is done with everything but this record
};

Music::Music() : changes(std::make_shared<TrackChanges>()) {}

// A music thread still running here was left to finish a load on its own (stop_music).
Music::~Music() {
  if (thread.joinable()) thread.detach();
}

namespace {

// The playlist entry after the one playing, the first again after the last.
int following_track(const Music& music) {
  return music.track_index < music.track_count - 1 ? music.track_index + 1 : 0;
}

// Loads a track; one that cannot be opened is reported on standard error as well.
Mix_Music* open_music(const std::string& file) {
  Mix_Music* music = Mix_LoadMUS(file.c_str());
  if (!music) report_unopened(file);
  return music;
}

// Plays `loaded`, the track of playlist entry `next`, once through, in place of the finished
// one, whose handle is freed (the start-up's own handle, music.first, is kept until
// stop_music). A track that could not be loaded leaves nothing playing, so no more track ends
// come and the music stops for good.
void play_next(Music& music, int next, Mix_Music* loaded) {
  if (!loaded) report_unopened(music.playlist[next]);
  if (music.current) Mix_FreeMusic(music.current);
  music.track_index = next;
  music.current = loaded;
  log_line(music.playlist[next], " and music is ", static_cast<void*>(music.current), " ");
  Mix_PlayMusic(music.current, 1);
}

// The music thread: one track change for every track end, the next track loaded with nothing
// locked. A load that ends after stop_music gave up on it is thrown away untouched by the rest:
// from then on the thread touches nothing but its own share, as `music` may be gone.
void serve_track_changes(Music& music, const std::shared_ptr<TrackChanges>& own) {
  Mix_Music* unplayed = nullptr;  // a track loaded when the quit had come
  std::unique_lock<std::mutex> lock(own->mutex);
  for (;;) {
    own->wanted.wait(lock, [&] { return own->stopping || own->finished_tracks > 0; });
    if (own->stopping) break;
    --own->finished_tracks;
    const int next = following_track(music);
    const std::string file = music.playlist[next];
    own->loading = true;
    own->moved.notify_all();
    lock.unlock();
    Mix_Music* loaded = Mix_LoadMUS(file.c_str());
    lock.lock();
    own->loading = false;
    if (own->stopping) {
      unplayed = loaded;
      break;
    }
    lock.unlock();
    play_next(music, next, loaded);
    lock.lock();
  }
  own->ended = true;
  own->moved.notify_all();
  lock.unlock();
  if (unplayed) Mix_FreeMusic(unplayed);
}

void change_track(Music& music) {
  const int next = following_track(music);
  play_next(music, next, Mix_LoadMUS(music.playlist[next].c_str()));
}

// Ends the music thread: at once when it waits, after the track change it is making, or, when
// it is still loading a track past LOAD_PATIENCE, by leaving it to finish on its own.
void end_music_thread(Music& music) {
  if (!music.thread.joinable()) return;
  const std::shared_ptr<TrackChanges> own = music.changes;
  std::unique_lock<std::mutex> lock(own->mutex);
  own->stopping = true;
  own->wanted.notify_one();
  own->moved.wait_for(lock, LOAD_PATIENCE, [&] { return own->ended; });
  own->moved.wait(lock, [&] { return own->ended || own->loading; });
  const bool ended = own->ended;
  lock.unlock();
  if (ended)
    music.thread.join();
  else
    music.thread.detach();
  music.changes = std::make_shared<TrackChanges>();
}

// Loads and plays the first track; the rest of start_music.
void play_first(Music& music) {
  music.first = open_music(music.playlist[0]);
  if (!music.first) {
    log_line("No music loaded! ", SDL_GetError());
    music.ok = false;
    return;
  }
  log_line(music.playlist[music.track_index], " and music is ", static_cast<void*>(music.first),
           " ", SDL_GetError());
  Mix_VolumeMusic(music_volume);
  log_line("Volume changed to ", music_volume);
  // The hook goes in before the first track starts: a track shorter than what follows its
  // start would otherwise end unseen, and the playlist would stop there.
  if (has_threads() && !music.thread.joinable()) {
    const std::shared_ptr<TrackChanges> own = music.changes;
    Music* playing = &music;
    music.thread =
        start_thread("velvet-music", [playing, own] { serve_track_changes(*playing, own); });
  }
  Mix_HookMusicFinished(HookMusik);
  if (Mix_PlayMusic(music.first, 1) == -1) log_line("Error playing music: ", SDL_GetError());
  log_line("Music started playing");
  log_line("HookMusik assigned.");
}

}  // namespace

void start_music(Music& music, const Config& config) {
  music.playlist = config.playlist;
  music.track_count = config.track_count;
  // SDL_mixer's track-end hook and the page's wait chore are plain C callbacks with no user
  // data: they reach the running music here, until stop_music clears it.
  callback_targets.running_music = &music;
  if (!has_threads()) set_wait_chore(serve_finished_tracks);
  if (music_on_its_way()) {
    music.held_back = true;  // serve_finished_tracks starts it once the files are there
    return;
  }
  play_first(music);
}

void HookMusik() {
  TrackChanges& own =
      *callback_targets.running_music->changes;  // stop_music replaces it only once the hook is out
  if (!has_threads()) {
    ++own.finished_tracks;  // no threads, no lock: the page's wait serves it
    return;
  }
  {
    std::lock_guard<std::mutex> lock(own.mutex);
    ++own.finished_tracks;
  }
  own.wanted.notify_one();
}

void serve_finished_tracks() {
  if (has_threads() || !callback_targets.running_music) return;
  Music& music = *callback_targets.running_music;
  if (music.held_back && !music_on_its_way()) {
    music.held_back = false;
    play_first(music);
  }
  while (music.changes->finished_tracks > 0) {
    --music.changes->finished_tracks;
    change_track(music);
  }
}

void stop_music(Music& music) {
  // Unhooking takes the mixer's lock, so once it returns the hook is not running and never
  // runs again; only then may the music thread be stopped.
  Mix_HookMusicFinished(nullptr);
  end_music_thread(music);
  music.changes->finished_tracks = 0;
  music.held_back = false;
  if (music.current) Mix_FreeMusic(music.current);
  if (music.first) Mix_FreeMusic(music.first);
  music.current = music.first = nullptr;
  if (callback_targets.running_music == &music) callback_targets.running_music = nullptr;
}
