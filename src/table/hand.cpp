// SPDX-License-Identifier: GPL-3.0-or-later
// The hand driver: betting rounds, passes over the seats, the deal, then the showdown.
#include "table/hand.h"

#include <sstream>

#include "table/deal.h"
#include "table/dump.h"
#include "table/events.h"
#include "table/seats.h"
#include "table/setup.h"
#include "table/showdown.h"
#include "table/table.h"
#include "table/turn.h"
#include "table/view.h"

namespace {

// The first seat to act sits three places after the dealer, in every betting round.
constexpr int FIRST_ACTOR_OFFSET = 3;

void open_hand(Table& table) {
  TableState& state = table.state;
  table.log.line("New Round");
  state.betting_round = 0;
  state.hand_end = HandEnd::Playing;
  view_hand_opened(table);
  for (int s = 0; s < table.rules.seat_count; ++s) {
    Player& seat = state.seats[s];
    if (seat.money <= 0 && table.rules.elimination_mode) seat.in_hand = false;
    seat.last_action = " ";
  }
  tell_hand_opened(table);
}

// Counts the seats in the hand at the end of a pass; any of them that has not acted since the
// last raise needs another pass.
int seats_left_after_pass(const Table& table, bool& again) {
  int in_hand = 0;
  for (int s = 0; s < table.rules.seat_count; ++s) {
    const Player& seat = table.state.seats[s];
    if (!seat.in_hand) continue;
    ++in_hand;
    if (!seat.acted) {
      table.log.line("Somebody who hasn't betted found.");
      again = true;
    }
  }
  return in_hand;
}

// One betting round: passes over the seats until everybody in the hand has acted since the
// last raise. May end the hand: HandEnd::Stopped or HandEnd::OneLeft.
void betting_pass(Table& table, bool verbose) {
  TableState& state = table.state;
  const Log& log = table.log;
  const int seat_count = table.rules.seat_count;
  int turn = state.dealer_seat + FIRST_ACTOR_OFFSET;
  if (turn >= seat_count) turn -= seat_count;
  bool again = false;

  for (;;) {
    if (turn >= seat_count) return;
    const Player& seat = state.seats[turn];
    if (!seat.acted && seat.in_hand) {
      if (verbose && !seat.is_ai) dump_state(table, turn, state.betting_round);
      switch (player_turn(table, turn, state.betting_round, verbose)) {
        case TURN_DONE:
          view_turn_done(table, turn);
          break;
        case TURN_RAISED:
          view_turn_done(table, turn);
          again = true;
          break;
        case TURN_QUIT:
          turn = seat_count;
          again = false;
          state.hand_end = HandEnd::Stopped;
          break;
        default:  // not applied: the same seat is asked again
          --turn;
          if (verbose) {
            log.text("\n");
            log.line("Incorrect Action");
          }
          break;
      }
    }
    ++turn;
    if (turn != seat_count) continue;

    log.line("Palyer 7 has done his action");
    const int left = seats_left_after_pass(table, again);
    if (left == 1) {
      state.hand_end = HandEnd::OneLeft;
      return;
    }
    if (!again) return;
    log.line("So here we go again.");
    turn = 0;
    again = false;
  }
}

void betting_round_of_hand(Table& table, bool verbose) {
  TableState& state = table.state;
  if (verbose)
    table.log.text("\n\n", "------------ Round ", state.betting_round + 1,
                   " of betting begins ------------", "\n\n");
  for (int s = 0; s < table.rules.seat_count; ++s) {
    Player& seat = state.seats[s];
    if (seat.last_action == "Fold") continue;  // a fold stays shown until the hand ends
    if (table.rules.elimination_mode && state.betting_round == 0 && seat.money <= 0)
      seat.in_hand = false;
    seat.last_action = " ";
  }
  state.round_start_einsatz = state.betting_round == 0 ? 0 : state.pot.einsatz;
  deal_round(table, state.deck, state.betting_round);
  view_round_dealt(table, state.betting_round);
  tell_round_dealt(table, state.betting_round);
  for (int s = 0; s < table.rules.seat_count; ++s) state.seats[s].acted = false;
  betting_pass(table, verbose);
}

}  // namespace

void play_hand(Table& table, bool verbose) {
  TableState& state = table.state;
  open_hand(table);
  while (state.hand_end == HandEnd::Playing && state.betting_round < BETTING_ROUNDS) {
    betting_round_of_hand(table, verbose);
    if (state.left_table) {  // no showdown: the hand stays where the human left it
      state.hand_end = HandEnd::LeftTable;
      state.betting_round = BETTING_ROUNDS;
      return;
    }
    ++state.betting_round;
  }
  state.betting_round = BETTING_ROUNDS;
  if (state.hand_end == HandEnd::Playing) state.hand_end = HandEnd::AllRounds;
  for (int s = 0; s < table.rules.seat_count; ++s) state.seats[s].last_action = " ";
  if (verbose) table.log.text("\n\n", "----------FINISHED-----------", "\n\n");
  showdown(table);
}

void play_hands(Table& table) {
  while (!table.state.back_to_menu) {
    setup_hand(table);
    play_hand(table, true);
    if (table.state.left_table) return;
    ++table.state.hands_played;
  }
}

void play_listened_game(Table& table, const std::string& letters, TableEvents& listener) {
  std::istringstream typed(letters);
  std::istream* const letters_before = table.letters;
  table.letters = &typed;
  table.listeners.push_back(&listener);
  open_game(table);
  play_hands(table);
  table.listeners.pop_back();
  table.letters = letters_before;
}
