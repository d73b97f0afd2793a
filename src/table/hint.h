// SPDX-License-Identifier: GPL-3.0-or-later
// The chance to win: at the human's turn, the name of the human's hand and the share of the pot
// the human can expect at the showdown against the seats still in, from sampled deals of the
// cards the human has not seen, ranked by the fast evaluator as the showdown ranks them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "eval/fast_eval.h"

struct Table;

// The hint's own random numbers (xorshift128, 32-bit words): never the table's generator, so
// the game deals and decides exactly as without the hint.
class HintRandom {
 public:
  explicit HintRandom(uint64_t seed);
  uint32_t next();
  // 0..range-1 (range 1..2^16; the bias is below one in 65,536).
  int below(int range) {
    return static_cast<int>((static_cast<uint64_t>(next()) * static_cast<uint32_t>(range)) >> 32);
  }

 private:
  std::array<uint32_t, 4> state_{};
};

// What the human knows: the two hole cards, the board so far, and how many other seats are in.
struct Spot {
  std::array<CardCode, 2> hole{};
  std::array<CardCode, 5> board{};
  int board_count = 0;  // 0, 3, 4 or 5
  int opponents = 1;    // 1..7
};

// The expected share of the pot (1 for a win, 1/k for a pot split k ways, 0 for a loss), and
// the margin of its estimate (1.96 standard errors: 95 in 100 estimates fall within it).
struct Chance {
  double share = 0;
  double margin = 0;
  int samples = 0;
};

// Samples `samples` deals of the unseen cards: each opponent's two cards and the rest of the
// board.
Chance sample_chance(const Spot& spot, int samples, HintRandom& random);

// Samples of one hint: within one percentage point (95 in 100); and on a slow processor.
constexpr int HINT_SAMPLES = 10000;
constexpr int HANDHELD_HINT_SAMPLES = 2000;

// What the hint settings ask for, kept with the table; off unless switched on.
struct HintSettings {
  bool on = false;
  int samples = HINT_SAMPLES;
};

// The hint of one human turn.
struct Hint {
  bool shown = false;  // computed for the turn being asked
  int category = 0;    // of the human's cards so far (two cards: a pair or a high card)
  Chance chance;
};

// The human's spot at the table as it stands.
Spot human_spot(const Table& table);

// The hint for the human's turn, from its own generator seeded by the hand's number and cards.
Hint hint_for(const Table& table, int samples);

// The line the terminal shows: "Hint: Two Pairs, 63% to win", with the margin in points behind
// it when it is more than one point ("Hint: Trips, 72% to win (+-2)").
std::string hint_line(const Hint& hint);

// The chance as the screen shows it: "63% to win", or with the margin in points where it is
// wider than one ("63% \xB12": the plus-minus sign in the screen's Latin-1 text).
std::string hint_chance_text(const Hint& hint);

// Computes the hint when the settings have it on, keeps it in the table for the view and writes
// its line to the log; does nothing when it is off.
void show_hint(Table& table);
