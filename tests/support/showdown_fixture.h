// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the showdown's tests: cards by name, a board, holdings by what they make with it,
// and a fixture that seats them.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core_support.h"
#include "table/seats.h"
#include "table/table.h"

enum Suit { PIK, KREUZ, HERZ, KARO };
constexpr int TWO = 0, THREE = 1, FOUR = 2, SEVEN = 5, NINE = 7, JACK = 9, QUEEN = 10, KING = 11,
              ACE = 12;

inline Card card(int value, Suit suit) {
  static const Deck in_order = [] {
    Deck cards;
    build_card_table(cards);
    return cards;
  }();
  return in_order[13 * suit + value];
}

// The board every seat shares: no straight, no flush, nothing paired.
inline const std::vector<Card>& board() {
  static const std::vector<Card> cards = {card(TWO, PIK), card(SEVEN, KREUZ), card(NINE, HERZ),
                                          card(JACK, KARO), card(KING, PIK)};
  return cards;
}

// Hole cards by what they make with the board.
enum Holding { NONE, ACE_QUEEN_A, ACE_QUEEN_B, ACE_QUEEN_C, ACE_QUEEN_D, LOW, PAIR };

inline std::vector<Card> hole_cards(Holding holding) {
  switch (holding) {
    case ACE_QUEEN_A:
      return {card(ACE, PIK), card(QUEEN, KREUZ)};
    case ACE_QUEEN_B:
      return {card(ACE, HERZ), card(QUEEN, KARO)};
    case ACE_QUEEN_C:
      return {card(ACE, KREUZ), card(QUEEN, HERZ)};
    case ACE_QUEEN_D:
      return {card(ACE, KARO), card(QUEEN, PIK)};
    case LOW:
      return {card(THREE, KREUZ), card(FOUR, KARO)};
    case PAIR:
      return {card(THREE, HERZ), card(THREE, KARO)};
    case NONE:
      break;
  }
  return {};
}

class ShowdownFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    build_card_table(table.state.card_table);
    table.rules.seat_count = 6;
    for (int s = 0; s < MAX_SEATS; ++s) {
      table.state.seats[s].name = "S" + std::to_string(s);
      table.state.seats[s].money = 100;
      table.state.seats[s].in_hand = false;
    }
  }

  // Seats the holdings (NONE: out of the hand) with the full board dealt.
  void deal(std::initializer_list<Holding> holdings) {
    int s = 0;
    for (Holding holding : holdings) {
      Player& seat = table.state.seats[s++];
      seat.cardcount = 0;
      seat.in_hand = holding != NONE;
      if (!seat.in_hand) continue;
      for (const Card& c : hole_cards(holding)) add_card(seat, c);
      for (const Card& c : board()) add_card(seat, c);
    }
  }

  std::vector<int> gains() const {
    std::vector<int> result;
    for (int s = 0; s < table.rules.seat_count; ++s)
      result.push_back(table.state.seats[s].money - 100);
    return result;
  }

  Table table;
};
