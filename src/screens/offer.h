// SPDX-License-Identifier: GPL-3.0-or-later
// The offer, at start-up, to go on with a game that did not end.
#pragma once

#include <string>
#include <vector>

struct Display;

// Shows the unfinished games over the splash: a headline, one row per game (`games`: what each
// one is, newest first), then a row "New game", and a line naming the keys. Up and Down (keys:
// the arrows) move the lit row, B (keys b, Enter, Space) takes it; a tap or click on a row takes
// that row. Returns the index in `games` of the one to go on with, or -1 for a new game. Frees
// its picture before it returns; the page's thumbs offer every row.
int offer_games(const Display& display, const std::vector<std::string>& games);

// The offer with one game: true for going on with it.
bool offer_to_go_on(const Display& display, const std::string& about);
