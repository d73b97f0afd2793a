// SPDX-License-Identifier: GPL-3.0-or-later
// The table's sounds in whole seeded games in a window: the mixer's channel calls, seen through
// their seam, in order with what the table tells its listeners. Each sound comes at its moment:
// the deal and the board as the round's cards are dealt, chips, a knock or a fold right after
// each word applied, the pot won or lost after the showdown when the human sees the result, and
// the final win. `sounds off` and the page's switch play none, and the log stays as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/config.h"
#include "app/game.h"
#include "fixture_file.h"
#include "gfx/display.h"
#include "gfx/sounds.h"
#include "platform/seams.h"
#include "platform/volume.h"
#include "seeded_game.h"
#include "support.h"
#include "table/events.h"
#include "table/table.h"
#include "table/turn.h"

namespace {

const char* const SOUND_NAMES[SOUND_COUNT] = {"deal", "board", "chips", "check",
                                              "fold", "won",   "lost"};

// What happened, in one list: the table's events and the mixer's channel calls.
std::vector<std::string>* heard = nullptr;
const Sounds* heard_sounds = nullptr;

std::string name_of(Mix_Chunk* chunk) {
  for (int i = 0; i < SOUND_COUNT; ++i)
    if (heard_sounds->chunks[i] == chunk) return SOUND_NAMES[i];
  return "unknown chunk";
}

int record_volume(int channel, int volume) {
  heard->push_back("volume " + std::to_string(channel) + " " + std::to_string(volume));
  return volume;
}

int record_play(int channel, Mix_Chunk* chunk, int loops) {
  heard->push_back("play " + std::to_string(channel) + " " + name_of(chunk) +
                   (loops == 0 ? "" : " looped"));
  return channel;
}

// The events, with what each should sound like worked out from the money, not the view's words.
class EventList : public TableEvents {
 public:
  void round_dealt(const Table&, int round) override {
    heard->push_back("round " + std::to_string(round));
  }
  void action_taken(const Table&, const ActionTaken& action) override {
    std::string sound = "none";
    if (action.result != TURN_QUIT)
      sound = action.word == "Fold" ? "fold" : action.paid > 0 ? "chips" : "check";
    heard->push_back("action " + sound);
  }
  void hand_ended(const Table& table, const HandResult& result) override {
    const bool human_in = table.state.seats[0].in_hand;
    std::string sound = "none";
    if (human_in)
      sound = result.won[0] == 0 ? "lost" : result.won[0] >= result.pot ? "won" : "chips";
    heard->push_back("ended " + sound);
  }
};

class SoundsInAGame : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_everything();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 256), 0) << SDL_GetError();
    heard = &heard_;
    seams->channel_calls = {record_volume, record_play};
  }
  void TearDown() override {
    reset_everything();
    heard = nullptr;
    heard_sounds = nullptr;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // Plays `game` to its end with the sounds `on` or off (by the configuration or the page's
  // switch); returns the log.
  std::string play(const SeededGame& game, bool on = true, bool page_switch = false) {
    Table table;
    std::istringstream typed(game.letters);
    seat_seeded_game(table, game, typed);
    EventList events;
    table.listeners.push_back(&events);
    LogCapture log;
    Program program;
    program.display = test_display();
    Config config;
    config.sounds_on = on || page_switch;
    program.sounds.on = config.sounds_on;
    let_page_switch_sounds(program.sounds);
    if (page_switch) velvet_set_sounds(on ? 1 : 0);
    heard_sounds = &program.sounds;
    EXPECT_EQ(main_loop(table, program), 0) << game.title;
    free_table_pictures(program.display);
    table.listeners.clear();
    return log.text();
  }

  std::vector<std::string> heard_;
};

// The ring game plays every action and many showdowns; the elimination one ends with the human
// owning the table (its final picture).
const SeededGame RING = {"ring, 5 seats", 5, false, 5000, repeated("ckcbfcckkfbcxcfck", 9)};
const SeededGame WON = {"elimination, 3 seats, won", 3, true, 295, repeated("bcb", 40)};

bool starts_with(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

// Walks the list: every sound must be the one its moment asks for, right at that moment, at the
// music's volume, and no sound may come where no moment asked for one. Returns how many of each
// were heard.
std::vector<int> check_sounds_at_their_moments(const std::vector<std::string>& list,
                                               bool final_win) {
  std::vector<int> count(SOUND_COUNT, 0);
  const std::string volume = std::to_string(music_volume);
  std::vector<bool> explained(list.size(), false);
  // The sound on `channel` is played at `at` (its volume just before it).
  auto expect_sound = [&](std::size_t at, int channel, const std::string& sound,
                          const std::string& why) {
    const std::string play = "play " + std::to_string(channel) + " " + sound;
    if (at < 1 || at >= list.size() || list[at] != play ||
        list[at - 1] != "volume " + std::to_string(channel) + " " + volume) {
      ADD_FAILURE() << why << ": no \"" << play << "\" at entry " << at;
      return;
    }
    explained[at] = explained[at - 1] = true;
    for (int i = 0; i < SOUND_COUNT; ++i)
      if (sound == SOUND_NAMES[i]) ++count[i];
  };
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string& entry = list[i];
    if (starts_with(entry, "round ")) {
      explained[i] = true;
      // The view shows the round before the listeners hear of it.
      expect_sound(i - 1, CARDS_CHANNEL, entry == "round 0" ? "deal" : "board", entry);
    } else if (starts_with(entry, "action ")) {
      explained[i] = true;
      const std::string sound = entry.substr(7);
      if (sound == "none") continue;
      expect_sound(i + 2, sound == "fold" ? CARDS_CHANNEL : CHIPS_CHANNEL, sound, entry);
    } else if (starts_with(entry, "ended ")) {
      explained[i] = true;
      const std::string sound = entry.substr(6);
      if (sound == "none") continue;
      expect_sound(i + 2, sound == "chips" ? CHIPS_CHANNEL : RESULT_CHANNEL, sound, entry);
    }
  }
  if (final_win) {
    EXPECT_GE(list.size(), 2u);
    expect_sound(list.size() - 1, RESULT_CHANNEL, "won", "the final win");
  }
  for (std::size_t i = 0; i < list.size(); ++i)
    EXPECT_TRUE(explained[i]) << "\"" << list[i] << "\" at entry " << i << " came at no moment";
  return count;
}

TEST_F(SoundsInAGame, EachSoundPlaysAtItsMomentOnItsChannel) {
  play(RING);
  const std::vector<int> count = check_sounds_at_their_moments(heard_, false);
  const int hands = static_cast<int>(std::count(heard_.begin(), heard_.end(), "round 0"));
  EXPECT_GE(hands, 20);
  EXPECT_EQ(count[static_cast<int>(Sound::Deal)], hands);
  // Every sound is heard in a game this long.
  for (int i = 0; i < SOUND_COUNT; ++i) EXPECT_GT(count[i], 0) << SOUND_NAMES[i];
}

TEST_F(SoundsInAGame, TheFinalWinSoundsAfterTheLastPot) {
  play(WON);
  const std::vector<int> count = check_sounds_at_their_moments(heard_, true);
  EXPECT_GT(count[static_cast<int>(Sound::Won)], 1);
}

TEST_F(SoundsInAGame, TheSoundsFollowTheMusicsVolume) {
  volume_up();
  volume_up();
  play(WON);
  ASSERT_FALSE(heard_.empty());
  for (const std::string& entry : heard_) {
    if (!starts_with(entry, "volume ")) continue;
    EXPECT_EQ(entry.substr(entry.rfind(' ') + 1), "70") << entry;
  }
}

// Off by the configuration or by the page's switch: not one channel call, and the same log as
// with the sounds on.
TEST_F(SoundsInAGame, SoundsOffPlaysNoneAndLogsTheSame) {
  const std::string with_sounds = play(RING);
  ASSERT_FALSE(heard_.empty());
  for (const bool page_switch : {false, true}) {
    heard_.clear();
    const std::string without = play(RING, false, page_switch);
    for (const std::string& entry : heard_)
      EXPECT_FALSE(starts_with(entry, "play ") || starts_with(entry, "volume "))
          << entry << (page_switch ? " (the page's switch)" : " (sounds off)");
    EXPECT_EQ(first_difference(with_sounds, without), "");
  }
}

// Without an open audio device (the tests' own games, a device that would not open) nothing is
// loaded and nothing played.
TEST_F(SoundsInAGame, NoAudioDeviceNoSounds) {
  Mix_CloseAudio();
  play(RING);
  EXPECT_GT(std::count(heard_.begin(), heard_.end(), "round 0"), 0);
  EXPECT_TRUE(heard_.end() == std::find_if(heard_.begin(), heard_.end(), [](const auto& entry) {
                return starts_with(entry, "play ");
              }));
  ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 256), 0) << SDL_GetError();
}

}  // namespace
