// SPDX-License-Identifier: GPL-3.0-or-later
// What happens at a table, told as it happens to whoever listens: the journal, the hand history,
// a player's own view in the terminal, the hint. Listeners only watch; none changes the table.
#pragma once

#include <array>
#include <string>

#include "table/seats.h"
#include "table/view.h"

struct Table;

// One seat's word as the turn applied it.
struct ActionTaken {
  int seat = 0;
  int round = 0;       // betting round 0..3
  std::string word;    // the word the seat gave ("Bet", "Call", "Check", "Fold", "Quit", ...)
  int result = 0;      // the turn's result code (table/turn.h), never TURN_NOT_APPLIED
  int paid = 0;        // put into the pot by this action
  int bet_before = 0;  // the seat's bet in this hand before it
};

// A hand's end, after the payout: each seat's category (-1: not in the hand), named from the cards
// it was dealt (table/showdown.h: dealt_category), and what it took.
struct HandResult {
  int pot = 0;  // the pot that was paid out
  std::array<int, MAX_SEATS> category{};
  std::array<int, MAX_SEATS> won{};
};

// Every function has an empty default, so a listener writes only those it needs.
class TableEvents {
 public:
  virtual ~TableEvents() = default;
  // A new deck was shuffled from `seed`.
  virtual void deck_seeded(const Table&, unsigned /*seed*/) {}
  // A hand starts to be played: seats seated, blinds posted, betting_round 0.
  virtual void hand_opened(const Table&) {}
  // The cards of betting round `round` are in the seats' hands.
  virtual void round_dealt(const Table&, int /*round*/) {}
  // The human is about to be asked for a choice (the turn's hint, when on, is in the table).
  virtual void human_asked(const Table&) {}
  // The human chose: the letter (0 when nothing could be read any more) and whether START came
  // on the way.
  virtual void human_chose(const Table&, const DeviceChoice&) {}
  // A seat's word was applied.
  virtual void action_taken(const Table&, const ActionTaken&) {}
  // The showdown ranked the seats and paid the pot.
  virtual void hand_ended(const Table&, const HandResult&) {}
  // The game's own end (state.game_over): told once, before its last screens show.
  virtual void game_over(const Table&) {}
  // Letters typed after the human's one letter on the same line, dropped (never kept for the
  // next turn).
  virtual void letters_dropped(const Table&, const std::string& /*dropped*/) {}
};

// Each event to every listener of the table, in the order they were added.
void tell_deck_seeded(const Table& table, unsigned seed);
void tell_hand_opened(const Table& table);
void tell_round_dealt(const Table& table, int round);
void tell_human_asked(const Table& table);
void tell_human_chose(const Table& table, const DeviceChoice& choice);
void tell_action_taken(const Table& table, const ActionTaken& action);
void tell_hand_ended(const Table& table, const HandResult& result);
void tell_game_over(const Table& table);
void tell_letters_dropped(const Table& table, const std::string& dropped);
