// SPDX-License-Identifier: GPL-3.0-or-later
// The real program keeps each game's hand history in the saves folder, numbered on from the
// games before it.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/records.h"
#include "platform/saves.h"
#include "support.h"
#include "table/table.h"

namespace {

std::string read_file(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Two headless games, one hand each (the input ends at the first turn): two files, and the hand
// numbers of the second game above the first's. The second, with --stats, ends with the
// numbers of both; stats.json holds them either way.
TEST(KeptHands, EachGameWritesItsOwnFileAndHandNumbersGrow) {
  const std::string folder = std::string(std::getenv("XDG_DATA_HOME")) + "/velvet-limit";
  std::string last_output;
  for (const char* options : {"", " --stats"}) {
    const CommandRun game =
        run_command(std::string("cd '") + VELVET_SOURCE_DIR +
                    "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + program_command() +
                    " --seed 1000" + options + " < /dev/null");
    ASSERT_EQ(game.status, 0) << game.output.substr(0, 2000);
    EXPECT_EQ(game.output.find("This game: "),
              *options ? game.output.find("This game: 1 hands") : std::string::npos);
    last_output = game.output;
  }
  EXPECT_NE(last_output.find("\nAll games: 2 hands, won 0 at showdown and 0 without, VPIP 0%, "
                             "PFR 0%, biggest pot 0, net +0\n"),
            std::string::npos)
      << last_output;
  const std::string json = read_file(folder + "/stats.json");
  EXPECT_NE(json.find("{\"game\": 2, \"you\": {\"hands\": 1,"), std::string::npos) << json;
  const std::string first = read_file(game_file(folder, 1, ".hands.txt"));
  const std::string second = read_file(game_file(folder, 2, ".hands.txt"));
  EXPECT_EQ(first.rfind("PokerStars Hand #1000001: Hold'em Limit (10/20) - ", 0), 0u) << first;
  EXPECT_EQ(second.rfind("PokerStars Hand #2000001: Hold'em Limit (10/20) - ", 0), 0u) << second;
  EXPECT_NE(first.find("Dealt to You [As Kd]\n"), std::string::npos) << "seed 1000's first hand";
  EXPECT_NE(first.find("You: stops the betting\n"), std::string::npos) << "the ended input";
  EXPECT_NE(first.find("*** SUMMARY ***\n"), std::string::npos);
  // The numbers come from each game's numbers file, one line a hand.
  EXPECT_EQ(read_file(game_file(folder, 1, ".numbers.txt")).rfind("hand 1000001 1 500 ", 0), 0u);
}

// The numbers over all games come from the games' numbers files, whatever their hand
// histories say: a hand history edited by hand changes nothing, and a game without a numbers
// file counts no hand.
TEST(KeptHands, TheNumbersAreTheGamesOwnNotTheTextReadBack) {
  char pattern[] = "/tmp/velvet-numbers-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string folder = pattern;
  {
    std::ofstream(game_file(folder, 1, ".numbers.txt"))
        << "hand 1000001 1 500 490 you 1 0 0 1 0 0 -10 p3 2 1 0 1 1 20 10\n";
    std::ofstream(game_file(folder, 1, ".hands.txt"))
        << "PokerStars Hand #1000001: Hold'em Limit (10/20) - 2026/12/16 20:30:05 UTC "
           "[2026/12/16 15:30:05 ET]\nSeat 7: Bo collected (35)\n\n\n\n";
    std::ofstream(game_file(folder, 2, ".hands.txt")) << "PokerStars Hand #2000001: ...\n";
  }
  const std::vector<GameNumbers> games = keep_numbers(folder);
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].you.hands, 1);
  EXPECT_EQ(games[0].profiles[3].hands, 2);
  EXPECT_EQ(games[0].money, (std::vector<long long>{500, 490}));
  EXPECT_NE(read_file(folder + "/stats.json").find("{\"game\": 1, \"you\": {\"hands\": 1,"),
            std::string::npos);
  std::system(("rm -rf '" + folder + "'").c_str());
}

// A numbers file that stops at a line it cannot read (cut short, a figure out of its range) is
// counted up to it, and the player is told which hands are not counted; a sound file says
// nothing.
struct UnreadNumbersCase {
  const char* name;
  const char* text;
  int hands;            // the human's hands counted
  const char* message;  // a part of what standard error says; "" for nothing
};

class UnreadNumbers : public testing::TestWithParam<UnreadNumbersCase> {};

TEST_P(UnreadNumbers, AreCountedUpToTheLineAndSaid) {
  const UnreadNumbersCase& c = GetParam();
  std::string pattern = std::string("/tmp/velvet-unread-") + c.name + "-XXXXXX";
  ASSERT_NE(mkdtemp(&pattern[0]), nullptr);
  const std::string folder = pattern;
  std::ofstream(game_file(folder, 1, ".numbers.txt")) << c.text;
  testing::internal::CaptureStderr();
  const std::vector<GameNumbers> games = keep_numbers(folder);
  const std::string said = testing::internal::GetCapturedStderr();
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].you.hands, c.hands);
  if (*c.message == 0)
    EXPECT_EQ(said, "");
  else
    EXPECT_NE(said.find(c.message), std::string::npos) << said;
  std::system(("rm -rf '" + folder + "'").c_str());
}

const char SOUND_LINE[] = "hand 1000001 1 500 490 you 1 0 0 1 0 0 -10\n";

INSTANTIATE_TEST_SUITE_P(
    KeptHands, UnreadNumbers,
    testing::ValuesIn(std::vector<UnreadNumbersCase>{
        {"sound", SOUND_LINE, 1, ""},
        {"cut", "hand 1000001 1 500 490 you 1 0 0 1 0 0 -10\nhand 1000002 1 490 4", 1,
         "the line after hand 1000001 cannot be read"},
        {"money_out_of_range",
         "hand 1000001 1 500 490 you 1 0 0 1 0 0 -10\n"
         "hand 1000002 1 490 99999999999999999999 you 1 0 0 1 0 0 -10\n",
         1, "the line after hand 1000001 cannot be read (cut short, or a figure out of its range)"},
        {"first_line", "hand x\n", 0, "its first line cannot be read"},
    }),
    [](const testing::TestParamInfo<UnreadNumbersCase>& info) { return info.param.name; });

int count_of(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A game stopped while writing its numbers file (or on a full disk) leaves its last line cut.
// Going on with the game, its hands are counted again from its journal into a new numbers
// file: no hand after the cut is hidden behind a broken line.
TEST(KeptHands, AGameGoneOnWithCountsAgainTheHandsAfterACutNumbersLine) {
  char pattern[] = "/tmp/velvet-cut-numbers-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string home = pattern, folder = home + "/velvet-limit";
  const auto play = [&home](const std::string& letters, const std::string& options) {
    return run_command(std::string("(cd '") + VELVET_SOURCE_DIR + "' && printf '" + letters +
                       "' | XDG_DATA_HOME='" + home +
                       "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + program_command() +
                       options + " 2>&1 >/dev/null)");
  };
  ASSERT_EQ(play("c\\nc\\nf\\nc\\nf\\n", " --seed 11").status, 0);
  const std::string path = game_file(folder, 1, ".numbers.txt");
  std::string numbers = read_file(path);
  ASSERT_GE(count_of(numbers, "\n"), 3) << numbers;
  numbers.resize(numbers.size() - 100);
  std::ofstream(path) << numbers;

  const CommandRun going_on = play("c\\nf\\nc\\nf\\nf\\nf\\n", " --continue");
  ASSERT_EQ(going_on.status, 0) << going_on.output;
  const std::string mended = read_file(path);
  std::istringstream lines(mended);
  read_game_numbers(lines, 1);
  EXPECT_TRUE(lines.fail()) << "read to its end:\n" << mended;
  const int hands = count_of(read_file(game_file(folder, 1, ".hands.txt")), "PokerStars Hand #");
  EXPECT_GT(hands, 3);
  EXPECT_EQ(count_of(mended, "\n"), hands) << "a line for every hand played";
  EXPECT_NE(read_file(folder + "/stats.json")
                .find("{\"game\": 1, \"you\": {\"hands\": " + std::to_string(hands) + ","),
            std::string::npos);
  std::system(("rm -rf '" + home + "'").c_str());
}

// A hand history is made with its first hand: a game left before any hand ended leaves no empty
// file (the web page's storage cannot read an empty file back, and then reads no game at all).
TEST(KeptHands, NoFileBeforeTheFirstHandHasEnded) {
  char pattern[] = "/tmp/velvet-hands-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string folder = pattern;
  Table table;
  {
    const KeptHands hands(table, folder, 3);
    EXPECT_EQ(table.listeners.size(), 2u) << "the hand history and the numbers";
  }
  EXPECT_TRUE(table.listeners.empty());
  std::ifstream file(game_file(folder, 3, ".hands.txt"));
  EXPECT_FALSE(file.is_open()) << "an empty hand history was left";
  std::ifstream numbers(game_file(folder, 3, ".numbers.txt"));
  EXPECT_FALSE(numbers.is_open()) << "an empty numbers file was left";
  std::system(("rm -rf '" + folder + "'").c_str());
}

}  // namespace
