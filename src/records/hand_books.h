// SPDX-License-Identifier: GPL-3.0-or-later
// One hand's books, kept from what the table tells (table/events.h): who brought money to the
// hand, who was dealt cards, what each seat put in and took, whether money went in before the
// flop by choice or by a raise, and whether the hand ended at a showdown. The hand history and
// the player's numbers both read their figures here, so the file and the numbers cannot count
// a hand two ways.
#pragma once

#include <array>

#include "table/events.h"

struct SeatBooks {
  bool listed = false;       // brought money to the hand (every seat of the plain game)
  bool dealt = false;        // still in when the cards came: not put out by its blind
  int money_before = 0;      // when the hand was set up, before the blinds
  int put_in = 0;            // blinds, calls and raises
  bool vpip = false;         // a call or a raise before the flop (the blinds don't count)
  bool pfr = false;          // a raise before the flop
  int folded_in = -1;        // the betting round of its fold, -1: did not fold
  int category = -1;         // at the hand's end, -1: not in the hand
  int won = 0;               // what the game paid it from the pot
  int returned = 0;          // the part of its last raise that nobody called
  bool at_showdown = false;  // in the hand when the cards were turned

  // What it took from the pot once its uncalled part went back.
  int collected() const { return won - returned; }
  // Won or lost in this hand.
  int net() const { return won - put_in; }
  // The stack the hand history writes: its money, or, where this game's rules let it put in
  // more than it had (no all-in: money may go below zero), what it put in.
  int stack() const { return money_before > put_in ? money_before : put_in; }
};

class HandBooks : public TableEvents {
 public:
  void deck_seeded(const Table& table, unsigned seed) override;
  void hand_opened(const Table& table) override;
  void round_dealt(const Table& table, int round) override;
  void action_taken(const Table& table, const ActionTaken& action) override;
  void hand_ended(const Table& table, const HandResult& result) override;

  const SeatBooks& seat(int s) const { return seats_[s]; }
  // The pot once the uncalled part went back: the hand history's total pot.
  int pot() const { return pot_ - returned_; }
  // Two or more seats went to the showdown (after the river or after the human stopped the
  // betting); false when all but one folded.
  bool showdown() const { return showdown_; }
  // The seat an uncalled raise went back to, -1: none.
  int returned_to() const { return returned_to_; }

 private:
  std::array<SeatBooks, MAX_SEATS> seats_{};
  int pot_ = 0;
  int returned_ = 0;
  int returned_to_ = -1;
  bool showdown_ = false;
};
