// SPDX-License-Identifier: GPL-3.0-or-later
// The decisions after the turn (six cards) and the river (seven): the hand's category, a short
// table's shift, a free check and the profile, clamped before the final choice.
#include "ai/ai.h"
#include "ai/analysis.h"
#include "cards/cards.h"
#include "cards/random.h"
#include "eval/eval.h"

namespace {

// Where the turn and the river differ.
struct Street {
  int cards;               // handed to the evaluator
  const char* got_points;  // written after the evaluation
  const char* finished;    // the line after the starting chances
  bool lone_block_always;  // the lone-seat block is written even without verbose
  bool no_bet_in_line;     // "No Bet in" is written when nothing is to call
  ChanceColumn column;     // of the starting chances
};

const Street TURN = {6, ".got points. Sort them to type..", "finished.", true, false, TURN_COLUMN};
const Street RIVER = {7,           ".got points. Sort them to handart..", "finished", false, true,
                      RIVER_COLUMN};

Judgement judge_late(const Street& street, const Log& log, const AiProfile& profile,
                     const AiTurn& turn, bool verbose) {
  const AiSeat& seat = turn.seat;
  const int einsatz = turn.einsatz;
  if (verbose) log.text("Getting points...");
  const int handart = get_points(log, seat.hand.data(), street.cards, true);
  if (verbose) log.text(street.got_points);
  Chances c = starting_chances(street.column, handart, seat);
  if (verbose) {
    log.line(street.finished);
    log.line();
  }

  const int players = turn.players;
  if (players <= 1) {
    if (verbose || street.lone_block_always) log_no_one_left(log);
    if (c.fold > 0) return {"Call", c};
  } else if (players <= 3 && c.fold < 100) {
    c.fold -= 15;
    c.call += 15;
  }

  if (seat.bet == einsatz) {
    if (verbose && street.no_bet_in_line) log.line("No Bet in - Raises chances for call and bet.");
    c.call += c.fold;
    c.fold = 0;
  }

  const int risk = profile.riskyness;
  if (risk != 0 && c.fold < 100) {
    if (verbose) log.line("Chances before risky (f,c,r): ", c.fold, " ", c.call, " ", c.raise);
    apply_riskyness(c, risk);
  }
  if (verbose) {
    log.line("handart: ", handart, "Chances:  Fold ", c.fold, " | Call/Check: ", c.call,
             " | Raise: ", c.raise);
    log.line();
  }
  clamp_chances(c);
  return {"", c};
}

}  // namespace

Judgement judge_turn(const Log& log, Random& /*random*/, const AiProfile& profile,
                     const AiTurn& turn, bool verbose) {
  return judge_late(TURN, log, profile, turn, verbose);
}

Judgement judge_river(const Log& log, Random& /*random*/, const AiProfile& profile,
                      const AiTurn& turn, bool verbose) {
  return judge_late(RIVER, log, profile, turn, verbose);
}

std::string analyze_turn(const Log& log, Random& random, const AiProfile& profile,
                         const AiTurn& turn, bool verbose) {
  return answer(random, judge_turn(log, random, profile, turn, verbose), profile.take_best);
}

std::string analyze_river(const Log& log, Random& random, const AiProfile& profile,
                          const AiTurn& turn, bool verbose) {
  return answer(random, judge_river(log, random, profile, turn, verbose), profile.take_best);
}
