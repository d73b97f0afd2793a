// SPDX-License-Identifier: GPL-3.0-or-later
// The game's whole log for fixed decks and fixed typed letters, compared byte for byte with the
// log kept in tests/fixtures/seeded_games.log. Any change to a log text, its order, a rule or a
// computer seat's choice shows up here as the first line that differs. The same games again with
// the screen traced (screen_trace.h) are compared with tests/fixtures/seeded_games.trace: every
// flip, pause and draw call in order with the log, so a change to what the player sees shows up
// there.
//
// To record the fixtures anew (only when a change of behaviour is meant), run these tests with
// VELVET_RECORD_FIXTURE=1 in the environment: they then write the files instead of comparing.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/game.h"
#include "fixture_file.h"
#include "gfx/display.h"
#include "screen_trace.h"
#include "seeded_game.h"
#include "support.h"
#include "table/seats.h"
#include "table/table.h"

namespace {

const std::string LOG_PATH = fixture_path("seeded_games.log");
const std::string TRACE_PATH = fixture_path("seeded_games.trace");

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

// The trace plays two games more: one where broke seats that folded their last hand show
// "Out!" (none of the games above has one), and one that the human wins to the final picture
// (these decks and bet, call, bet, ...): without a joystick that picture stays for 100 times
// the speed.
const SeededGame TRACE_ONLY_GAMES[] = {
    {"elimination, 8 seats, seats out", 8, true, 2800, repeated("ffc", 12)},
    {"elimination, 3 seats, won", 3, true, 295, repeated("bcb", 40)},
};

// The music status line prints the address of the loaded track: everything else stays (but
// sdl12-compat's error texts, without_compat_sdl_errors).
std::string mask_music_pointer(const std::string& log) {
  static const std::string MARK = " and music is ";
  std::istringstream in(without_compat_sdl_errors(log));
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

// The game's log; with `traced`, the screen's trace lines in between.
std::string play_seeded_game(const SeededGame& game, bool traced = false) {
  reset_everything();
  Table table;
  std::istringstream typed(game.letters);
  seat_seeded_game(table, game, typed);
  SDL_ClearError();
  LogCapture log;
  std::unique_ptr<ScreenTrace> trace;
  if (traced) trace = std::make_unique<ScreenTrace>();
  Program program;
  program.display = test_display();
  const int status = main_loop(table, program);
  free_table_pictures(program.display);  // the game's last pass loaded them
  trace.reset();
  EXPECT_EQ(status, 0) << game.title;
  return "==== " + std::string(game.title) + " ====\n" + mask_music_pointer(log.text());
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

  if (record_or_compare(LOG_PATH, log)) GTEST_SKIP() << "recorded " << LOG_PATH;
}

TEST(SeededLog, WholeGamesDrawTheRecordedTrace) {
  std::string traced, untraced;
  std::vector<SeededGame> games = seeded_games();
  games.insert(games.end(), std::begin(TRACE_ONLY_GAMES), std::end(TRACE_ONLY_GAMES));
  for (const SeededGame& game : games) {
    untraced += play_seeded_game(game);
    traced += play_seeded_game(game, true);
  }
  reset_everything();
  const std::string changed = first_difference(untraced, without_trace(traced));
  ASSERT_TRUE(changed.empty()) << "tracing changed the log" << changed;
  // Each table moment flips; the computer seats' actions pause while the human plays on, and
  // the result panel pauses for 5 s without a joystick.
  EXPECT_GE(count_of(traced, "\n~ flip screen "), 2000);
  EXPECT_GE(count_of(traced, "\n~ pause 50 ms"), 1000);
  EXPECT_GE(count_of(traced, "\n~ pause 5000 ms"), 15);
  // Only the final picture follows the result panel's pause straight away.
  EXPECT_EQ(count_of(traced, "\n~ pause 5000 ms\n~ flip screen "), 1) << "no final win";
  if (record_or_compare(TRACE_PATH, traced)) GTEST_SKIP() << "recorded " << TRACE_PATH;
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
std::string program_log(const std::string& seed, const std::string& letters,
                        const std::string& more_options = "") {
  const std::string log_file = unique_temp_file("velvet_seeded_program", ".log");
  const std::string command = std::string("cd '") + VELVET_SOURCE_DIR + "' && printf '" + letters +
                              "' | SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 120 " +
                              program_command() + " --seed " + seed + more_options + " > '" +
                              log_file + "'";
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

// With --hints a line "Hint: <hand>, <n>% to win" comes before every question to the human, and
// the rest of the log is the log without it: the hint draws no number of the table's generator.
TEST(SeededLog, HintsAddOneLineBeforeEveryQuestionAndChangeNothingElse) {
  const std::string letters = "cccccccckcccccccfccccccc";
  const std::string plain = program_log("777", letters);
  const std::string hinted = program_log("777", letters, " --hints");
  std::istringstream in(hinted);
  std::string line, without_hints;
  int hints = 0, questions = 0;
  bool hint_waiting = false;
  const std::regex hint_line(
      "Hint: (High Card|One Pair|Two Pairs|Trips|Straight|Flush|Full House|Quads|Straight "
      "Flush), [0-9]{1,3}% to win");
  while (std::getline(in, line)) {
    if (line.rfind("Hint: ", 0) == 0) {
      EXPECT_TRUE(std::regex_match(line, hint_line)) << line;
      EXPECT_FALSE(hint_waiting) << "two hints before one question";
      hint_waiting = true;
      ++hints;
      continue;
    }
    if (line.rfind("What to do?", 0) == 0) {
      EXPECT_TRUE(hint_waiting) << "a question without a hint before it";
      hint_waiting = false;
      ++questions;
    }
    without_hints += line + '\n';
  }
  EXPECT_GE(questions, 10);
  EXPECT_EQ(hints, questions);
  EXPECT_EQ(without_hints, plain);
  EXPECT_EQ(plain.find("Hint: "), std::string::npos);
}

// A wrong command line is refused before start-up, with status 2 and a pointer to --help.
class WrongCommandLine : public ::testing::TestWithParam<const char*> {};

TEST_P(WrongCommandLine, EndsWithStatus2AndAPointerToTheHelp) {
  const CommandRun run = run_command(std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") +
                                     program_command() + " " + GetParam() + " < /dev/null");
  EXPECT_EQ(run.status, 2) << run.output;
  EXPECT_NE(run.output.find("Try 'velvet-limit --help' for the options."), std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("Splash screen showed!"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Arguments, WrongCommandLine,
                         ::testing::Values("--seed", "--seed -1", "--seed 4294967296", "--seed 12x",
                                           "--speed 3", "--seed 5 extra"));

}  // namespace
