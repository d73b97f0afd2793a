// SPDX-License-Identifier: GPL-3.0-or-later
// Cards, the deck, the seats and the pot: the records the whole table works on.
#pragma once

#include <array>
#include <string>

// One card. `value` runs 0 (two) to 12 (ace); the suit is carried as its German name.
struct Card {
  int value = 0;
  std::string suit;  // "Pik", "Kreuz", "Herz" or "Karo"
  std::string name;  // "Zwei" ... "Ass"
};

constexpr int MAX_SEATS = 8;
constexpr int HAND_SLOTS = 7;
constexpr int DECK_SIZE = 52;

using Deck = std::array<Card, DECK_SIZE>;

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
  int profile = 0;  // row in ai_profiles
  int points = 0;   // hand value stored by the showdown
  std::string name;
  std::string last_action = " ";  // "Check", "Call", "Raise", "Fold", " " or ""
};

// The pot of the current hand. `einsatz` is the bet level of the whole hand.
struct Pot {
  int total = 0;
  int einsatz = 0;
};

// Rank names by value, and suit names in card-table order.
extern const std::array<const char*, 13> RANK_NAMES;
extern const std::array<const char*, 4> SUIT_NAMES;

class Random;
struct Table;

// A card table in order: index 13 * suit order + value, each card with its name.
void build_card_table(Deck& cards);

// The random draw every part of the game uses: trunc(next() * k / 2147483647.0) in doubles.
// Gives 0..k-1, and k only when the generator returns exactly 2147483647.
int draw(Random& random, int k);

// Reseeds the table's generator with the next deck seed and returns a random permutation of
// the table's card_table.
Deck build_deck(Table& table);

// Adds a copy of `card` to the seat's sorted hand; the first two cards also become `hole`.
// An eighth card is not stored, but cardcount still counts it.
void add_card(Player& seat, const Card& card);
