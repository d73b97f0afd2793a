// SPDX-License-Identifier: GPL-3.0-or-later
// Where the player's files are kept, by the XDG base directories on the desktop: journals, hand
// histories and the numbers in the saves folder, the full log of a terminal game in the state
// folder, the player's own configuration in the config folder. One folder each per player, made
// when it is first asked for.
#pragma once

#include <string>

// The folder, without a trailing slash: $XDG_DATA_HOME/velvet-limit (by default
// ~/.local/share/velvet-limit) on the desktop, saves/ beside the program on the handheld (where
// no XDG_DATA_HOME is set; a port's launcher or a test may set one), /saves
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
