// SPDX-License-Identifier: GPL-3.0-or-later
// Test helpers that need only the core.
#include "core_support.h"

#include <cctype>

#include "table/seats.h"

// A newline at the end of the text adds no empty last line, but blank lines in between are kept;
// an empty log gives an empty list.
std::vector<std::string> LogCapture::lines() const {
  std::vector<std::string> result;
  std::istringstream in(text());
  std::string line;
  while (std::getline(in, line)) result.push_back(line);
  return result;
}

// Different texts can end up with the same name: "a b" and "a-b" both give "a_b".
std::string case_name(const std::string& what) {
  std::string name = what;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

// A card's value is its rank's place in the string, so "Td" gets value 8 and the suit name at
// index 3. A one-letter word or an unknown suit or rank throws from at(), so a mistyped card stops
// the test.
std::vector<Card> cards_of(const std::string& text) {
  static const std::string ranks = "23456789TJQKA";
  static const std::string suits = "schd";  // in card-table order
  std::vector<Card> cards;
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    Card card;
    card.value = static_cast<int>(ranks.find(word.at(0)));
    card.suit = SUIT_NAMES.at(suits.find(word.at(1)));
    card.name = RANK_NAMES.at(card.value);
    cards.push_back(card);
  }
  return cards;
}

Player seat_holding(const std::string& text) {
  Player seat;
  for (const Card& card : cards_of(text)) add_card(seat, card);
  return seat;
}

std::ostream& operator<<(std::ostream& out, const HandValue& value) {
  return out << value.category << "/" << value.points;
}
