// Background music: the playlist played track after track.
#include "app/music.h"

#include <SDL/SDL.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "app/config.h"
#include "gfx/draw.h"
#include "log/log.h"
#include "platform/abilities.h"
#include "platform/platform.h"
#include "platform/volume.h"

MusicState music;

void reset_music_state() {
  const MusicState start;  // the atomic track index makes the record one that cannot be copied
  music.music_ok = start.music_ok;
  music.track_index = start.track_index.load();
  music.first_music = start.first_music;
  music.current_music = start.current_music;
}

namespace {

// SDL_mixer calls the hook on its audio thread with its own lock held, where loading or
// starting music can deadlock. So the hook only counts the finished track and wakes the music
// thread, which does the track change with no mixer lock held. The mutex guards the two flags
// only; nothing holds it while calling SDL_mixer. Where there are no threads (the web page) the
// browser calls the hook while the game sleeps in a wait, and game code run then would write
// over the sleeping wait's stack, so the hook only counts the end and the page's wait changes
// the track (serve_finished_tracks, the wait's chore: platform/platform.h).
std::mutex change_mutex;
std::condition_variable change_wanted;
int finished_tracks = 0;  // track ends the music thread has not served yet
bool stopping = false;    // stop_music asks the music thread to end
std::thread music_thread;
bool music_held_back = false;  // start_music came before the music files (music_on_its_way)

// Loads a track; one that cannot be opened is reported on standard error as well.
Mix_Music* open_music(const std::string& file) {
  Mix_Music* music = Mix_LoadMUS(file.c_str());
  if (!music) report_unopened(file);
  return music;
}

// One track change: the next playlist entry, the first again after the last, is loaded and
// played once through. The finished track's handle is freed first (the start-up's own handle,
// first_music, is kept until stop_music). A track that cannot be loaded leaves nothing playing,
// so no more track ends come and the music stops for good.
void change_track() {
  if (current_music) Mix_FreeMusic(current_music);
  const int next = track_index < track_count - 1 ? track_index + 1 : 0;
  track_index = next;
  current_music = open_music(playlist[next]);
  log_line(playlist[next], " and music is ", static_cast<void*>(current_music), " ");
  Mix_PlayMusic(current_music, 1);
}

void serve_track_changes() {
  std::unique_lock<std::mutex> lock(change_mutex);
  for (;;) {
    change_wanted.wait(lock, [] { return stopping || finished_tracks > 0; });
    if (stopping) return;
    --finished_tracks;
    lock.unlock();
    change_track();
    lock.lock();
  }
}

}  // namespace

void start_music() {
  if (!has_threads()) set_wait_chore(serve_finished_tracks);
  if (music_on_its_way()) {
    music_held_back = true;  // serve_finished_tracks starts it once the files are there
    return;
  }
  first_music = open_music(playlist[0]);
  if (!first_music) {
    log_line("No music loaded! ", SDL_GetError());
    music_ok = false;
    return;
  }
  log_line(playlist[track_index], " and music is ", static_cast<void*>(first_music), " ",
           SDL_GetError());
  Mix_VolumeMusic(music_volume);
  log_line("Volume changed to ", music_volume);
  if (Mix_PlayMusic(first_music, 1) == -1) log_line("Error playing music: ", SDL_GetError());
  log_line("Music started playing");
  if (has_threads() && !music_thread.joinable()) music_thread = std::thread(serve_track_changes);
  Mix_HookMusicFinished(HookMusik);
  log_line("HookMusik assigned.");
}

void HookMusik() {
  if (!has_threads()) {
    ++finished_tracks;  // no threads, no lock: the page's wait serves it
    return;
  }
  {
    std::lock_guard<std::mutex> lock(change_mutex);
    ++finished_tracks;
  }
  change_wanted.notify_one();
}

void serve_finished_tracks() {
  if (has_threads()) return;
  if (music_held_back && !music_on_its_way()) {
    music_held_back = false;
    start_music();
  }
  while (finished_tracks > 0) {
    --finished_tracks;
    change_track();
  }
}

void stop_music() {
  // Unhooking takes the mixer's lock, so once it returns the hook is not running and never
  // runs again; only then may the music thread be stopped.
  Mix_HookMusicFinished(nullptr);
  if (music_thread.joinable()) {
    {
      std::lock_guard<std::mutex> lock(change_mutex);
      stopping = true;
    }
    change_wanted.notify_one();
    music_thread.join();
    stopping = false;
  }
  finished_tracks = 0;
  music_held_back = false;
  if (current_music) Mix_FreeMusic(current_music);
  if (first_music) Mix_FreeMusic(first_music);
  current_music = first_music = nullptr;
}
