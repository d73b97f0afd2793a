// The game's whole log for fixed decks and fixed typed letters, compared byte for byte with the
// log kept in tests/fixtures/seeded_games.log. Any change to a log text, its order, a rule or a
// computer seat's choice shows up here as the first line that differs.
//
// To record the fixture anew (only when a change of behaviour is meant), run this test with
// VELVET_RECORD_FIXTURE=1 in the environment: it then writes the file instead of comparing.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/game.h"
#include "gfx/display.h"
#include "support.h"
#include "table/cards.h"
#include "table/table.h"

namespace {

const std::string FIXTURE_PATH =
    std::string(VELVET_SOURCE_DIR) + "/tests/fixtures/seeded_games.log";

// One headless game: the table, the first deck seed (each hand takes the next) and the letters
// the human types, one per turn; the game ends when the letters run out, if not before.
struct SeededGame {
  const char* title;
  int seats;
  bool elimination;
  unsigned first_seed;
  std::string letters;
};

// Letters repeated `times` times: long games from a short pattern.
std::string repeated(const std::string& pattern, int times) {
  std::string letters;
  for (int i = 0; i < times; ++i) letters += pattern;
  return letters;
}

const std::vector<SeededGame>& seeded_games() {
  // Calls and checks keep the human in the hand to the showdown; bets reach the raise cap;
  // folds end hands early; 'x' is a false key and "  " blanks the reader skips.
  static const std::vector<SeededGame> games = {
      {"elimination, 8 seats", 8, true, 1000, repeated("fcckfffcxfbcf  kccfcfff", 14)},
      {"ring, 5 seats", 5, false, 5000, repeated("ckcbfcckkfbcxcfck", 9)},
      {"elimination, 3 seats", 3, true, 9000, repeated("fcfkffbfcfkff", 14)},
  };
  return games;
}

// The music status line prints the address of the loaded track: everything else stays.
std::string mask_music_pointer(const std::string& log) {
  static const std::string MARK = " and music is ";
  std::istringstream in(log);
  std::string masked, line;
  while (std::getline(in, line)) {
    const size_t at = line.find(MARK);
    if (at != std::string::npos) {
      const size_t from = at + MARK.size();
      const size_t to = line.find(' ', from);
      line.replace(from, to == std::string::npos ? std::string::npos : to - from, "<pointer>");
    }
    masked += line + '\n';
  }
  return masked;
}

std::string play_seeded_game(const SeededGame& game) {
  reset_everything();
  Table table;
  table.rules.seat_count = game.seats;
  table.rules.elimination_mode = game.elimination;
  table.deck_seeds = {game.first_seed, 1};
  std::istringstream typed(game.letters);
  table.letters = &typed;
  SDL_ClearError();
  LogCapture log;
  const int status = main_loop(table);
  EXPECT_EQ(status, 0) << game.title;
  return "==== " + std::string(game.title) + " ====\n" + mask_music_pointer(log.text());
}

int count_of(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(SeededLog, WholeGamesWriteTheRecordedLog) {
  std::string log;
  int hands_by_mode[2] = {0, 0};  // ring, elimination
  for (const SeededGame& game : seeded_games()) {
    const std::string one = play_seeded_game(game);
    // Enough of each game to cover the blinds moving round, early ends and showdowns.
    const int hands = count_of(one, "----------FINISHED-----------");
    EXPECT_GE(hands, 20) << game.title;
    hands_by_mode[game.elimination] += hands;
    log += one;
  }
  reset_everything();
  EXPECT_GE(hands_by_mode[0], 40) << "ring hands";
  EXPECT_GE(hands_by_mode[1], 40) << "elimination hands";
  EXPECT_GE(count_of(log, "Before Delay"), 15) << "few showdowns reach the result panel";
  EXPECT_GE(count_of(log, "Redirect to"), 1);

  const char* record = std::getenv("VELVET_RECORD_FIXTURE");
  if (record && std::string(record) == "1") {
    std::ofstream out(FIXTURE_PATH, std::ios::binary);
    out << log;
    ASSERT_TRUE(out.good()) << "could not write " << FIXTURE_PATH;
    GTEST_SKIP() << "recorded " << FIXTURE_PATH;
  }

  std::ifstream in(FIXTURE_PATH, std::ios::binary);
  ASSERT_TRUE(in.good()) << FIXTURE_PATH << " is missing: record it with VELVET_RECORD_FIXTURE=1";
  std::stringstream kept;
  kept << in.rdbuf();
  const std::string expected = kept.str();
  if (log == expected) return;

  // Point at the first line that differs rather than printing megabytes.
  std::istringstream got_lines(log), want_lines(expected);
  std::string got, want;
  int number = 0;
  for (;;) {
    ++number;
    const bool has_got = static_cast<bool>(std::getline(got_lines, got));
    const bool has_want = static_cast<bool>(std::getline(want_lines, want));
    if (!has_got && !has_want) break;
    if (has_got != has_want || got != want) {
      FAIL() << "the log differs from " << FIXTURE_PATH << " at line " << number
             << "\n  recorded: " << (has_want ? want : "<end of log>")
             << "\n  now:      " << (has_got ? got : "<end of log>");
    }
  }
  FAIL() << "the log differs from the fixture only in its line ends";
}

}  // namespace

namespace {

// The log without the music's lines (the game in process has no music playing).
std::string without_music_lines(const std::string& log) {
  std::istringstream in(log);
  std::string kept, line;
  while (std::getline(in, line))
    if (line.find(" and music is ") == std::string::npos && line != "No Music playing")
      kept += line + '\n';
  return kept;
}

// The program started with --seed N deals every deck as the seeded games above do (the first
// from N, each next one from one more): between start-up and shut-down its log is the one a
// game at that seed writes in process (a clock-seeded run would deal other cards).
std::string program_log(const std::string& seed, const std::string& letters) {
  const std::string log_file = unique_temp_file("velvet_seeded_program", ".log");
  const std::string command = std::string("cd '") + VELVET_SOURCE_DIR + "' && printf '" + letters +
                              "' | SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 120 " +
                              program_command() + " --seed " + seed + " > '" + log_file + "'";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
  std::ifstream in(log_file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::remove(log_file.c_str());
  return without_music_lines(text.str());
}

TEST(SeededLog, TheProgramWithASeedDealsLikeTheSeededGames) {
  const std::string letters = "ffcfkfbfff";  // folds keep the result panel (and its pause) away
  const std::string in_process = play_seeded_game({"seed 4242", 8, true, 4242, letters});
  reset_everything();
  const std::string game = without_music_lines(in_process.substr(in_process.find('\n') + 1));
  ASSERT_NE(game.find("----------FINISHED-----------"), std::string::npos);

  const std::string seeded = program_log("4242", letters);
  EXPECT_NE(seeded.find(game), std::string::npos)
      << "the program's log between start-up and shut-down differs from the in-process game";
}

// Anything but --seed and a number 0..4294967295 is refused before start-up.
class WrongCommandLine : public ::testing::TestWithParam<const char*> {};

TEST_P(WrongCommandLine, EndsWithStatus64AndTheUsage) {
  const CommandRun run = run_command(std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") +
                                     program_command() + " " + GetParam() + " < /dev/null");
  EXPECT_EQ(run.status, 64) << run.output;
  EXPECT_NE(run.output.find("usage: velvet-limit [--seed N]"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Arguments, WrongCommandLine,
                         ::testing::Values("--seed", "--seed -1", "--seed 4294967296", "--seed 12x",
                                           "--speed 3", "--seed 5 extra"));

}  // namespace
