// One seat's turn and the money rules of fixed-limit betting.
#include "table/turn.h"

#include "ai/ai.h"
#include "log/log.h"
#include "table/human.h"
#include "table/state.h"

namespace {

// The bet level of a hand stops at this many raise steps of the current round. It is counted
// over the whole hand, so a level reached pre-flop still counts on the flop. A raise is always
// one full step, so a level that is not a whole number of steps (the blinds of 10 on the turn,
// where a step is 20) stops below the cap rather than jumping over it.
constexpr int RAISE_CAP_STEPS = 4;

}  // namespace

int player_turn(Player& seat, Pot& pot, int round, bool verbose) {
  if (round == 4) {
    log_line("CRITICAL ERROR: ROUND = 4");
    return TURN_DONE;
  }
  log_line("turner.name: ", seat.name, " Is AI: ", seat.is_ai, " Round: ", round);
  const std::string word =
      seat.is_ai ? decide(ai_profiles[seat.profile], seat, pot.total, pot.einsatz, round, verbose)
                 : human_action();
  log_line(word);
  log_line("");
  return apply_action(seat, pot, round, word);
}

int raise_step(int round) {
  return (round == 0 || round == 1) ? small_bet : big_bet;
}

bool raise_allowed(const Pot& pot, int round) {
  const int step = raise_step(round);
  return pot.einsatz + step <= RAISE_CAP_STEPS * step;
}

int apply_action(Player& seat, Pot& pot, int round, const std::string& word) {
  if (word == "Bet") {
    if (raise_allowed(pot, round)) return bet_to(seat, pot, pot.einsatz + raise_step(round));
    return do_call(seat, pot);
  }
  if (word == "Fold") {
    seat.acted = false;
    seat.in_hand = false;
    seat.last_action = "Fold";
    return TURN_DONE;
  }
  if (word == "Call") {
    if (pot.einsatz - seat.bet <= 0) return do_check(seat, pot);
    return bet_to(seat, pot, pot.einsatz);
  }
  if (word == "Check") return do_check(seat, pot);
  if (word == "Quit") return TURN_QUIT;
  if (word == FALSE_KEY_WORD) return TURN_NOT_APPLIED;  // a typo spends nothing: asked again
  return do_call(seat, pot);  // any other word (the opponents' "EROOR") is a call
}

int bet_to(Player& seat, Pot& pot, int target) {
  if (!seat.in_hand) return TURN_NOT_APPLIED;
  const int difference = target - seat.bet;
  seat.money -= difference;  // paid in full, whatever the seat owns
  seat.bet = target;
  pot.total += difference;
  seat.acted = true;
  if (seat.bet > pot.einsatz) {
    pot.einsatz = seat.bet;
    for (int s = 0; s < seat_count; ++s) {
      seats[s].acted = false;
      if (seats[s].last_action != "Fold") seats[s].last_action = " ";
    }
    seat.acted = true;
    seat.last_action = "Raise";
    return TURN_RAISED;
  }
  seat.last_action = "Call";
  return TURN_DONE;
}

int do_call(Player& seat, Pot& pot) {
  if (pot.einsatz == seat.bet) {
    log_text("947 Redirect to Check");
    seat.last_action = "Check";
    return do_check(seat, pot);
  }
  return bet_to(seat, pot, pot.einsatz);
}

int do_check(Player& seat, Pot& pot) {
  if (seat.acted || !seat.in_hand) return TURN_NOT_APPLIED;
  if (pot.einsatz > seat.bet) {
    log_text("922 Redirect to Call");
    return do_call(seat, pot);
  }
  seat.acted = true;
  seat.last_action = "Check";
  return TURN_DONE;
}
