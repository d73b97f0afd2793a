// SPDX-License-Identifier: GPL-3.0-or-later
// A reader of the common hand-history text shape, written from its published description
// (the room's export as trackers read it), not from the game's writer. It keeps the books of
// every hand and says what does not add up.
#pragma once

#include <map>
#include <string>
#include <vector>

struct ReadSeat {
  int seat = 0;
  std::string name;
  int chips = 0;
};

// One hand as the reader understood it.
struct ReadHand {
  long long number = 0;
  int small_bet = 0, big_bet = 0;
  int button = 0;
  std::vector<ReadSeat> seats;
  std::map<std::string, int> put_in;         // posts, calls, bets and raises
  std::map<std::string, int> returned;       // uncalled bets given back
  std::map<std::string, int> collected;      // from the pot
  std::map<std::string, std::string> shown;  // name -> "[Ah Kd]"
  std::string dealt_to, dealt_cards;
  std::vector<std::string> board;  // cards
  std::map<std::string, bool> voluntary_preflop, raised_preflop;
  bool showdown = false;
  int total_pot = -1;
  std::vector<std::string> lines;
};

struct ReadFile {
  std::vector<ReadHand> hands;
  std::vector<std::string> faults;  // each: "hand #N: what is wrong"
};

// Reads every hand of `text` and checks each on its own (money in = pot = collected, limit
// steps, streets in order, cards seen once) and each against the next (chips carried over).
ReadFile read_hand_histories(const std::string& text);
