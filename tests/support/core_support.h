// SPDX-License-Identifier: GPL-3.0-or-later
// Test helpers that need only the core: the log captured, cards and spots by name.
#pragma once

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "eval/chance.h"
#include "eval/fast_eval.h"
#include "table/seats.h"

// Swaps std::cout's buffer for a string while it lives.
class LogCapture {
 public:
  LogCapture() : old_(std::cout.rdbuf(text_.rdbuf())) {}
  ~LogCapture() { std::cout.rdbuf(old_); }
  std::string text() const { return text_.str(); }
  // The captured text split at line ends (a trailing partial line is kept).
  std::vector<std::string> lines() const;
  bool contains(const std::string& part) const { return text().find(part) != std::string::npos; }

 private:
  std::ostringstream text_;
  std::streambuf* old_;
};

// A case description as a test name: every character but letters and digits becomes '_'.
// For INSTANTIATE_TEST_SUITE_P: [](const auto& info) { return case_name(info.param.what); }
std::string case_name(const std::string& what);

// Cards written as rank and suit letters, "As Td 2c 9h": ranks 2..9 T J Q K A, suits s "Pik",
// c "Kreuz", h "Herz", d "Karo". In the order written, with value, suit and name set.
std::vector<Card> cards_of(const std::string& text);
// A fresh seat that was dealt these cards one by one through add_card (sorted hand, hole cards).
Player seat_holding(const std::string& text);

// The card codes of cards written as for cards_of.
std::vector<CardCode> codes_of(const std::string& text);
// A player's spot written as "Ah Kh | Qh 7h 2c" (hole cards, a bar, the board so far) against
// `opponents` opponents.
Spot spot_of(const std::string& text, int opponents);

// A hand's value as "category/points", for test messages.
std::ostream& operator<<(std::ostream& out, const HandValue& value);
