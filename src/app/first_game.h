// SPDX-License-Identifier: GPL-3.0-or-later
// How the first game of a run starts: new, going on with an unfinished one, or a replay.
#pragma once

#include <istream>
#include <string>

#include "app/saved_games.h"

struct Display;
struct Options;
class TerminalTable;

// How the first game starts: as ever, going on with the last one, or played back from a file;
// None: the terminal's offer could read no answer, so no game is played.
enum class FirstGame { New, GoOn, Replay, None };

// With a screen the player is offered every unfinished game, newest first, or a new game (which
// leaves them all to be gone on with later); in the terminal's view (--table) the newest is
// offered by letters; --continue goes on with the newest without asking, --continue N with
// game N. `offered`: the offer was shown.
FirstGame first_game(const Options& options, const Display& display, TerminalTable* terminal,
                     std::istream& letters, LastGame& last, bool& offered);

// One unfinished game as the offer names it: "Game 12: hand 4, 8 seats, elimination, you $480"
// (its number, the hand it stands in, its seats and mode, and the human's `money`).
std::string about_game(const LastGame& game, long long money);
