// SPDX-License-Identifier: GPL-3.0-or-later
// Games that stopped anywhere go on where they stood: the screen after going on is the one the
// player saw at that moment (the trace's screen hashes), and from there the log and the journal
// are the uninterrupted game's. Journals that are not sound, and folders that cannot be written,
// are named in one line on standard error while play goes on.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/first_game.h"
#include "app/game.h"
#include "app/options.h"
#include "app/saved_games.h"
#include "fixture_file.h"
#include "gfx/display.h"
#include "input/wait.h"
#include "platform/buttons.h"
#include "platform/platform.h"
#include "platform/saves.h"
#include "platform/seams.h"
#include "records/journal.h"
#include "screen_trace.h"
#include "screens/menu.h"
#include "support.h"
#include "table/table.h"

namespace {

constexpr unsigned FIRST_SEED = 2600;
// No typos: every letter is a choice, and the journal has one line for each.
const std::string LETTERS = "ccffkcbcfcfffccbkfcfkcfcfffcbcc";

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_file(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A folder of this test's own as the saves' home, empty.
std::string fresh_data_home(const std::string& name) {
  const std::string home = std::string(std::getenv("XDG_DATA_HOME")) + "/" + name;
  mkdir(home.c_str(), 0700);
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  return home + "/velvet-limit";
}

// What a test seam throws to stop the game where a kill would.
struct Stopped {};

// One headless game in process, traced: its log and trace, with the letters typed. `stopped`
// tells whether a seam stopped it (Stopped).
std::string traced_game(const std::string& letters, const Options& options,
                        bool* stopped = nullptr) {
  reset_everything();
  Table table;
  table.rules.seat_count = 8;
  table.rules.elimination_mode = true;
  table.deck_seeds = {FIRST_SEED, 1};
  std::istringstream typed(letters);
  table.letters = &typed;
  LogCapture log;
  std::string text;
  Program program;
  program.display = test_display();
  {
    ScreenTrace trace;
    try {
      EXPECT_EQ(main_loop(table, program, options), 0);
    } catch (const Stopped&) {
      if (!stopped) throw;
      *stopped = true;
    }
  }
  free_table_pictures(program.display);
  text = log.text();
  reset_everything();
  return text;
}

struct Uninterrupted {
  std::string trace;
  std::string journal;
};

const Uninterrupted& uninterrupted() {
  static const Uninterrupted game = [] {
    const std::string folder = fresh_data_home("uninterrupted");
    Uninterrupted played;
    played.trace = traced_game(LETTERS, Options{});
    played.journal = read_file(game_file(folder, 1, ".journal"));
    return played;
  }();
  return game;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line + "\n");
  return lines;
}

// Cut after this many of the journal's lines past its header, the game goes on with --continue.
class StoppedGame : public ::testing::TestWithParam<int> {};

TEST_P(StoppedGame, GoesOnOnTheScreenThePlayerSawAndPlaysAsIfNeverStopped) {
  const Uninterrupted& whole = uninterrupted();
  const std::vector<std::string> lines = lines_of(whole.journal);
  // Its letters ran out before the game's own end: it is kept open, to go on with.
  ASSERT_NE(lines.back().compare(0, 8, "finished"), 0);
  const size_t kept = 8 + GetParam();
  ASSERT_LT(kept, lines.size() - 1);
  std::string cut;
  int choices = 0;
  for (size_t i = 0; i < kept; ++i) {
    cut += lines[i];
    choices += lines[i].compare(0, 7, "choose ") == 0;
  }
  const std::string folder = fresh_data_home("stopped-" + std::to_string(GetParam()));
  mkdir(folder.c_str(), 0700);
  write_file(game_file(folder, 1, ".journal"), cut);

  Options go_on;
  go_on.go_on = true;
  const std::string resumed = traced_game(LETTERS.substr(choices), go_on);

  // The first picture after going on, and everything after it, as the uninterrupted game had.
  const size_t first_flip = resumed.find("~ flip screen ");
  ASSERT_NE(first_flip, std::string::npos);
  const size_t after_flip = resumed.find('\n', first_flip) + 1;
  const std::string tail = resumed.substr(after_flip);
  ASSERT_GE(count_of(tail, "~ flip screen "), 20);
  ASSERT_GT(whole.trace.size(), tail.size());
  const size_t at = whole.trace.size() - tail.size();
  ASSERT_EQ(whole.trace.substr(at), tail) << first_difference(whole.trace.substr(at), tail);
  const size_t whole_flip = whole.trace.rfind("~ flip screen ", at);
  ASSERT_NE(whole_flip, std::string::npos);
  // The screen's hash (the draw counts differ: the muted replay logged nothing before it).
  EXPECT_EQ(whole.trace.substr(whole_flip, 22), resumed.substr(first_flip, 22));
  EXPECT_EQ(whole.trace.find('\n', whole_flip) + 1, at) << "the flip is the last line before";
  EXPECT_EQ(read_file(game_file(folder, 1, ".journal")), whole.journal);
}

INSTANTIATE_TEST_SUITE_P(AfterLines, StoppedGame, ::testing::Values(0, 1, 2, 3, 6, 11, 17, 25));

// The real program with --continue, in a saves folder of the case's own.
struct ProgramRun {
  int status;
  std::string output;  // standard output
  std::string errors;  // standard error
};

ProgramRun run_program(const std::string& data_home, const std::string& letters,
                       const std::string& arguments, const std::string& limits = "") {
  const std::string errors = unique_temp_file("velvet_journal_errors", ".txt");
  // In a subshell: run_command sends what is left of standard error to the output.
  const CommandRun run = run_command("cd '" VELVET_SOURCE_DIR "' && (" + limits + "printf '" +
                                     letters + "' | XDG_DATA_HOME='" + data_home +
                                     "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 120 " +
                                     program_command() + " " + arguments + " 2>'" + errors + "')");
  ProgramRun result{run.status, run.output, read_file(errors)};
  std::remove(errors.c_str());
  return result;
}

// What is in the saves folder before the program goes on, what it says, what it keeps.
struct FolderCase {
  const char* what;
  std::string (*journal)();  // the last game's journal ("" for none)
  const char* says;          // a part of the one line on standard error
  bool kept_aside;           // the journal is found again as game-000001.journal.damaged
  bool goes_on;              // the game goes on with game 1 (else a new game 2 starts)
};

std::string cut_in_its_last_line() {
  const std::string& journal = uninterrupted().journal;
  const std::string head = journal.substr(0, journal.find("choose 2 "));
  return head + "choose 2 0";
}

std::string of_another_version() {
  std::string journal = uninterrupted().journal;
  return "velvet-limit journal 7" + journal.substr(journal.find("  #"), 300);
}

std::string none() {
  return "";
}

const FolderCase FOLDER_CASES[] = {
    {"no unfinished game", none, "there is no unfinished game to go on with", false, false},
    {"last line cut short", cut_in_its_last_line, "is cut short", true, true},
    {"another version", of_another_version, "version 7", false, false},
};

class GoingOn : public ::testing::TestWithParam<FolderCase> {};

TEST_P(GoingOn, SaysWhatIsWrongInOneLineAndPlays) {
  const FolderCase& folder_case = GetParam();
  uninterrupted();  // played first, in a folder of its own
  const std::string home = fresh_data_home(case_name(folder_case.what));
  mkdir(home.c_str(), 0700);
  const std::string journal_path = game_file(home, 1, ".journal");
  const std::string journal = folder_case.journal();
  if (!journal.empty()) write_file(journal_path, journal);

  const ProgramRun run =
      run_program(std::string(std::getenv("XDG_DATA_HOME")), "fffcf", "--continue");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(count_of(run.errors, "\n"), 1) << run.errors;
  EXPECT_NE(run.errors.find(folder_case.says), std::string::npos) << run.errors;
  EXPECT_NE(run.output.find("No joystick, so there is no menu"), std::string::npos);
  if (folder_case.kept_aside) {
    EXPECT_NE(run.errors.find(journal_path), std::string::npos) << run.errors;
    EXPECT_EQ(read_file(journal_path + ".damaged"), journal) << "the damaged journal as it was";
  }
  const int played = folder_case.goes_on || journal.empty() ? 1 : 2;
  const JournalRead read = [&] {
    std::istringstream in(read_file(game_file(home, played, ".journal")));
    return read_journal(in);
  }();
  EXPECT_EQ(read.fault, "");
  EXPECT_EQ(read.end, JournalEnd::Open) << "the letters ran out: the game is kept to go on with";
  if (!journal.empty() && !folder_case.goes_on) {
    EXPECT_EQ(read_file(journal_path), journal) << "an old journal is never written over";
  }
}

INSTANTIATE_TEST_SUITE_P(Folders, GoingOn, ::testing::ValuesIn(FOLDER_CASES),
                         [](const auto& info) { return case_name(info.param.what); });

// Where the game cannot be kept it says so once, and play goes on to its end.
TEST(SavesFolder, AFullDiskSaysOnceThatTheGameIsNotKept) {
  const std::string home = fresh_data_home("full-disk");
  // Files may not grow past one block: the journal's first lines fill it.
  const ProgramRun run = run_program(std::string(std::getenv("XDG_DATA_HOME")), "fffcfcfcf", "",
                                     "trap '' XFSZ; ulimit -f 1; ");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(count_of(run.errors, "this game is not being kept"), 1) << run.errors;
  EXPECT_NE(run.errors.find(game_file(home, 1, ".journal")), std::string::npos) << run.errors;
  EXPECT_NE(run.output.find("No joystick, so there is no menu"), std::string::npos);
}

TEST(SavesFolder, NoFolderSaysOnceThatTheGameIsNotKept) {
  const ProgramRun run = run_program("/proc/velvet-no-folder", "fff", "");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(count_of(run.errors, "this game is not being kept"), 1) << run.errors;
  EXPECT_NE(run.output.find("No joystick, so there is no menu"), std::string::npos);
}

// Old games go: the files of the last 20 stay.
TEST(SavesFolder, KeepsTheFilesOfTheLastTwentyGames) {
  const std::string home = fresh_data_home("twenty");
  mkdir(home.c_str(), 0700);
  for (int number = 1; number <= 25; ++number) {
    write_file(game_file(home, number, ".journal"), "x");
    write_file(game_file(home, number, ".hands.txt"), "x");
  }
  // The game's own other names go with their game; the player's files and folders stay.
  write_file(game_file(home, 1, ".journal.damaged-2"), "x");
  write_file(game_file(home, 2, ".log"), "x");
  write_file(game_file(home, 3, ".journal.new-123"), "x");
  const std::vector<std::string> players = {game_file(home, 1, " my notes.txt"),
                                            game_file(home, 2, ".journal.txt"),
                                            home + "/game-1.journal", game_file(home, 4, ".d")};
  for (const std::string& path : players) write_file(path, "mine");
  const std::string folder = game_file(home, 3, ".hands.txt.d");
  mkdir(folder.c_str(), 0700);
  let_old_games_go(home);
  for (int number = 1; number <= 25; ++number) {
    struct stat info {};
    const bool kept = number > 5;
    EXPECT_EQ(stat(game_file(home, number, ".journal").c_str(), &info) == 0, kept) << number;
    EXPECT_EQ(stat(game_file(home, number, ".hands.txt").c_str(), &info) == 0, kept) << number;
  }
  struct stat info {};
  EXPECT_NE(stat(game_file(home, 1, ".journal.damaged-2").c_str(), &info), 0);
  EXPECT_NE(stat(game_file(home, 2, ".log").c_str(), &info), 0);
  EXPECT_NE(stat(game_file(home, 3, ".journal.new-123").c_str(), &info), 0);
  for (const std::string& path : players) EXPECT_EQ(read_file(path), "mine") << path;
  EXPECT_EQ(stat(folder.c_str(), &info), 0);
}

// Files around the journal that the game did not make, games another instance plays, numbers
// out of range, a full disk: the real program in a folder of the case's own. Each case ends with
// nothing lost, nothing outside the saves folder touched, nothing hung, every loss said.
struct Hostile {
  const char* what;
  // Lays the case out in `saves` (and `outside`, a file beside the folder); returns a file to
  // hold open while the program runs (another instance's lock), or -1.
  std::function<int(const std::string& saves, const std::string& outside)> lay;
  std::string arguments;
  std::string limits;
  std::vector<std::string> says;  // parts of standard error, each said exactly once
  int status;                     // the program's exit status
  int whole_game;                 // the game whose journal is sound and played on (0: none)
};

const std::string OUTSIDE_TEXT = "the player's own file, outside the saves folder\n";

// The uninterrupted game's journal cut after its 11th line, still open.
std::string open_journal() {
  const std::vector<std::string> lines = lines_of(uninterrupted().journal);
  std::string text;
  for (size_t i = 0; i < 11; ++i) text += lines[i];
  return text;
}

// The open journal with its background line naming `picture`, signed anew.
std::string journal_naming(const std::string& picture) {
  std::vector<std::string> lines = lines_of(open_journal());
  JournalSigner signer;
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string line = lines[i].substr(0, lines[i].rfind("  #"));
    if (i == 5) line = "background " + picture;
    text += signer.sign(line);
  }
  return text;
}

int link_to_outside(const std::string& link, const std::string& outside) {
  EXPECT_EQ(symlink(outside.c_str(), link.c_str()), 0) << link;
  return -1;
}

// Lays a file of `text` named `name` in the saves folder.
std::function<int(const std::string&, const std::string&)> file_named(std::string name,
                                                                      std::string text) {
  return [name, text](const std::string& saves, const std::string&) {
    write_file(saves + "/" + name, text);
    return -1;
  };
}

int fifo_at(const std::string& path) {
  EXPECT_EQ(mkfifo(path.c_str(), 0600), 0) << path;
  return -1;
}

// Lays a FIFO, or a link to the file outside, named `name` in the saves folder.
std::function<int(const std::string&, const std::string&)> fifo_named(std::string name) {
  return
      [name](const std::string& saves, const std::string&) { return fifo_at(saves + "/" + name); };
}

std::function<int(const std::string&, const std::string&)> link_named(std::string name) {
  return [name](const std::string& saves, const std::string& outside) {
    return link_to_outside(saves + "/" + name, outside);
  };
}

// Whether the address space may be bounded: not under an emulator or a sanitizer, which reserve
// more than any bound that shows a fault.
std::string memory_limit() {
#if defined(__SANITIZE_ADDRESS__)
  return "";
#else
  return std::string(VELVET_EMULATOR).empty() ? "ulimit -v 1048576; " : "";
#endif
}

const std::vector<Hostile>& hostile_cases() {
  static const std::vector<Hostile> cases = {
      {"a game another instance plays",
       [](const std::string& saves, const std::string&) {
         write_file(game_file(saves, 1, ".journal"), open_journal());
         LastGame held = find_last_game(saves);  // as the other instance does
         EXPECT_EQ(held.number, 1);
         return held.file.release();
       },
       "--continue",
       "",
       {"game-000001.journal is being played by another instance"},
       0,
       2},
      {"the last journal a link out of the folder",
       [](const std::string& saves, const std::string& outside) {
         write_file(outside, open_journal());
         return link_to_outside(game_file(saves, 1, ".journal"), outside);
       },
       "--continue",
       "",
       {"is a symbolic link"},
       0,
       2},
      {"the next journal a link out of the folder",
       link_named("game-000001.journal"),
       "",
       "",
       {},
       0,
       2},
      {"the numbers file a link out of the folder",
       link_named("game-000001.numbers.txt"),
       "",
       "",
       {"game-000001.numbers.txt is a symbolic link"},
       0,
       2},
      {"stats.json a link out of the folder", link_named("stats.json"), "", "", {}, 0, 1},
      {"the last journal a FIFO",
       fifo_named("game-000001.journal"),
       "--continue",
       "",
       {"is not a regular file"},
       0,
       2},
      {"the numbers file a FIFO",
       fifo_named("game-000001.numbers.txt"),
       "",
       "",
       {"game-000001.numbers.txt is not a regular file"},
       0,
       2},
      {"stats.json a FIFO", fifo_named("stats.json"), "", "", {}, 0, 1},
      {"a FIFO named in a journal",
       [](const std::string& saves, const std::string&) {
         const std::string fifo = saves + "/picture.png";
         fifo_at(fifo);
         write_file(game_file(saves, 1, ".journal"), journal_naming(fifo));
         return -1;
       },
       "--continue",
       "",
       {"names the picture"},
       0,
       1},
      {"a journal naming a file outside the data folder",
       [](const std::string& saves, const std::string&) {
         write_file(game_file(saves, 1, ".journal"), journal_naming("/etc/passwd"));
         return -1;
       },
       "--continue",
       "",
       {"names the picture \"/etc/passwd\""},
       0,
       1},
      {"a journal in CR LF lines",
       [](const std::string& saves, const std::string&) {
         std::string crlf;
         for (const std::string& line : lines_of(open_journal()))
           crlf += line.substr(0, line.size() - 1) + "\r\n";
         write_file(game_file(saves, 1, ".journal"), crlf);
         return -1;
       },
       "--continue",
       "",
       {},
       0,
       1},
      {"replay of /dev/zero under a memory limit",
       [](const std::string&, const std::string&) { return -1; },
       "--replay /dev/zero",
       memory_limit(),
       {"/dev/zero is not a regular file"},
       1,
       0},
      {"replay of one line of 100 KB",
       [](const std::string&, const std::string& outside) {
         write_file(outside, std::string(100000, 'x'));
         return -1;
       },
       "--replay OUTSIDE",
       "",
       {"line 1 is longer than 4096 bytes"},
       1,
       0},
      {"replay of a file past the size bound",
       [](const std::string&, const std::string& outside) {
         write_file(outside, OUTSIDE_TEXT);
         EXPECT_EQ(truncate(outside.c_str(), 17 << 20), 0);
         return -1;
       },
       "--replay OUTSIDE",
       memory_limit(),
       {"is larger than 16 MiB"},
       1,
       0},
      {"an empty journal numbered past the range",
       file_named("game-2147483647.journal", ""),
       "",
       "",
       {"game-2147483647.journal carries a game number past 999999999"},
       0,
       1},
      {"a number past what sscanf reads",
       file_named("game-99999999999999999999.hands.txt", "PokerStars Hand #1:\n"),
       "",
       "",
       {"game-99999999999999999999.hands.txt carries a game number past"},
       0,
       1},
      {"a journal with the largest game number",
       file_named("game-999999999.journal", ""),
       "",
       "",
       {"no game number is left"},
       0,
       0},
      {"a full disk for the hand history",
       [](const std::string&, const std::string&) { return -1; },
       "",
       "trap '' XFSZ; ulimit -f 2; ",
       {"the game's hand history is not being kept"},
       0,
       1},
  };
  return cases;
}

class HostileFolder : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileFolder, NothingLostNothingOutsideTouchedNothingHungEveryLossSaid) {
  const Hostile& hostile = GetParam();
  uninterrupted();
  const std::string saves = fresh_data_home("hostile-" + case_name(hostile.what));
  mkdir(saves.c_str(), 0700);
  const std::string outside = saves + "-outside.txt";
  write_file(outside, OUTSIDE_TEXT);
  const HeldFile held(hostile.lay(saves, outside));
  const std::string before = read_file(outside);
  std::string arguments = hostile.arguments;
  if (const size_t at = arguments.find("OUTSIDE"); at != std::string::npos)
    arguments.replace(at, 7, outside);
  struct stat info {};
  const std::string first_journal = game_file(saves, 1, ".journal");
  const bool regular = lstat(first_journal.c_str(), &info) == 0 && S_ISREG(info.st_mode);
  const std::string journal_before = regular ? read_file(first_journal) : "";

  const ProgramRun run =
      run_program(std::string(std::getenv("XDG_DATA_HOME")), "f", arguments, hostile.limits);
  EXPECT_EQ(run.status, hostile.status) << run.errors;
  for (const std::string& part : hostile.says)
    EXPECT_EQ(count_of(run.errors, part), 1) << part << " in:\n" << run.errors;
  if (hostile.says.empty()) {
    EXPECT_EQ(run.errors, "");
  }
  for (const std::string& line : lines_of(run.errors))
    EXPECT_LT(line.size(), 400u) << "a message quotes only a short piece";
  EXPECT_EQ(read_file(outside), before) << "nothing outside the saves folder is touched";
  if (hostile.whole_game > 0) {
    std::istringstream in(read_file(game_file(saves, hostile.whole_game, ".journal")));
    const JournalRead read = read_journal(in);
    EXPECT_EQ(read.fault, "");
    EXPECT_EQ(read.end, JournalEnd::Open) << "the letters ran out: the game is kept to go on with";
    EXPECT_FALSE(read.entries.empty());
  }
  if (hostile.whole_game > 1 && held.get() >= 0) {
    EXPECT_EQ(read_file(game_file(saves, 1, ".journal")), journal_before)
        << "another instance's game is never written";
  }
  if (lstat((saves + "/stats.json").c_str(), &info) == 0 && hostile.whole_game > 0) {
    EXPECT_TRUE(S_ISREG(info.st_mode)) << "stats.json is the game's own file";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileFolder, ::testing::ValuesIn(hostile_cases()),
                         [](const auto& info) { return case_name(info.param.what); });

// A stop at any write of a damaged journal's mend leaves the journal as it was or mended, never
// less: the next start mends it (again) and the game ends as the uninterrupted one.
TEST(MendedJournal, AStopAtEveryWriteLeavesTheOldJournalOrTheMendedOne) {
  const Uninterrupted& whole = uninterrupted();
  const std::string cut = cut_in_its_last_line();
  const std::string sound = cut.substr(0, cut.rfind('\n') + 1);
  int choices = 0;
  for (const std::string& line : lines_of(sound)) choices += line.compare(0, 7, "choose ") == 0;
  Options go_on;
  go_on.go_on = true;
  static int stop_at = 0, steps = 0;
  int stops = 0;
  const std::string home = std::getenv("XDG_DATA_HOME");
  for (stop_at = 0;; ++stop_at) {
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    const std::string folder = fresh_data_home("mend-stopped-" + std::to_string(stop_at));
    mkdir(folder.c_str(), 0700);
    const std::string path = game_file(folder, 1, ".journal");
    write_file(path, cut);
    steps = 0;
    // Only the journal's mend: stats.json is written whole too, after the game.
    seams->before_saves_step = [](const char*, const std::string& path) {
      if (path.find(".journal") != std::string::npos && steps++ == stop_at) throw Stopped{};
    };
    bool stopped = false;
    traced_game(LETTERS.substr(choices), go_on, &stopped);
    seams->before_saves_step = nullptr;
    if (!stopped) break;
    ++stops;
    const std::string left = read_file(path);
    EXPECT_TRUE(left == cut || left == sound) << "stopped at step " << stop_at << ":\n" << left;
    // Started again, the game is whole.
    traced_game(LETTERS.substr(choices), go_on);
    EXPECT_EQ(read_file(path), whole.journal) << "stopped at step " << stop_at;
    EXPECT_EQ(read_file(path + ".damaged"), cut) << "the damaged journal as it was";
  }
  EXPECT_GE(stops, 8) << "two files written whole: open, write, sync, rename, folder sync";
}

}  // namespace

namespace {

// A journal played back with --replay, as the window would (buttons present): its log. The
// replay must never wait for a button at the human's turn, the result or the final win.
std::string replayed(const std::string& path, int& status, int& turn_waits) {
  reset_everything();
  test_device().joystick_present = true;
  turn_waits = 0;
  seams->before_wait = [&](WaitSite site) {
    if (site == WaitSite::HumanTurn || site == WaitSite::Result || site == WaitSite::FinalWin)
      ++turn_waits;
    push_button(BUTTON_B);  // were it to wait, this would answer it
  };
  Table table;
  LogCapture log;
  Program program;
  program.display = test_display();
  Options options;
  options.replay_path = path;
  status = main_loop(table, program, options);
  free_table_pictures(program.display);
  const std::string text = log.text();
  reset_everything();
  return text;
}

// A whole elimination game played to its end by folding: its journal ends in "finished".
std::string finished_journal(const std::string& folder) {
  reset_everything();
  Table table;
  table.rules.seat_count = 3;
  table.rules.elimination_mode = true;
  table.deck_seeds = {FIRST_SEED, 1};
  std::istringstream typed(std::string(2000, 'f'));
  table.letters = &typed;
  LogCapture log;
  Program program;
  program.display = test_display();
  EXPECT_EQ(main_loop(table, program, Options{}), 0);
  free_table_pictures(program.display);
  reset_everything();
  return read_file(game_file(folder, 1, ".journal"));
}

}  // namespace

// A replay plays by itself to where its journal ends, the journal's choices and never a button,
// and ends the program with status 0: a finished game at its own end, an unfinished one where
// its journal stops, saying so, without a hand invented after it.
TEST(Replay, PlaysByItselfToTheJournalsEndAndEndsWithStatusZero) {
  const std::string folder = fresh_data_home("replay-finished");
  const std::string finished = finished_journal(folder);
  ASSERT_NE(finished.find("\nfinished"), std::string::npos) << "the game did not end by itself";
  const std::string finished_path = unique_temp_file("velvet_replay_finished", ".journal");
  write_file(finished_path, finished);
  int status = -1, waits = -1;
  std::string log = replayed(finished_path, status, waits);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(waits, 0) << "the replay waited for a press";
  EXPECT_EQ(log.find("The journal ends here"), std::string::npos);
  EXPECT_EQ(count_of(log, "Fold!!"), count_of(finished, "choose ")) << "every choice, as made";

  const std::string unfinished_path = unique_temp_file("velvet_replay_unfinished", ".journal");
  write_file(unfinished_path, uninterrupted().journal);
  log = replayed(unfinished_path, status, waits);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(waits, 0) << "the replay waited for a press";
  EXPECT_NE(log.find("The journal ends here: the replay stops"), std::string::npos);
  const size_t end = log.find("The journal ends here");
  EXPECT_EQ(log.find("FINISHED", end), std::string::npos) << "a showdown invented after its end";
  std::remove(finished_path.c_str());
  std::remove(unfinished_path.c_str());
}

// Going broke in the elimination game shows the end screen before the menu, and the game is
// closed: its journal finished, so no offer comes for it.
TEST(GameOver, GoingBrokeShowsTheEndScreenBeforeTheMenuAndClosesTheGame) {
  const std::string folder = fresh_data_home("game-over");
  reset_everything();
  test_device().joystick_present = true;
  struct AtTheMenu {};
  std::vector<std::string> sites;
  LogCapture log;
  seams->before_wait = [&](WaitSite site) {
    if (site == WaitSite::Menu) {
      if (!sites.empty()) throw AtTheMenu{};  // the menu after the game: the test ends there
      push_button(BUTTON_DOWN);               // the first visit starts the elimination game
      push_button(BUTTON_B);
      sites.push_back("menu");
      return;
    }
    if (site == WaitSite::HumanTurn) return push_button(BUTTON_A);  // folds, hand after hand
    sites.push_back(log.contains("The game is over: the human is out of money") ? "end screen"
                                                                                : "wait");
    push_button(BUTTON_B);
  };
  Table table;
  table.deck_seeds = {FIRST_SEED, 1};
  Program program;
  program.display = test_display();
  EXPECT_THROW(main_loop(table, program, Options{}), AtTheMenu);
  free_menu_resources(program.menu);  // the menu visit left by the throw, as shutdown frees it
  free_table_pictures(program.display);
  reset_everything();
  ASSERT_FALSE(sites.empty());
  EXPECT_EQ(sites.back(), "end screen") << "the last wait before the menu";
  EXPECT_TRUE(table.rules.elimination_mode);
  const std::string journal = read_file(game_file(folder, 1, ".journal"));
  EXPECT_NE(journal.find("\nfinished"), std::string::npos);
  EXPECT_TRUE(find_unfinished_games(folder).empty());
}

// The offer lists every unfinished game, newest first, each named by its number, hand, seats,
// mode and the human's money; finished and abandoned games are not among them.
TEST(UnfinishedGames, AreListedNewestFirstWithWhatTheOfferSays) {
  const std::string folder = fresh_data_home("unfinished-games");
  mkdir(folder.c_str(), 0700);
  const std::string open = uninterrupted().journal;
  for (int number = 1; number <= 4; ++number)
    write_file(game_file(folder, number, ".journal"), open);
  std::istringstream in(open);
  const JournalRead read = read_journal(in);
  mark_journal(game_file(folder, 2, ".journal"), read, FINISHED_TEXT);
  mark_journal(game_file(folder, 4, ".journal"), read, ABANDONED_TEXT);
  const std::vector<LastGame> games = find_unfinished_games(folder);
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].number, 3);
  EXPECT_EQ(games[1].number, 1);
  int hands = 0;
  for (const JournalEntry& entry : read.entries)
    if (!entry.is_deck) hands = entry.hand + 1;
  EXPECT_EQ(about_game(games[0], -45),
            "Game 3: hand " + std::to_string(hands) + ", 8 seats, elimination, you -$45");
}
