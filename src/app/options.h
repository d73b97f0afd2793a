// The command line: velvet-limit [--seed N] [--stats].
#pragma once

struct Table;

struct Options {
  bool seeded = false;  // --seed given
  unsigned seed = 0;    // 0..4294967295
  bool stats = false;   // --stats: the player's numbers at the end of each game
};

// Reads the arguments after the program's name into `options`. Returns false, with the usage on
// standard error, for anything else.
bool read_options(int argc, const char* const* argv, Options& options);

// How the table's decks are seeded for the run: with --seed N the first deck from N, each next
// deck from one more (N, N+1, N+2, ...), so a run with the same seed and the same letters deals
// the same cards everywhere; without it each deck from the clock at that moment.
void seed_decks(Table& table, const Options& options);
