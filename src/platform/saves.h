// SPDX-License-Identifier: GPL-3.0-or-later
// Where the player's files are kept, by the XDG base directories on the desktop: journals, hand
// histories and the numbers in the saves folder, the full log of a terminal game in the state
// folder, the player's own configuration in the config folder. One folder each per player, made
// when it is first asked for.
#pragma once

#include <string>
#include <vector>

// The folder, without a trailing slash: $XDG_DATA_HOME/velvet-limit (by default
// ~/.local/share/velvet-limit) on the desktop, saves/ beside the program on the handheld (where
// no XDG_DATA_HOME is set; a port's launcher or a test may set one), /saves
// in the web page (the page keeps it in the browser's storage). Made with its parents when
// missing. Empty when it cannot be made (nowhere to keep games: the caller says so once and plays
// on).
std::string saves_folder();

// The highest game number a file may carry; a "game-N..." with a larger N is not this game's.
constexpr int LARGEST_GAME_NUMBER = 999999999;

// The game number N of a name "game-N..." (at least six digits, 1 to LARGEST_GAME_NUMBER); 0
// when it is not a game's name, -1 when its number is out of range. `used` is where the rest of
// the name starts.
int game_number_of(const char* name, size_t* used = nullptr);

// A file in the saves folder whose name starts "game-N" (game_number_of).
struct GameFile {
  std::string name;    // as it is in the folder
  int number;          // N, or -1 when it is out of range
  std::string suffix;  // what follows "game-N"
  // The name is exactly one the game gives its files: N as game_file writes it, and a suffix of
  // the game's own (".journal", ".journal.damaged", ".journal.damaged-K", ".hands.txt",
  // ".numbers.txt", ".log", or any of these with the ".new-P" of a rewrite a stop left behind).
  bool own;
};

// The one scan of a folder for game files: every entry whose name starts "game-N", in the
// folder's order; none in a missing folder.
std::vector<GameFile> game_files(const std::string& folder);

// The numbers of the files in `files` of the game's own exact name "game-N<suffix>", highest
// first, each once.
std::vector<int> game_numbers_with(const std::vector<GameFile>& files, const char* suffix);

// The number the next game's files take: one more than the highest N of any "game-N.*" in
// `folder` (1 in an empty or missing folder), so numbers only grow, even after old games went.
// A name whose number is out of range is said once on standard error and left alone; 0 when the
// largest number is taken (no new game can be kept).
int next_game_number(const std::string& folder);

// "<folder>/game-<N><suffix>", N written with at least six digits ("game-000042.journal").
std::string game_file(const std::string& folder, int number, const char* suffix);

// Makes what was written to the open `file` last: synced to the disk on the desktop and the
// handheld; in the page, the folder is copied into the browser's storage as well.
void keep_written(int file);

// The full logs of terminal games: $XDG_STATE_HOME/velvet-limit (by default
// ~/.local/state/velvet-limit) on the desktop; on the handheld and in the page the saves folder,
// as everything there stays together. Made with its parents when missing; empty when it cannot
// be made.
std::string state_folder();

// The player's own configuration file: $XDG_CONFIG_HOME/velvet-limit/config.txt (by default
// ~/.config/velvet-limit/config.txt) on the desktop and on a port whose launcher sets
// XDG_CONFIG_HOME; empty on the handheld without it and in the page, where the shipped
// configuration is the only one. Nothing is made: it is only read.
std::string user_config_file();

// Bounds on what the game reads back from the saves folder (and from a journal played back): a
// file larger, or a line longer, is not one the game made.
constexpr long long LONGEST_SAVES_FILE = 16LL << 20;
constexpr size_t LONGEST_SAVES_LINE = 4096;

// Opens a file of the saves folder as only a file the game made can be: never through a
// symbolic link, never waiting on a FIFO or a device (opened without blocking, then it must be
// a regular file). `flags` as for open(2); O_NOFOLLOW is added unless `follow` (a file the
// player named). -1 with the reason in `why` when it cannot be, or is not, such a file.
int open_saves_file(const std::string& path, int flags, std::string& why, bool follow = false);

// The whole of a regular file, opened as open_saves_file does, at most LONGEST_SAVES_FILE
// bytes; false with the reason in `why`.
bool read_saves_file(const std::string& path, std::string& text, std::string& why,
                     bool follow = false);
bool read_saves_file(int file, std::string& text, std::string& why);

// Writes `text` as the whole new content of `path` so that a stop at any moment leaves either
// the old file or the new one: a new file beside it, written, synced, renamed over the old,
// and the folder synced. With `kept`, the new file stays open for more lines (its descriptor,
// locked as lock_game_file does before the rename makes it seen), else it is closed. False with
// the reason in `why`; the old file is then as it was.
bool rewrite_whole(const std::string& path, const std::string& text, std::string& why,
                   int* kept = nullptr);

// Writes all of `text` to the open `file`, going on after a write a signal broke off; false on a
// failed write (the reason in errno: ENOSPC when nothing more could be written).
bool write_all(int file, const std::string& text);

// Takes the one writer's lock on an open game file (an advisory lock, let go when the file is
// closed): false when another instance of the game holds it. In the page, a claim that no other
// tab holds, and false too when this tab's copy of the file is older than another tab's.
bool lock_game_file(int file);
