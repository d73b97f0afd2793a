// The playlist played track after track under the dummy audio driver, and the volume buttons.
#include "app/music.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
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
    // Notifying after the inner block has released the mutex lets the woken test take it at once.
    changed_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::string text_;
  std::streambuf* old_;
};

// A short 16-bit stereo WAV at 22050 Hz: a quiet square wave of `ms` milliseconds.
void write_wav(const std::string& path, int ms) {
  // Integer division drops a partial frame: 400 ms give 8820 frames, 150 ms give 3307. A frame is
  // two channels of two bytes, so 8820 frames take 35280 bytes.
  const std::uint32_t frames = 22050u * static_cast<std::uint32_t>(ms) / 1000u;
  const std::uint32_t data_bytes = frames * 4;
  std::ofstream out(path, std::ios::binary);
  // The bytes are written lowest first by shifting, as WAV requires, whatever the byte order of
  // the machine.
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>(v >> (8 * i) & 0xff));
  };
  auto u16 = [&](std::uint16_t v) {
    out.put(static_cast<char>(v & 0xff));
    out.put(static_cast<char>(v >> 8));
  };
  out << "RIFF";
  // The RIFF size leaves out its own first 8 bytes: the header is 44 bytes long, so 36 remain in
  // front of the samples.
  u32(36 + data_bytes);
  out << "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(2);
  u32(22050);
  u32(22050 * 4);
  u16(4);
  u16(16);
  out << "data";
  u32(data_bytes);
  for (std::uint32_t i = 0; i < frames; ++i) {
    // As signed 16-bit values these are 1024 and -1024. The sign changes every 50 frames, which
    // makes a wave of 100 frames, about 220 Hz.
    const std::uint16_t sample = (i / 50) % 2 ? 0x0400 : 0xfc00;
    u16(sample);
    u16(sample);
  }
}

// What each track change logged: the track's path, in playing order.
std::vector<std::string> tracks_played(const std::vector<std::string>& lines) {
  std::vector<std::string> tracks;
  for (const std::string& line : lines) {
    const std::size_t at = line.find(" and music is ");
    if (at != std::string::npos) tracks.push_back(line.substr(0, at));
  }
  return tracks;
}

class Music : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_everything();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    // Rate, format and channel count match what write_wav produces.
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 256), 0) << SDL_GetError();
    char pattern[] = "/tmp/velvet-music-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    // The music is stopped and its handles freed while the mixer is still open. Only then are the
    // audio device closed and the track files deleted.
    stop_music();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    for (const std::string& file : files_) std::remove(file.c_str());
    rmdir(folder_.c_str());
    reset_config();
  }
  // Puts tracks of the given lengths into the playlist, as read_config would.
  void make_playlist(const std::vector<int>& lengths_ms) {
    for (std::size_t i = 0; i < lengths_ms.size(); ++i) {
      files_.push_back(folder_ + "/track" + std::to_string(i) + ".wav");
      write_wav(files_.back(), lengths_ms[i]);
      playlist[i] = files_.back();
    }
    track_count = static_cast<int>(lengths_ms.size());
    // The empty entry after the last track closes the list, as read_config leaves it. The playlist
    // must have room for one more entry than there are tracks.
    playlist[track_count].clear();
  }

  std::string folder_;
  std::vector<std::string> files_;
};

TEST_F(Music, ThreeTracksPlayInOrderAndStartOverAfterTheLast) {
  make_playlist({400, 150, 150});  // the first one outlasts the hook being installed
  SharedLog log;
  start_music();
  // The first of the five lines comes from start_music itself, so four track ends must have been
  // handled by then.
  ASSERT_TRUE(log.wait_for(" and music is ", 5)) << "the playlist stopped moving on";
  stop_music();

  const std::vector<std::string> played = tracks_played(log.lines());
  ASSERT_GE(played.size(), 5u);
  for (std::size_t i = 0; i < played.size(); ++i) EXPECT_EQ(played[i], files_[i % 3]) << i;
  // Stopping first keeps the index from moving while it is compared. With five tracks logged it
  // must be (5 - 1) % 3 = 1, the second track.
  EXPECT_EQ(track_index.load(), static_cast<int>((played.size() - 1) % 3));
  for (const std::string& line : log.lines()) {
    if (line.find(" and music is ") != std::string::npos) {
      EXPECT_NE(line.find(" and music is 0x"), std::string::npos) << line;
    }
  }
}

TEST_F(Music, ASingleTrackIsPlayedAgainEachTimeItEnds) {
  make_playlist({400});
  SharedLog log;
  start_music();
  ASSERT_TRUE(log.wait_for(" and music is ", 3));
  stop_music();
  for (const std::string& track : tracks_played(log.lines())) EXPECT_EQ(track, files_[0]);
  EXPECT_EQ(track_index.load(), 0);
}

// The browser calls the hook while the game sleeps in a wait: the hook only counts the end, and
// the page's wait changes the track once for every end counted.
TEST_F(Music, InTheWebPageTheWaitChangesTheTrackTheHookCounted) {
  web_page = true;
  make_playlist({5000, 5000, 5000});  // none of them ends during the test
  LogCapture log;
  start_music();
  // The hook is called directly, standing for one finished track, so the test does not depend on
  // playing time.
  HookMusik();
  EXPECT_EQ(track_index.load(), 0) << "the hook itself must not change the track";
  serve_finished_tracks();
  EXPECT_EQ(track_index.load(), 1);
  EXPECT_EQ(tracks_played(log.lines()).back(), files_[1]);
  // Two ends before one wait must both be served: the index goes from 1 to 2 and then wraps to 0.
  HookMusik();
  HookMusik();
  serve_finished_tracks();
  EXPECT_EQ(track_index.load(), 0);
  EXPECT_EQ(tracks_played(log.lines()).back(), files_[0]);
  serve_finished_tracks();
  EXPECT_EQ(track_index.load(), 0) << "an end is served once";
}

TEST_F(Music, StartingLogsTheVolumeThePlayAndTheHook) {
  // Two seconds is long enough that no track change should add a fifth line before the log is
  // read.
  make_playlist({2000});
  music_volume = 70;
  SharedLog log;
  start_music();
  const std::vector<std::string> lines = log.lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].rfind(files_[0] + " and music is 0x", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1], "Volume changed to 70");
  EXPECT_EQ(lines[2], "Music started playing");
  EXPECT_EQ(lines[3], "HookMusik assigned.");
  EXPECT_TRUE(music_ok);
  // An argument of -1 asks the mixer for its volume without changing it.
  EXPECT_EQ(Mix_VolumeMusic(-1), 70);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
}

TEST_F(Music, StoppingHaltsTheMusicAndFreesEveryHandle) {
  make_playlist({400, 100});
  SharedLog log;
  start_music();
  // The second line proves that the playlist has moved on at least once, so the stop is tested
  // after a track change and not only after the start.
  ASSERT_TRUE(log.wait_for(" and music is ", 2));
  stop_music();
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  EXPECT_EQ(current_music, nullptr);
  EXPECT_EQ(first_music, nullptr);
  stop_music();  // a second stop is harmless
}

TEST_F(Music, AnEmptyPlaylistLeavesTheGameSilent) {
  SharedLog log;
  start_music();
  const std::vector<std::string> lines = log.lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("No music loaded! ", 0), 0u) << lines[0];
  EXPECT_FALSE(music_ok);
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
