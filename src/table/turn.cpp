// SPDX-License-Identifier: GPL-3.0-or-later
// One seat's turn and the money rules of fixed-limit betting.
#include "table/turn.h"

#include "table/events.h"
#include "table/human.h"
#include "table/table.h"

namespace {

// The bet level of a hand stops at this many raise steps of the current round. It is counted
// over the whole hand, so a level reached pre-flop still counts on the flop. A raise is always
// one full step, so a level that is not a whole number of steps (the blinds of 10 on the turn,
// where a step is 20) stops below the cap rather than jumping over it.
constexpr int RAISE_CAP_STEPS = 4;

int do_check(Table& table, Player& seat);

int bet_to(Table& table, Player& seat, int target) {
  if (!seat.in_hand) return TURN_NOT_APPLIED;
  Pot& pot = table.state.pot;
  const int difference = target - seat.bet;
  seat.money -= difference;  // paid in full, whatever the seat owns
  seat.bet = target;
  pot.total += difference;
  seat.acted = true;
  if (seat.bet > pot.einsatz) {
    pot.einsatz = seat.bet;
    for (int s = 0; s < table.rules.seat_count; ++s) {
      Player& other = table.state.seats[s];
      other.acted = false;
      if (other.last_action != "Fold") other.last_action = " ";
    }
    seat.acted = true;
    seat.last_action = "Raise";
    return TURN_RAISED;
  }
  seat.last_action = "Call";
  return TURN_DONE;
}

int do_call(Table& table, Player& seat) {
  if (table.state.pot.einsatz == seat.bet) {
    table.log.text("947 Redirect to Check");
    seat.last_action = "Check";
    return do_check(table, seat);
  }
  return bet_to(table, seat, table.state.pot.einsatz);
}

int do_check(Table& table, Player& seat) {
  if (seat.acted || !seat.in_hand) return TURN_NOT_APPLIED;
  if (table.state.pot.einsatz > seat.bet) {
    table.log.text("922 Redirect to Call");
    return do_call(table, seat);
  }
  seat.acted = true;
  seat.last_action = "Check";
  return TURN_DONE;
}

}  // namespace

int player_turn(Table& table, int seat_index, int round, bool verbose) {
  const Log& log = table.log;
  if (round == BETTING_ROUNDS) {
    log.line("CRITICAL ERROR: ROUND = 4");
    return TURN_DONE;
  }
  const Player& seat = table.state.seats[seat_index];
  log.line("turner.name: ", seat.name, " Is AI: ", seat.is_ai, " Round: ", round);
  const std::string word = seat.is_ai ? decide(log, table.random, AI_PROFILE_ROWS[seat.profile],
                                               opponent_turn(table, seat, round), verbose)
                                      : human_action(table);
  if (table.state.left_table) return TURN_QUIT;  // nothing chosen, nothing applied
  log.line(word);
  log.line("");
  const int bet_before = seat.bet;
  const int result = apply_action(table, seat_index, round, word);
  if (result != TURN_NOT_APPLIED)
    tell_action_taken(table, {seat_index, round, word, result, seat.bet - bet_before, bet_before});
  return result;
}

AiTurn opponent_turn(const Table& table, const Player& seat, int round) {
  AiTurn turn;
  turn.seat.name = seat.name;
  turn.seat.profile_row = seat.profile;
  turn.seat.hand = seat.hand;
  turn.seat.hole = seat.hole;
  turn.seat.bet = seat.bet;
  turn.einsatz = table.state.pot.einsatz;
  turn.round = round;
  turn.players = players_in_hand(table);
  return turn;
}

int players_in_hand(const Table& table) {
  int count = 0;
  for (int s = 0; s < table.rules.seat_count && s < MAX_SEATS; ++s)
    if (table.state.seats[s].in_hand) ++count;
  return count;
}

int raise_step(const Table& table, int round) {
  return (round == 0 || round == 1) ? table.state.small_bet : table.state.big_bet;
}

bool raise_allowed(const Table& table, int round) {
  const int step = raise_step(table, round);
  return table.state.pot.einsatz + step <= RAISE_CAP_STEPS * step;
}

int apply_action(Table& table, int seat_index, int round, const std::string& word) {
  Player& seat = table.state.seats[seat_index];
  const Pot& pot = table.state.pot;
  if (word == "Bet") {
    if (raise_allowed(table, round))
      return bet_to(table, seat, pot.einsatz + raise_step(table, round));
    return do_call(table, seat);
  }
  if (word == "Fold") {
    seat.acted = false;
    seat.in_hand = false;
    seat.last_action = "Fold";
    return TURN_DONE;
  }
  if (word == "Call") {
    if (pot.einsatz - seat.bet <= 0) return do_check(table, seat);
    return bet_to(table, seat, pot.einsatz);
  }
  if (word == "Check") return do_check(table, seat);
  if (word == "Quit") return TURN_QUIT;
  if (word == FALSE_KEY_WORD) return TURN_NOT_APPLIED;  // a typo spends nothing: asked again
  return do_call(table, seat);  // any other word (the opponents' "EROOR") is a call
}
