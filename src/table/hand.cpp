// The hand driver: betting rounds, passes over the seats, the deal, then the showdown.
#include "table/hand.h"

#include "log/log.h"
#include "table/cards.h"
#include "table/deal.h"
#include "table/dump.h"
#include "table/showdown.h"
#include "table/state.h"
#include "table/turn.h"
#include "table/view.h"

namespace {

// betting_round after the human quit, and after all but one seat left the hand.
constexpr int ROUND_QUIT = 5;
constexpr int ROUND_ONE_LEFT = 7;
constexpr int LAST_ROUND = 3;

// The first seat to act sits three places after the dealer, in every betting round.
constexpr int FIRST_ACTOR_OFFSET = 3;

void open_hand() {
  log_line("New Round");
  betting_round = 0;
  view_hand_opened();
  for (int s = 0; s < seat_count; ++s) {
    if (seats[s].money <= 0 && elimination_mode) seats[s].in_hand = false;
    seats[s].last_action = " ";
  }
}

// Counts the seats in the hand at the end of a pass; any of them that has not acted since the
// last raise needs another pass.
int seats_left_after_pass(bool& again) {
  int in_hand = 0;
  for (int s = 0; s < seat_count; ++s) {
    if (!seats[s].in_hand) continue;
    ++in_hand;
    if (!seats[s].acted) {
      log_line("Somebody who hasn't betted found.");
      again = true;
    }
  }
  return in_hand;
}

// One betting round: passes over the seats until everybody in the hand has acted since the
// last raise. May set betting_round to ROUND_QUIT or ROUND_ONE_LEFT.
void betting_pass(bool verbose) {
  int turn = dealer_seat + FIRST_ACTOR_OFFSET;
  if (turn >= seat_count) turn -= seat_count;
  bool again = false;

  for (;;) {
    if (turn >= seat_count) return;
    Player& seat = seats[turn];
    if (!seat.acted && seat.in_hand) {
      if (verbose && !seat.is_ai) dump_state(turn, betting_round);
      switch (player_turn(seat, pot, betting_round, verbose)) {
        case TURN_DONE:
          view_turn_done();
          break;
        case TURN_RAISED:
          view_turn_done();
          again = true;
          break;
        case TURN_QUIT:
          turn = seat_count;
          again = false;
          betting_round = ROUND_QUIT;
          break;
        default:  // not applied: the same seat is asked again
          --turn;
          if (verbose) {
            log_text("\n");
            log_line("Incorrect Action");
          }
          break;
      }
    }
    ++turn;
    if (turn != seat_count) continue;

    log_line("Palyer 7 has done his action");
    const int left = seats_left_after_pass(again);
    if (left == 1) {
      betting_round = ROUND_ONE_LEFT;
      return;
    }
    if (!again) return;
    log_line("So here we go again.");
    turn = 0;
    again = false;
  }
}

void betting_round_of_hand(bool verbose) {
  if (verbose)
    log_text("\n\n", "------------ Round ", betting_round + 1, " of betting begins ------------",
             "\n\n");
  for (int s = 0; s < seat_count; ++s) {
    Player& seat = seats[s];
    if (seat.last_action == "Fold") continue;  // a fold stays shown until the hand ends
    if (elimination_mode && betting_round == 0 && seat.money <= 0) seat.in_hand = false;
    seat.last_action = " ";
  }
  deal_round(deck, betting_round);
  view_round_dealt(betting_round);
  for (int s = 0; s < seat_count; ++s) seats[s].acted = false;
  betting_pass(verbose);
}

}  // namespace

void play_hand(bool verbose) {
  open_hand();
  while (betting_round <= LAST_ROUND) {
    betting_round_of_hand(verbose);
    ++betting_round;
  }
  for (int s = 0; s < seat_count; ++s) seats[s].last_action = " ";
  if (verbose) log_text("\n\n", "----------FINISHED-----------", "\n\n");
  showdown();
}
