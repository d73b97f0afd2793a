// The chance to win: at the human's turn, the name of the human's hand and the share of the pot
// the human can expect at the showdown against the seats still in, ranked by the fast evaluator
// as the showdown ranks them: counted over every deal of the cards the human has not seen where
// that fits the time (one or two opponents, from the flop on the desktop, from the turn on the
// handheld), from sampled deals otherwise.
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
// the margin of its estimate (1.96 standard errors: 95 in 100 estimates fall within it). An
// exact share was counted over every deal and has no margin.
struct Chance {
  double share = 0;
  double margin = 0;
  int samples = 0;     // deals sampled; 0 when exact
  bool exact = false;  // counted over every deal of the unseen cards
};

// Samples `samples` deals of the unseen cards: each opponent's two cards and the rest of the
// board.
Chance sample_chance(const Spot& spot, int samples, HintRandom& random);

// The evaluations an exact count of the spot takes: every board still to come, and for each
// the human's hand and every two cards an opponent may hold. 0 where the count is not made
// (before the flop, or more than two opponents: those are sampled).
long exact_evaluations(const Spot& spot);

// The exact share, counted over every deal of the unseen cards: every board to come and every
// holding of the opponents, each deal once (for two opponents, every two holdings that share no
// card). Only for a spot whose exact_evaluations is above 0.
Chance exact_chance(const Spot& spot);

// Samples of one hint: within one percentage point (95 in 100); and on a slow processor.
constexpr int HINT_SAMPLES = 10000;
constexpr int HANDHELD_HINT_SAMPLES = 2000;
// The evaluations an exact count may take in place of the samples: about 5 ms here (heads-up
// or three-handed from the flop: 1,081 boards of 991 hands), and the handheld's 10 ms at 200
// MHz (from the turn: 46 boards of 991 hands).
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
