// Where the player's games are kept: journals, hand histories, the numbers, the full log of a
// terminal game. One folder per player, made when it is first asked for.
#pragma once

#include <string>

// The folder, without a trailing slash: $XDG_DATA_HOME/velvet-limit (by default
// ~/.local/share/velvet-limit) on the desktop, saves/ beside the program on the handheld, /saves
// in the web page (the page keeps it in the browser's storage). Made with its parents when
// missing. Empty when it cannot be made (nowhere to keep games: the caller says so once and plays
// on).
std::string saves_folder();

// The number the next game's files take: one more than the highest N of any "game-N.*" in
// `folder` (1 in an empty or missing folder), so numbers only grow, even after old games went.
int next_game_number(const std::string& folder);

// "<folder>/game-<N><suffix>", N written with at least six digits ("game-000042.journal").
std::string game_file(const std::string& folder, int number, const char* suffix);

// Makes what was written to the open `file` last: synced to the disk on the desktop and the
// handheld; in the page, the folder is copied into the browser's storage as well.
void keep_written(int file);
