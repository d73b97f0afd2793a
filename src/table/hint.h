// SPDX-License-Identifier: GPL-3.0-or-later
// The hint at the human's turn: the name of the human's hand and the chance to win
// (eval/chance.h) against the seats still in, counted exactly where that fits the time (one or
// two opponents from the flop on the desktop and from the turn on the handheld, three from the
// turn and from the river; four to seven on the river where the count fits), sampled otherwise.
#pragma once

#include <string>

#include "eval/chance.h"

struct Table;

// Samples of one hint: within one percentage point (95 in 100); and on a slow processor.
constexpr int HINT_SAMPLES = 10000;
constexpr int HANDHELD_HINT_SAMPLES = 2000;
// The evaluations an exact count may take in place of the samples: about 5 ms here (heads-up
// or three-handed from the flop: 1,081 boards of 991 hands; four-handed from the turn), and the
// handheld's 10 ms at 200 MHz (from the turn: 46 boards of 991 hands; four-handed on the river).
// Four opponents and more are tried within it less the samples' evaluations (the sets of
// holdings looked through in the handheld's time of an evaluation), and sampled when the count
// gives up: either way within the time.
constexpr long EXACT_EVALUATIONS = 1200000;
constexpr long HANDHELD_EXACT_EVALUATIONS = 50000;

// What the hint settings ask for, kept with the table; off unless switched on.
struct HintSettings {
  bool on = false;
  int samples = HINT_SAMPLES;
  long exact_evaluations = EXACT_EVALUATIONS;  // the most an exact count may take
};

// The hint of one human turn.
struct Hint {
  bool shown = false;  // computed for the turn being asked
  int category = 0;    // of the human's cards so far (two cards: a pair or a high card)
  Chance chance;
};

// The human's spot at the table as it stands.
Spot human_spot(const Table& table);

// The hint for the human's turn: exact where the count takes at most `exact_budget`
// evaluations, otherwise sampled with its own generator seeded by the hand's number and cards.
Hint hint_for(const Table& table, int samples, long exact_budget = 0);

// The line the terminal shows: "Hint: Two Pairs, 63% to win", with the margin in points behind
// it when it is more than one point ("Hint: Trips, 72% to win (+-2)"); an exact chance has none.
std::string hint_line(const Hint& hint);

// The chance as the screen shows it: "63% to win", or with the margin in points where it is
// wider than one ("63% \xB12": the plus-minus sign in the screen's Latin-1 text); an exact
// chance has none.
std::string hint_chance_text(const Hint& hint);

// Computes the hint when the settings have it on, keeps it in the table for the view and writes
// its line to the log; does nothing when it is off.
void show_hint(Table& table);
