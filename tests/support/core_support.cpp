// SPDX-License-Identifier: GPL-3.0-or-later
// Test helpers that need only the core.
#include "core_support.h"

#include <cctype>

#include "table/seats.h"

// Turns short texts into the values tests work with. cards_of is the parser the rest builds on:
// seat_holding deals its cards into a seat, codes_of converts them to codes, and spot_of runs
// codes_of on each side of the bar.
std::vector<std::string> LogCapture::lines() const {
  std::vector<std::string> result;
  std::istringstream in(text());
  std::string line;
  while (std::getline(in, line)) result.push_back(line);
  return result;
}

std::string case_name(const std::string& what) {
  std::string name = what;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

std::vector<Card> cards_of(const std::string& text) {
  // A letter's place is the card's value: '2' is 0, 'T' is 8, 'A' is 12. So "Td" gives value 8 and
  // suit index 3.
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

std::vector<CardCode> codes_of(const std::string& text) {
  std::vector<CardCode> codes;
  for (const Card& card : cards_of(text)) codes.push_back(card_code(card));
  return codes;
}

Spot spot_of(const std::string& text, int opponents) {
  // The bar is needed even with no board: without it npos + 1 wraps to 0 and the hole cards are
  // read again as the board.
  const size_t bar = text.find('|');
  const std::vector<CardCode> hole = codes_of(text.substr(0, bar));
  const std::vector<CardCode> board = codes_of(text.substr(bar + 1));
  Spot spot;
  // Throws when fewer than two hole cards are written.
  spot.hole = {hole.at(0), hole.at(1)};
  spot.board_count = static_cast<int>(board.size());
  for (size_t k = 0; k < board.size(); ++k) spot.board[k] = board[k];
  spot.opponents = opponents;
  return spot;
}
