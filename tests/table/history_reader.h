// A reader of the common hand-history text shape, written from its published examples (the
// room's export as trackers read it), not from the game's writer. It keeps the books of every
// hand and says what does not add up, and it is as strict as the trackers players use on what
// makes them drop or mis-read a hand: the header's time and zone, the seat list and the button,
// seats sitting out, every seat of a hand kept to its end, stacks that cover what goes in.
#pragma once

#include <map>
#include <string>
#include <vector>

struct ReadSeat {
  int seat = 0;
  std::string name;
  int chips = 0;
  bool sitting_out = false;
};

// One hand as the reader understood it.
struct ReadHand {
  long long number = 0;
  int small_bet = 0, big_bet = 0;
  std::string local_time, zone, eastern_time;  // "2026/12/16 20:30:05", "CET", the bracket's
  int button = 0;
  std::vector<ReadSeat> seats;
  std::map<int, int> profiles;               // seat -> profile, from this game's own line
  std::map<std::string, int> put_in;         // posts, calls, bets and raises
  std::map<std::string, int> returned;       // uncalled bets given back
  std::map<std::string, int> collected;      // from the pot
  std::map<std::string, std::string> shown;  // name -> "[Ah Kd]"
  std::map<std::string, bool> folded;        // name -> folded in the hand
  std::map<std::string, bool> at_showdown;   // in the hand at "*** SHOW DOWN ***"
  std::string dealt_to, dealt_cards;
  std::vector<std::string> board;  // cards
  std::map<std::string, bool> voluntary_preflop, raised_preflop;
  bool showdown = false;
  bool stopped = false;  // this game's "stops the betting"
  int total_pot = -1;
  std::vector<std::string> lines;

  const ReadSeat* seat_of(const std::string& name) const;
  int get(const std::map<std::string, int>& books, const std::string& name) const;
};

struct ReadFile {
  std::vector<ReadHand> hands;
  std::vector<std::string> faults;  // each: "hand #N: what is wrong"
};

// Reads every hand of `text` and checks each on its own (money in = pot = collected, limit
// steps, streets in order, cards seen once, seats kept, stacks that cover the bets) and each
// against the next (hand numbers grow, chips carried over, three blank lines between).
ReadFile read_hand_histories(const std::string& text);
