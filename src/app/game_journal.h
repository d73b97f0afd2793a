// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's life in a game: started with a new game, gone on with after a replay of the
// last one, mended when it was not sound, and read back for a replay.
#pragma once

#include <string>

#include "app/saved_games.h"
#include "records/journal_writer.h"
#include "records/replay.h"
#include "table/table.h"

struct Program;
struct ViewSettings;

// The clock that seeds each new deck (SDL's milliseconds since start-up).
unsigned clock_seed();

// One game's journal: where the game is kept, the file and the table's listener that writes it.
struct GameJournal {
  SavedGame saved;
  JournalFile file;
  JournalWriter recorder{&file, {}};
};

// Starts the journal of a new game at the table, in the saves folder, under the reserved number
// if there is one (which is used up then), and lets the oldest games go; says once when the game
// cannot be kept.
void start_journal(GameJournal& journal, const Table& table, const ViewSettings& view,
                   int& reserved_number);

// The journal's game at the table and on the screen; returns how its decks go on being seeded
// once its own seeds are used up.
DeckSeeds take_header(Table& table, Program& program, const LastGame& last);

// Once the replay of the last game goes live: its journal goes on where it stopped, or, when it
// was not sound to its end, is set aside and written anew as far as it was sound.
void journal_goes_on(GameJournal& journal, LastGame& last, const JournalReplay& replay);

// Reads the journal at `path` (a file the player names) into `last` for a replay; a fault is
// said on standard error. Whether it has a header to play from.
bool read_replay(const std::string& path, LastGame& last);
