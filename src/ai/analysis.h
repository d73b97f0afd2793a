// SPDX-License-Identifier: GPL-3.0-or-later
// Pieces the four analyses share inside the opponents' module, and their judgements for tests.
#pragma once

#include <array>
#include <string>

#include "ai/ai.h"
#include "log/log.h"

// What an analysis settles before the final choice: a word it answers at once ("Call" when the
// seat is alone or wins the short-handed draw, "Fold" on the flop), or else the chances it hands
// to choose_action.
struct Judgement {
  std::string word;  // empty when the final choice decides
  Chances chances;
};

// The analyses up to the final choice: same arguments, same log lines as analyze_*.
using Judge = Judgement (*)(const Log& log, Random& random, const AiProfile& profile,
                            const AiTurn& turn, bool verbose);
Judgement judge_hole(const Log& log, Random& random, const AiProfile& profile, const AiTurn& turn,
                     bool verbose);
Judgement judge_flop(const Log& log, Random& random, const AiProfile& profile, const AiTurn& turn,
                     bool verbose);
Judgement judge_turn(const Log& log, Random& random, const AiProfile& profile, const AiTurn& turn,
                     bool verbose);
Judgement judge_river(const Log& log, Random& random, const AiProfile& profile, const AiTurn& turn,
                      bool verbose);

// The judgement's word, or the final choice on its chances.
std::string answer(Random& random, const Judgement& judgement, bool take_best);

// Four line ends, "-----CALLED BECAUSE NO ONE'S LEFT----", three line ends.
void log_no_one_left(const Log& log);

// The two hole cards share a suit (their suit names are compared).
bool suited_hole(const AiSeat& seat);

// The betting rounds after the flop, each a column of the starting chances.
enum ChanceColumn { FLOP_COLUMN, TURN_COLUMN, RIVER_COLUMN };

// The round's starting chances for handart (the evaluator's category, 0..8); a straight with
// both hole cards of one suit has a row of its own.
Chances starting_chances(ChanceColumn round, int handart, const AiSeat& seat);

// The flop's starting chances for high card (handart 0) and one pair (handart 1), read from
// hand slots 1 to 4; the river uses them on the same slots of its seven cards.
Chances low_hand_chances(int handart, const AiSeat& seat);
