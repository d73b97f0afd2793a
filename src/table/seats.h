// SPDX-License-Identifier: GPL-3.0-or-later
// The seats and the pot: the records the table works on.
#pragma once

#include <array>
#include <string>

#include "cards/cards.h"

constexpr int MAX_SEATS = 8;

// One seat at the table. Seat 0 is the human.
struct Player {
  int money = 0;
  int bet = 0;         // put into the pot in this hand
  bool acted = false;  // acted in the current betting round
  std::array<Card, HAND_SLOTS>
      hand{};                  // sorted by value; only the first `cardcount` are this hand's
  std::array<Card, 2> hole{};  // the first two cards added, in the order they came
  int cardcount = 0;
  bool in_hand = true;
  bool is_ai = false;
  int profile = 0;  // row in AI_PROFILE_ROWS
  int points = 0;   // hand value stored by the showdown
  std::string name;
  std::string last_action = " ";  // "Check", "Call", "Raise", "Fold", " " or ""
};

// The pot of the current hand. `einsatz` is the bet level of the whole hand.
struct Pot {
  int total = 0;
  int einsatz = 0;
};

// Adds a copy of `card` to the seat's sorted hand; the first two cards also become `hole`.
// An eighth card is not stored, but cardcount still counts it.
void add_card(Player& seat, const Card& card);
