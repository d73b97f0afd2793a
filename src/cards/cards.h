// SPDX-License-Identifier: GPL-3.0-or-later
// Cards and the deck: what the evaluator, the opponents and the rules all work on.
#pragma once

#include <array>
#include <string>

class Random;

// One card. `value` runs 0 (two) to 12 (ace); the suit is carried as its German name.
struct Card {
  int value = 0;
  std::string suit;  // "Pik", "Kreuz", "Herz" or "Karo"
  std::string name;  // "Zwei" ... "Ass"
};

constexpr int HAND_SLOTS = 7;
constexpr int DECK_SIZE = 52;
constexpr int BOARD_SIZE = 5;  // the community cards: flop, turn, river

using Deck = std::array<Card, DECK_SIZE>;

// Rank names by value, and suit names in card-table order.
extern const std::array<const char*, 13> RANK_NAMES;
extern const std::array<const char*, 4> SUIT_NAMES;

// A card table in order: index 13 * suit order + value, each card with its name.
void build_card_table(Deck& cards);

// The random draw every part of the game uses: trunc(next() * k / 2147483647.0) in doubles.
// Gives 0..k-1, and k only when the generator returns exactly 2147483647.
int draw(Random& random, int k);
