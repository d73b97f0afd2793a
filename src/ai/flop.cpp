// The decision after the flop: the category of the five cards, read partly from the cards
// themselves, corrected for a short table, a free check and the profile. Never clamps.
#include "ai/ai.h"
#include "ai/analysis.h"
#include "app/log.h"
#include "eval/eval.h"

namespace {

// Starting chances by handart.
Chances flop_chances(int handart, const Player& seat) {
  switch (handart) {
    case HIGH_CARD:
    case ONE_PAIR:
      return low_hand_chances(handart, seat);
    case TWO_PAIRS:
      return {70, 30, 0};
    case TRIPS:
      return {80, 20, 0};
    case STRAIGHT:
      return suited_hole(seat) ? Chances{90, 10, 0} : Chances{30, 60, 10};
    default:  // flush, full house, quads, straight flush
      return {100, 0, 0};
  }
}

}  // namespace

Judgement judge_flop(const AiProfile& profile, const Player& seat, int einsatz, bool verbose) {
  log_line("Reached analyze one");
  log_line("Initialyzed type variable");
  log_line("Initialyzed variables for checking and folding.");
  log_line("Initialyzed variables for c_c_temp and c_f_temp.");
  const int handart = get_points(seat.hand.data(), 5, true);
  log_text(".got points. Sort them to type..");
  Chances c = flop_chances(handart, seat);
  if (verbose) {
    log_line("..finished  ", handart);
    log_line();
  }

  const int players = players_in_hand();
  if (players <= 1) {
    if (verbose) log_no_one_left();
    return {"Call", c};
  }
  if (players <= 3 && draw(10) <= 4) return {"Call", c};

  if (seat.bet == einsatz) {
    c.call += c.fold;
    c.fold = 0;
  } else if (c.fold == 100) {
    return {"Fold", c};
  }

  const int risk = profile.riskyness;
  if (risk != 0 && c.fold < 100) {
    if (verbose) log_line("Chances before risky (f,c,r): ", c.fold, " ", c.call, " ", c.raise);
    apply_riskyness(c, risk);
  }
  if (verbose) {
    log_line("Type: ", handart, "Chances:  Fold ", c.fold, " | Call/Check: ", c.call,
             " | Raise: ", c.raise);
    log_line();
  }
  // No clamp here: a negative chance only shortens the bands of the final draw.
  return {"", c};
}

std::string analyze_flop(const AiProfile& profile, const Player& seat, int einsatz, bool verbose) {
  return answer(judge_flop(profile, seat, einsatz, verbose), profile.take_best);
}
