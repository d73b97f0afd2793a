// The configuration file reader: headers, entry letters, values and the built-in fallback.
#include "app/config.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support.h"

namespace {

// Reads a configuration the test writes into a directory of its own.
class ConfigFile : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_everything();
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/velvet-config-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    // The path is only named here, not created: a test that skips use_config reads a missing file.
    path_ = folder_ + "/config.txt";
  }
  // The order matters, as rmdir only removes an empty folder. std::remove also deletes an empty
  // directory on POSIX, which clears the folder that one test puts in the file's place.
  void TearDown() override {
    std::remove(path_.c_str());
    rmdir(folder_.c_str());
  }
  // The temporary stream closes at the end of its statement, so the text is on disk before
  // anything reads it. Binary mode keeps the line ends as the case wrote them. A failed ASSERT
  // leaves only this helper, not the test that called it.
  void use_config(const std::string& text) {
    std::ofstream(path_, std::ios::binary) << text;
    ASSERT_TRUE(std::ifstream(path_).is_open());
  }

  std::string folder_;
  std::string path_;
};

// Takes the first `count` slots of a list of any length, so that one comparison checks number,
// order and names together. `count` must not exceed SLOTS.
template <std::size_t SLOTS>
std::vector<std::string> entries(const std::array<std::string, SLOTS>& list, int count) {
  return std::vector<std::string>(list.begin(), list.begin() + count);
}

struct ConfigCase {
  const char* name;
  std::string text;
  std::vector<std::string> backgrounds;
  std::vector<std::string> card_sets;
  std::vector<std::string> tracks;
  // Rows are filled by position, so a row that leaves out the last two expects hints off and
  // sounds on, and a row that sets `sounds` has to give `hints` as well.
  bool hints = false;
  bool sounds = true;
};

// Failure messages name the case.
void PrintTo(const ConfigCase& c, std::ostream* out) {
  *out << c.name;
}

// 120 is well over the 99 characters a value may keep, and LONGEST_VALUE sits exactly on that
// limit. Both must be defined above CONFIG_CASES, whose rows are built from them when the program
// starts.
const std::string LONG_VALUE(120, 'x');
const std::string LONGEST_VALUE(99, 'y');

// Several rows rest on an entry starting at a letter, even inside a word. In "Background
// back_red.png" the capital B is passed over, the c starts a card set, and the value begins after
// the next space: "back_red.png". In the same way the b of "hints onboard x.png" yields the
// background "x.png", and "sounds offcardset c.gif" yields the card set "c.gif".
const ConfigCase CONFIG_CASES[] = {
    {"TheUsualLayoutFillsTheListsInFileOrder",
     "[Velvet Limit data]\n"
     "background back_velvet_table.png\n"
     "cardset cards_T8u2m5W.gif\n"
     "background back_green.png\n"
     "music data/music/first.ogg\n"
     "cardset cards_big.gif\n",
     {"back_velvet_table.png", "back_green.png"},
     {"cards_T8u2m5W.gif", "cards_big.gif"},
     {"data/music/first.ogg"}},
    {"CapitalBIsPassedOverAndTheLowercaseCStartsACardSet",
     "[list]\nBackground back_red.png\n",
     {},
     {"back_red.png"},
     {}},
    {"ThreeMusicLinesMakeThreeTracks",
     "[music]\nmusic a.ogg\nmusic b.ogg\nmusic c.ogg\n",
     {},
     {},
     {"a.ogg", "b.ogg", "c.ogg"}},
    {"CrLfLineEndsGiveTheSameEntriesAsLineFeeds",
     "[dos]\r\nmusic a.ogg\r\nbackground b.png\r\ncardset c.gif\r\nmusic d.ogg\r\n",
     {"b.png"},
     {"c.gif"},
     {"a.ogg", "d.ogg"}},
    {"OnlyTheCarriageReturnRightBeforeTheLineFeedGoes",
     "[x]\nmusic a\rb.ogg\r\r\nbackground c.png\r",
     {"c.png\r"},  // the file ends without a line feed: no line end, so it stays
     {},
     {"a\rb.ogg\r"}},
    {"AHeaderWithoutBracketSkipsExactly28Characters",
     "Velvet Limit: the data files\nmusic a.ogg\n",  // the 'm' of "Limit" is header
     {},
     {},
     {"a.ogg"}},
    {"AValueOf99CharactersIsKeptWhole",
     "[x]\nbackground " + LONGEST_VALUE + "\nmusic a.ogg\n",
     {LONGEST_VALUE},
     {},
     {"a.ogg"}},
    {"ALongerValueIsCutTo99AndEndsTheFile",
     "[x]\nbackground " + LONG_VALUE + "\nmusic a.ogg\n",
     {LONG_VALUE.substr(0, 99)},
     {},
     {}},
    {"AValueOf99CharactersBeforeCrLfIsKeptWhole",
     "[x]\r\nbackground " + LONGEST_VALUE + "\r\nmusic a.ogg\r\n",
     {LONGEST_VALUE},
     {},
     {"a.ogg"}},
    {"AValueOf100CharactersBeforeCrLfIsCutTo99AndEndsTheFile",
     "[x]\r\nbackground " + LONGEST_VALUE + "z\r\nmusic a.ogg\r\n",
     {LONGEST_VALUE},
     {},
     {}},
    {"ACarriageReturnAfter99CharactersWithoutLineFeedEndsTheFile",
     "[x]\nbackground " + LONGEST_VALUE + "\rmusic a.ogg\n",
     {LONGEST_VALUE},
     {},
     {}},
    {"AnEmptyFileLeavesEveryListEmpty", "", {}, {}, {}},
    // The hints: a line of its own that reads "hints on"; anything else reads as before.
    {"AHintsLineSwitchesTheHintsOnAndChangesNoList",
     "[x]\nhints on\nmusic a.ogg\nbackground b.png\n",
     {"b.png"},
     {},
     {"a.ogg"},
     true},
    {"AHintsLineWithCrLfAndAtTheEndOfTheFile",
     "[x]\r\nmusic a.ogg\r\nhints on\r\n",
     {},
     {},
     {"a.ogg"},
     true},
    {"AHintsLineWithoutLineEndAtTheEnd", "[x]\nhints on", {}, {}, {}, true},
    {"HintsOnInACommentOrAValueLeavesThemOff",
     "[x]\n# hints on\nmusic hints on\n hints on\nHints on\n",
     {},
     {},
     {"hints on"}},
    {"HintsOnFollowedByMoreLeavesThemOffAndReadsTheRestAsBefore",
     "[x]\nhints onboard x.png\nhints off\nhints\ncardset c.gif\n",
     {"x.png"},
     {"c.gif"},
     {}},
    {"AHintsLineRightAfterAValueCounts", "[x]\nmusic a.ogg\nhints on\n", {}, {}, {"a.ogg"}, true},
    // The sounds: a line of its own that reads "sounds off" switches them off; anything else
    // leaves them on and reads as before.
    {"ASoundsOffLineSwitchesTheSoundsOffAndChangesNoList",
     "[x]\nsounds off\nmusic a.ogg\nbackground b.png\n",
     {"b.png"},
     {},
     {"a.ogg"},
     false,
     false},
    {"ASoundsOffLineWithCrLfAtTheEndBesideTheHints",
     "[x]\r\nhints on\r\nmusic a.ogg\r\nsounds off\r\n",
     {},
     {},
     {"a.ogg"},
     true,
     false},
    {"SoundsOffInACommentOrAValueOrLongerLeavesThemOn",
     "[x]\n# sounds off\nmusic sounds off\n sounds off\nSounds off\nsounds offcardset c.gif\n"
     "sounds on\n",
     {},
     {"c.gif"},
     {"sounds off"}},
};

// WithParamInterface is used because ConfigFile already derives from ::testing::Test;
// TestWithParam would bring in that base a second time.
class ConfigCases : public ConfigFile, public ::testing::WithParamInterface<ConfigCase> {};

TEST_P(ConfigCases, FillsTheListsAndClosesEachWithAnEmptyEntry) {
  const ConfigCase& c = GetParam();
  use_config(c.text);
  const Config config = read_config_file(path_);
  EXPECT_EQ(entries(config.background_files, config.background_count), c.backgrounds);
  EXPECT_EQ(entries(config.card_set_files, config.card_set_count), c.card_sets);
  EXPECT_EQ(entries(config.playlist, config.track_count), c.tracks);
  // Indexing with the count stays inside the array even for a full list, because the reader keeps
  // the last slot free for the empty entry.
  EXPECT_EQ(config.background_files[config.background_count], "");
  EXPECT_EQ(config.card_set_files[config.card_set_count], "");
  EXPECT_EQ(config.playlist[config.track_count], "");
  EXPECT_EQ(config.hints_on, c.hints);
  EXPECT_EQ(config.sounds_on, c.sounds);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ConfigCases, ::testing::ValuesIn(CONFIG_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigFile, LogsTheFileAndOneLinePerEntryInFileOrder) {
  // The three kinds are mixed so that the expected log order can come only from the file, not from
  // going through the lists one after another.
  use_config("[Velvet Limit data]\nbackground b.png\nmusic m.ogg\ncardset c.gif\n");
  LogCapture log;
  read_config_file(path_);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"Config File loaded", "Background found!",
                                                   "Music found!", "Cardset found!"}));
}

TEST_F(ConfigFile, EntriesBeyondTheSlotsAreDroppedAndReadingGoesOn) {
  // Each kind gets more entries than its list keeps: 25 for 19, 12 for 9 and 21 for 19. The
  // backgrounds overflow first, so the card sets and music prove that reading went on, and the
  // late "after.png" must be dropped too.
  std::string text = "[full]\n";
  for (int i = 0; i < 25; ++i) text += "background b" + std::to_string(i) + ".png\n";
  for (int i = 0; i < 12; ++i) text += "cardset c" + std::to_string(i) + ".gif\n";
  for (int i = 0; i < 21; ++i) text += "music m" + std::to_string(i) + ".ogg\n";
  text += "background after.png\n";
  use_config(text);
  const Config config = read_config_file(path_);

  // These are ASSERTs because the checks below use fixed indexes: with 19 kept, slot 18 holds the
  // last entry and slot 19 the empty one.
  ASSERT_EQ(config.background_count, 19);
  ASSERT_EQ(config.card_set_count, 9);
  ASSERT_EQ(config.track_count, 19);
  EXPECT_EQ(config.background_files[18], "b18.png");
  EXPECT_EQ(config.background_files[19], "");
  EXPECT_EQ(config.card_set_files[8], "c8.gif");
  EXPECT_EQ(config.card_set_files[9], "");
  EXPECT_EQ(config.playlist[18], "m18.ogg");
  EXPECT_EQ(config.playlist[19], "");
}

// Reads the configuration at `path` and checks that only the built-in background and card set
// came.
void expect_fallback(const std::string& path) {
  LogCapture log;
  const Config config = read_config_file(path);
  EXPECT_EQ(log.lines(), std::vector<std::string>{
                             "Error loading config file. Using standart background and cards"});
  EXPECT_EQ(config.background_files[0], "background_velvet_table.png");
  EXPECT_EQ(config.background_files[1], "");
  EXPECT_EQ(config.card_set_files[0], "cards.gif");
  EXPECT_EQ(config.card_set_files[1], "");
  EXPECT_EQ(config.playlist[0], "");
  // The built-in names are not counted: slot 0 is filled while the count stays 0. Code that goes
  // by the count alone would take these lists for empty.
  EXPECT_EQ(config.background_count, 0);
  EXPECT_EQ(config.card_set_count, 0);
  EXPECT_EQ(config.track_count, 0);
}

TEST_F(ConfigFile, WithoutAFileTheBuiltInBackgroundAndCardsAreOffered) {
  expect_fallback(path_);  // nothing was written there
}

TEST_F(ConfigFile, AConfigThatOpensButCannotBeReadIsTakenAsMissing) {
  ASSERT_EQ(mkdir(path_.c_str(), 0700), 0);  // a folder named config.txt
  // This checks the precondition: the stream opens on a folder, so a reader that tested only
  // is_open() would report a loaded file with no entries.
  ASSERT_TRUE(std::ifstream(path_).is_open()) << "the folder opens; only reading it fails";
  expect_fallback(path_);
}

// Start-up hands the reader a stream it opened; any stream reads alike.
TEST_F(ConfigFile, AStreamReadsAsTheFileWithTheSameText) {
  // One line of each kind, with both styles of line end, lets a difference in any of them show.
  const std::string text = "[x]\r\nbackground b.png\r\ncardset c.gif\nmusic m.ogg\nhints on\n";
  use_config(text);
  const Config from_file = read_config_file(path_);
  std::istringstream in(text);
  const Config from_stream = read_config(in);
  // The lists are compared whole, including the slots past the last entry.
  EXPECT_EQ(from_stream.background_files, from_file.background_files);
  EXPECT_EQ(from_stream.card_set_files, from_file.card_set_files);
  EXPECT_EQ(from_stream.playlist, from_file.playlist);
  EXPECT_TRUE(from_stream.hints_on);
  // Two empty results would also be equal, so this makes sure that something was read.
  EXPECT_EQ(entries(from_stream.background_files, from_stream.background_count),
            std::vector<std::string>{"b.png"});
}

}  // namespace
