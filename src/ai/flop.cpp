// SPDX-License-Identifier: GPL-3.0-or-later
// The decision after the flop: the category of the five cards, read partly from the cards
// themselves, corrected for a short table, a free check and the profile. Never clamps.
#include "ai/ai.h"
#include "ai/analysis.h"
#include "cards/cards.h"
#include "cards/random.h"
#include "eval/eval.h"

Judgement judge_flop(const Log& log, Random& random, const AiProfile& profile, const AiTurn& turn,
                     bool verbose) {
  const AiSeat& seat = turn.seat;
  const int einsatz = turn.einsatz;
  log.line("Reached analyze one");
  log.line("Initialyzed type variable");
  log.line("Initialyzed variables for checking and folding.");
  log.line("Initialyzed variables for c_c_temp and c_f_temp.");
  const int handart = get_points(log, seat.hand.data(), 5, true);
  log.text(".got points. Sort them to type..");
  Chances c = starting_chances(FLOP_COLUMN, handart, seat);
  if (verbose) {
    log.line("..finished  ", handart);
    log.line();
  }

  const int players = turn.players;
  if (players <= 1) {
    if (verbose) log_no_one_left(log);
    return {"Call", c};
  }
  if (players <= 3 && draw(random, 10) <= 4) return {"Call", c};

  if (seat.bet == einsatz) {
    c.call += c.fold;
    c.fold = 0;
  } else if (c.fold == 100) {
    return {"Fold", c};
  }

  const int risk = profile.riskyness;
  if (risk != 0 && c.fold < 100) {
    if (verbose) log.line("Chances before risky (f,c,r): ", c.fold, " ", c.call, " ", c.raise);
    apply_riskyness(c, risk);
  }
  if (verbose) {
    log.line("Type: ", handart, "Chances:  Fold ", c.fold, " | Call/Check: ", c.call,
             " | Raise: ", c.raise);
    log.line();
  }
  // No clamp here: a negative chance only shortens the bands of the final draw.
  return {"", c};
}

std::string analyze_flop(const Log& log, Random& random, const AiProfile& profile,
                         const AiTurn& turn, bool verbose) {
  return answer(random, judge_flop(log, random, profile, turn, verbose), profile.take_best);
}
