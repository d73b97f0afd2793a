// SPDX-License-Identifier: GPL-3.0-or-later
// One hand's books, kept from the table's events.
#include "records/hand_books.h"

#include <algorithm>

#include "table/table.h"
#include "table/turn.h"

// The hand setup shuffles first, then seats those with money: what each seat owns now is what
// it brings to the hand. (A game's opening shuffles once more before the seating; the last
// shuffle before a hand opens is the one that counts.)
void HandBooks::deck_seeded(const Table& table, unsigned) {
  for (int s = 0; s < MAX_SEATS; ++s) {
    const Player& seat = table.state.seats[s];
    seats_[s] = SeatBooks();
    seats_[s].money_before = seat.money;
    seats_[s].listed =
        s < table.rules.seat_count && (!table.rules.elimination_mode || seat.money > 0);
  }
  pot_ = returned_ = 0;
  returned_to_ = -1;
  showdown_ = false;
}

void HandBooks::hand_opened(const Table& table) {
  const TableState& state = table.state;
  seats_[state.small_blind_seat].put_in += state.small_blind;
  seats_[state.big_blind_seat].put_in += state.big_blind;
}

void HandBooks::round_dealt(const Table& table, int round) {
  if (round != 0) return;
  for (int s = 0; s < table.rules.seat_count; ++s)
    seats_[s].dealt = seats_[s].listed && table.state.seats[s].in_hand;
}

void HandBooks::action_taken(const Table&, const ActionTaken& action) {
  SeatBooks& seat = seats_[action.seat];
  if (action.result == TURN_QUIT) return;  // the hand's end says so (state.hand_end)
  if (action.word == "Fold") {
    seat.folded_in = action.round;
    return;
  }
  seat.put_in += action.paid;
  if (action.round == 0 && action.paid > 0) seat.vpip = true;
  if (action.round == 0 && action.result == TURN_RAISED) seat.pfr = true;
}

void HandBooks::hand_ended(const Table& table, const HandResult& result) {
  const int seat_count = table.rules.seat_count;
  int in_hand = 0, winners = 0, winner = -1;
  for (int s = 0; s < seat_count; ++s) {
    seats_[s].category = result.category[s];
    seats_[s].won = result.won[s];
    if (result.category[s] >= 0) ++in_hand;
    if (result.won[s] > 0) {
      ++winners;
      winner = s;
    }
  }
  pot_ = result.pot;
  const bool one_left = table.state.hand_end == HandEnd::OneLeft;
  showdown_ = !one_left && in_hand >= 2;
  for (int s = 0; s < seat_count; ++s) seats_[s].at_showdown = showdown_ && result.category[s] >= 0;

  // A last raise nobody called: the game pays it back with the pot; the books return it first.
  if (one_left && winners == 1) {
    int called = 0;
    for (int s = 0; s < seat_count; ++s)
      if (s != winner && seats_[s].listed) called = std::max(called, seats_[s].put_in);
    returned_ = std::max(0, seats_[winner].put_in - called);
    seats_[winner].returned = returned_;
    returned_to_ = winner;
  }
}
