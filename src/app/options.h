// The command line: velvet-limit [--seed N] [--table] [--hints] [--stats] [--continue [N] |
// --replay FILE].
#pragma once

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

// Reads the arguments after the program's name into `options`. Returns false, with the usage on
// standard error, for anything else.
bool read_options(int argc, const char* const* argv, Options& options);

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
