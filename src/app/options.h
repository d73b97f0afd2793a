// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: velvet-limit [--seed N] [--table] [--hints] [--stats] [--continue [N] |
// --replay FILE] | --help | --version.
#pragma once

#include <ostream>
#include <string>

struct Config;
struct Program;
struct Table;

struct Options {
  bool seeded = false;      // --seed given
  unsigned seed = 0;        // 0..4294967295
  bool go_on = false;       // --continue: the newest unfinished game goes on, without asking
  int go_on_number = 0;     // --continue N: game N goes on instead (0: the newest)
  std::string replay_path;  // --replay FILE: the journal played back with the view
  bool table = false;       // --table: the terminal shows the player's view, the log goes to a file
  bool hints = false;       // --hints: the chance to win at the human's turn
  bool stats = false;       // --stats: the player's numbers at the end of each game
};

// What the command line asks the program to do.
enum class Asked {
  PLAY,     // the game, with the options read
  HELP,     // --help: the help on standard output, status 0
  VERSION,  // --version: the name and version on standard output, status 0
  WRONG,    // an unknown or malformed option: said on standard error, status WRONG_USAGE_STATUS
};

// The exit status of a wrong command line, as the shell's own commands have it.
constexpr int WRONG_USAGE_STATUS = 2;

// Reads the arguments after the program's name into `options`. For a wrong one it writes to
// `errors` one line naming what was wrong ("velvet-limit: unknown option '--x'") and one line
// pointing to --help. The first --help or --version wins over what follows it.
Asked read_options(int argc, const char* const* argv, Options& options, std::ostream& errors);

// The help (packaging/help.txt, the same text as the manual page's): usage, options, desktop
// keys, files and exit statuses.
const char* help_text();
// "Velvet Limit <version>", the version being the project's in CMakeLists.txt.
std::string version_line();

// Ends a run that was not to play: the help or the version on `out` (status 0), nothing more for
// a wrong command line (its lines are written already; status WRONG_USAGE_STATUS).
int answer_without_playing(Asked asked, std::ostream& out);

// main_loop (app/game.h) as the command line asks: the first game may go on with the last one
// that did not end (--continue, or, with a screen, when the player takes the offer to), or play
// back a journal with the view (--replay FILE).
int main_loop(Table& table, Program& program, const Options& options);

// How the table's decks are seeded for the run: with --seed N the first deck from N, each next
// deck from one more (N, N+1, N+2, ...), so a run with the same seed and the same letters deals
// the same cards everywhere; without it each deck from the clock at that moment.
void seed_decks(Table& table, const Options& options);

// Switches the hints on when the command line or the configuration file asks for them, with
// fewer samples where the processor is slow, and lets velvet_set_hints switch them for this
// table from then on.
void set_hints(Table& table, const Options& options, const Config& config);

// For the web page's box: switches the hints of the table set_hints was given on (1) or off (0);
// they show from the human's next turn. Does nothing before set_hints.
extern "C" void velvet_set_hints(int on);
