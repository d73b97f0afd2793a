// SPDX-License-Identifier: GPL-3.0-or-later
// The playlist played track after track under the dummy audio driver, and the volume buttons.
#include "app/music.h"

#include <SDL/SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <future>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/config.h"
#include "platform/platform.h"
#include "platform/volume.h"
#include "support.h"

namespace {

// The log, captured safely while the music thread writes to it.
class SharedLog : public std::streambuf {
 public:
  // old_ is declared last, so the mutex and the text already exist when std::cout starts to write
  // here. The destructor must run while std::cout is still in use by nobody else's buffer, since
  // it puts old_ back.
  SharedLog() : old_(std::cout.rdbuf(this)) {}
  ~SharedLog() override { std::cout.rdbuf(old_); }

  // From now on, whoever writes a text that contains `part` is held up `ms` milliseconds.
  void stall_at(const std::string& part, int ms) {
    stall_part_ = part;
    stall_ms_ = ms;
  }

  std::vector<std::string> lines() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> result;
    // The copy is split while the lock is held. A last line still without its line feed is
    // returned as well.
    std::istringstream in(text_);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
  }
  // Waits (at most ten seconds) until `count` lines contain `part`; false when time ran out.
  bool wait_for(const std::string& part, int count) {
    std::unique_lock<std::mutex> lock(mutex_);
    // The condition is checked with the mutex held and the mutex is released while waiting, so the
    // music thread can append. Text logged before the call counts too, because the whole text is
    // searched each time.
    return changed_.wait_for(lock, std::chrono::seconds(10), [&] {
      int seen = 0;
      for (std::size_t at = text_.find(part); at != std::string::npos;
           at = text_.find(part, at + 1))
        ++seen;
      return seen >= count;
    });
  }

 protected:
  // No buffer area is ever set, so single characters arrive here one by one and longer pieces go
  // through xsputn. Nothing is held back that a waiting test could miss.
  int overflow(int c) override {
    if (c != traits_type::eof()) append(std::string(1, static_cast<char>(c)));
    return c;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    append(std::string(s, static_cast<std::size_t>(n)));
    return n;
  }

 private:
  void append(const std::string& part) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      text_ += part;
    }
    changed_.notify_all();
    if (!stall_part_.empty() && part.find(stall_part_) != std::string::npos)
      std::this_thread::sleep_for(std::chrono::milliseconds(stall_ms_));
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::string text_;
  std::streambuf* old_;
  std::string stall_part_;  // set before the music starts, read only then
  int stall_ms_ = 0;
};

// What each track change logged: the track's path, in playing order.
std::vector<std::string> tracks_played(const std::vector<std::string>& lines) {
  std::vector<std::string> tracks;
  for (const std::string& line : lines) {
    const std::size_t at = line.find(" and music is ");
    if (at != std::string::npos) tracks.push_back(line.substr(0, at));
  }
  return tracks;
}

class BackgroundMusic : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_everything();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 256), 0) << SDL_GetError();
    char pattern[] = "/tmp/velvet-music-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    stop_music(music_);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    for (const std::string& file : files_) std::remove(file.c_str());
    rmdir(folder_.c_str());
  }
  // Puts tracks of the given lengths into the configuration's playlist, as read_config would.
  void make_playlist(const std::vector<int>& lengths_ms) {
    for (std::size_t i = 0; i < lengths_ms.size(); ++i) {
      files_.push_back(folder_ + "/track" + std::to_string(i) + ".wav");
      write_wav(files_.back(), lengths_ms[i]);
      config_.playlist[i] = files_.back();
    }
    config_.track_count = static_cast<int>(lengths_ms.size());
    config_.playlist[config_.track_count].clear();
  }

  std::string folder_;
  std::vector<std::string> files_;
  Config config_;
  Music music_;
};

TEST_F(BackgroundMusic, ThreeTracksPlayInOrderAndStartOverAfterTheLast) {
  make_playlist({400, 150, 150});  // the first one outlasts the hook being installed
  SharedLog log;
  start_music(music_, config_);
  ASSERT_TRUE(log.wait_for(" and music is ", 5)) << "the playlist stopped moving on";
  stop_music(music_);

  const std::vector<std::string> played = tracks_played(log.lines());
  ASSERT_GE(played.size(), 5u);
  for (std::size_t i = 0; i < played.size(); ++i) EXPECT_EQ(played[i], files_[i % 3]) << i;
  EXPECT_EQ(music_.track_index.load(), static_cast<int>((played.size() - 1) % 3));
  for (const std::string& line : log.lines()) {
    if (line.find(" and music is ") != std::string::npos) {
      EXPECT_NE(line.find(" and music is 0x"), std::string::npos) << line;
    }
  }
}

// The first track ends while start-up is still logging that it plays (held up here far longer
// than the track lasts): its end must still move the playlist on.
TEST_F(BackgroundMusic, AFirstTrackThatEndsDuringStartUpStillChainsToTheNext) {
  make_playlist({20, 400});
  SharedLog log;
  log.stall_at("Music started playing", 300);
  start_music(music_, config_);
  ASSERT_TRUE(log.wait_for(" and music is ", 2)) << "the first track's end went unseen";
  EXPECT_EQ(tracks_played(log.lines())[1], files_[1]);
}

TEST_F(BackgroundMusic, ASingleTrackIsPlayedAgainEachTimeItEnds) {
  make_playlist({400});
  SharedLog log;
  start_music(music_, config_);
  ASSERT_TRUE(log.wait_for(" and music is ", 3));
  stop_music(music_);
  for (const std::string& track : tracks_played(log.lines())) EXPECT_EQ(track, files_[0]);
  EXPECT_EQ(music_.track_index.load(), 0);
}

// The browser calls the hook while the game sleeps in a wait: the hook only counts the end, and
// the page's wait changes the track once for every end counted.
TEST_F(BackgroundMusic, InTheWebPageTheWaitChangesTheTrackTheHookCounted) {
  test_device().web_page = true;
  make_playlist({5000, 5000, 5000});  // none of them ends during the test
  LogCapture log;
  start_music(music_, config_);
  HookMusik();
  EXPECT_EQ(music_.track_index.load(), 0) << "the hook itself must not change the track";
  serve_finished_tracks();
  EXPECT_EQ(music_.track_index.load(), 1);
  EXPECT_EQ(tracks_played(log.lines()).back(), files_[1]);
  HookMusik();
  HookMusik();
  serve_finished_tracks();
  EXPECT_EQ(music_.track_index.load(), 0);
  EXPECT_EQ(tracks_played(log.lines()).back(), files_[0]);
  serve_finished_tracks();
  EXPECT_EQ(music_.track_index.load(), 0) << "an end is served once";
}

TEST_F(BackgroundMusic, StartingLogsTheVolumeThePlayAndTheHook) {
  make_playlist({2000});
  music_volume = 70;
  SharedLog log;
  start_music(music_, config_);
  const std::vector<std::string> lines = log.lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].rfind(files_[0] + " and music is 0x", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1], "Volume changed to 70");
  EXPECT_EQ(lines[2], "Music started playing");
  EXPECT_EQ(lines[3], "HookMusik assigned.");
  EXPECT_TRUE(music_.ok);
  EXPECT_EQ(Mix_VolumeMusic(-1), 70);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
}

TEST_F(BackgroundMusic, StoppingHaltsTheMusicAndFreesEveryHandle) {
  make_playlist({400, 100});
  SharedLog log;
  start_music(music_, config_);
  ASSERT_TRUE(log.wait_for(" and music is ", 2));
  stop_music(music_);
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  EXPECT_EQ(music_.current, nullptr);
  EXPECT_EQ(music_.first, nullptr);
  stop_music(music_);  // a second stop is harmless
}

// The track after the first is a FIFO that nobody finishes writing: its load never ends, and
// the quit must not wait for it.
TEST_F(BackgroundMusic, StoppingGivesUpOnATrackThatNeverFinishesLoading) {
  make_playlist({20});
  const std::string fifo = folder_ + "/stuck.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  files_.push_back(fifo);
  config_.playlist[1] = fifo;
  config_.track_count = 2;
  config_.playlist[2].clear();
  SharedLog log;
  start_music(music_, config_);
  // The writer end opens only once the music thread has the FIFO open for its load; held open,
  // it keeps the load waiting for bytes that never come.
  int writer = -1;
  for (int tries = 0; tries < 1000 && writer < 0; ++tries) {
    writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer < 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_GE(writer, 0) << "the music thread never began to load the FIFO";

  auto stopped = std::async(std::launch::async, [this] { stop_music(music_); });
  const bool returned = stopped.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
  // The load ends now, on its own, and is thrown away. Bytes that are no track end it (SDL_mixer
  // loses the file's handle on an empty one).
  const std::string no_track(64, 'x');
  EXPECT_EQ(write(writer, no_track.data(), no_track.size()), 64);
  close(writer);
  stopped.wait();
  EXPECT_TRUE(returned) << "stop_music waited for the load";
  EXPECT_EQ(music_.current, nullptr);
  for (const std::string& track : tracks_played(log.lines())) EXPECT_NE(track, fifo);
}

TEST_F(BackgroundMusic, AnEmptyPlaylistLeavesTheGameSilent) {
  SharedLog log;
  start_music(music_, config_);
  const std::vector<std::string> lines = log.lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("No music loaded! ", 0), 0u) << lines[0];
  EXPECT_FALSE(music_.ok);
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

struct VolumeCase {
  const char* name;
  // The function under test is held as a pointer, so one test body serves both buttons.
  void (*press)();
  std::vector<int> volumes;  // after each press, starting from 50
};

// Failure messages name the case.
void PrintTo(const VolumeCase& c, std::ostream* out) {
  *out << c.name;
}

// The last two values of each list are equal: one press reaches the limit and the next must leave
// it there.
const VolumeCase VOLUME_CASES[] = {
    {"UpStopsAt120", volume_up, {60, 70, 80, 90, 100, 110, 120, 120}},
    {"DownStopsAt0", volume_down, {40, 30, 20, 10, 0, 0}},
};

class Volume : public ::testing::TestWithParam<VolumeCase> {
 protected:
  void SetUp() override { reset_everything(); }
};

TEST_P(Volume, MovesInStepsOfTenAndTellsTheMixer) {
  // The mixer is put at 50, the value from which the expected lists count.
  Mix_VolumeMusic(50);
  std::vector<int> volumes, mixer;
  for (std::size_t i = 0; i < GetParam().volumes.size(); ++i) {
    GetParam().press();
    volumes.push_back(music_volume);
    // The mixer is read back after every press, so a volume changed only in music_volume would
    // show. Its own maximum is 128, which means 120 is stored unclipped.
    mixer.push_back(Mix_VolumeMusic(-1));
  }
  EXPECT_EQ(volumes, GetParam().volumes);
  EXPECT_EQ(mixer, GetParam().volumes);
}

INSTANTIATE_TEST_SUITE_P(Buttons, Volume, ::testing::ValuesIn(VOLUME_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
