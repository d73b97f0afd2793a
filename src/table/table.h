// SPDX-License-Identifier: GPL-3.0-or-later
// A table as one value: the rules' settings, the table's state, its random numbers, its log and
// where it is shown and asked. Every rule of the game takes the table it works on; a program
// or test holds as many tables as it needs.
#pragma once

#include <functional>
#include <iostream>
#include <istream>
#include <vector>

#include "log/log.h"
#include "table/hint.h"
#include "cards/random.h"
#include "table/state.h"

class TableEvents;
struct TableView;

// What seeds the table's generator at each new deck: `next`, which then moves on by `step`
// (step 0: every deck from the same seed), or, when `clock` is set, its reading at that moment.
struct DeckSeeds {
  unsigned next = 1;
  unsigned step = 0;
  std::function<unsigned()> clock = nullptr;

  // The seed of the next deck.
  unsigned take();
};

struct Table {
  Rules rules;
  TableState state;
  Random random;                      // every draw of the table: deck, seating, opponents
  DeckSeeds deck_seeds;               // reseeds `random` at every new deck
  Log log;                            // standard output; Log::muted() writes and formats nothing
  std::istream* letters = &std::cin;  // the human's typed letters
  // Typed at a terminal, one letter a line: what follows the letter on its line is dropped.
  bool letters_by_line = false;
  const TableView* view = nullptr;      // null: the table plays silently
  std::vector<TableEvents*> listeners;  // told what happens (table/events.h); not owned
  HintSettings hints;                   // the chance to win at the human's turn: off by default
  Hint hint;                            // the last one shown, for the view to draw
};
