// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-history reader of the tests: the format's description, line by line.
#include "history_reader.h"

#include <cstdio>
#include <set>
#include <sstream>

namespace {

bool starts_with(const std::string& text, const std::string& head) {
  return text.compare(0, head.size(), head) == 0;
}

bool ends_with(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// "[Ah Kd 2c]" -> {"Ah", "Kd", "2c"}; empty when it is not a card list.
std::vector<std::string> cards_in(const std::string& text) {
  std::vector<std::string> cards;
  if (text.size() < 2 || text.front() != '[' || text.back() != ']') return cards;
  std::istringstream words(text.substr(1, text.size() - 2));
  std::string card;
  while (words >> card) cards.push_back(card);
  return cards;
}

bool is_card(const std::string& card) {
  return card.size() == 2 && std::string("23456789TJQKA").find(card[0]) != std::string::npos &&
         std::string("cdhs").find(card[1]) != std::string::npos;
}

class HandReader {
 public:
  HandReader(ReadHand& hand, std::vector<std::string>& faults) : hand_(hand), faults_(faults) {}

  void read(const std::vector<std::string>& lines) {
    hand_.lines = lines;
    if (lines.size() < 2) return fault("too short");
    header(lines[0]);
    table_line(lines[1]);
    size_t at = 2;
    for (; at < lines.size() && starts_with(lines[at], "Seat "); ++at) seat_line(lines[at]);
    bool summary = false;
    for (; at < lines.size(); ++at) {
      const std::string& line = lines[at];
      if (line == "*** SUMMARY ***") summary = true;
      if (summary)
        summary_line(line);
      else
        play_line(line);
    }
    settle();
  }

 private:
  ReadHand& hand_;
  std::vector<std::string>& faults_;
  int street_ = 0;  // 0 before the flop .. 3 river
  int level_ = 0;   // the street's highest total
  std::map<std::string, int> street_total_;
  std::set<std::string> cards_seen_;

  void fault(const std::string& what) {
    faults_.push_back("hand #" + std::to_string(hand_.number) + ": " + what);
  }

  bool seated(const std::string& name) const {
    for (const ReadSeat& seat : hand_.seats)
      if (seat.name == name) return true;
    return false;
  }

  void see_cards(const std::vector<std::string>& cards) {
    for (const std::string& card : cards) {
      if (!is_card(card)) fault("not a card: " + card);
      if (!cards_seen_.insert(card).second) fault("card seen twice: " + card);
    }
  }

  void header(const std::string& line) {
    long long number = 0;
    int small = 0, big = 0, y, mo, d, h, mi, s;
    if (std::sscanf(line.c_str(),
                    "PokerStars Hand #%lld: Hold'em Limit (%d/%d) - %d/%d/%d %d:%d:%d", &number,
                    &small, &big, &y, &mo, &d, &h, &mi, &s) != 9)
      return fault("header: " + line);
    hand_.number = number;
    hand_.small_bet = small;
    hand_.big_bet = big;
    if (big != 2 * small) fault("the big bet is not twice the small bet");
  }

  void table_line(const std::string& line) {
    int size = 0, button = 0;
    if (std::sscanf(line.c_str(), "Table 'Velvet Limit' %d-max (Play Money) Seat #%d is the button",
                    &size, &button) != 2)
      return fault("table line: " + line);
    hand_.button = button;
  }

  void seat_line(const std::string& line) {
    // Seat 3: Big Al (-40 in chips)
    const size_t colon = line.find(": ");
    const size_t open = line.rfind(" (");
    if (colon == std::string::npos || open == std::string::npos || !ends_with(line, " in chips)"))
      return fault("seat line: " + line);
    ReadSeat seat;
    seat.seat = std::atoi(line.c_str() + 5);
    seat.name = line.substr(colon + 2, open - colon - 2);
    seat.chips = std::atoi(line.c_str() + open + 2);
    hand_.seats.push_back(seat);
  }

  void pay(const std::string& name, int amount, const std::string& line) {
    if (!seated(name)) fault("not seated: " + line);
    if (amount <= 0) fault("nothing paid: " + line);
    hand_.put_in[name] += amount;
    street_total_[name] += amount;
  }

  int step() const { return street_ < 2 ? hand_.small_bet : hand_.big_bet; }

  void street(const std::string& line, const char* mark, int number, size_t earlier) {
    if (street_ != number - 1) fault("street out of order: " + line);
    street_ = number;
    level_ = 0;
    street_total_.clear();
    std::istringstream parts(line.substr(std::string(mark).size()));
    std::string part, all;
    std::vector<std::string> groups;
    while (parts >> part) {
      all += (all.empty() ? "" : " ") + part;
      if (part.back() == ']') {
        groups.push_back(all);
        all.clear();
      }
    }
    const size_t expected_groups = earlier == 0 ? 1 : 2;
    if (groups.size() != expected_groups) return fault("street cards: " + line);
    if (earlier && cards_in(groups[0]) != hand_.board) fault("the earlier board differs: " + line);
    const std::vector<std::string> fresh = cards_in(groups.back());
    if (fresh.size() != (number == 1 ? 3u : 1u)) fault("new cards: " + line);
    see_cards(fresh);
    hand_.board.insert(hand_.board.end(), fresh.begin(), fresh.end());
  }

  void action(const std::string& name, const std::string& what, const std::string& line) {
    int n = 0, m = 0;
    const bool preflop = street_ == 0;
    if (starts_with(what, "posts small blind ") || starts_with(what, "posts big blind ")) {
      const int amount = std::atoi(what.c_str() + what.rfind(' ') + 1);
      pay(name, amount, line);
      if (street_total_[name] > level_) level_ = street_total_[name];
    } else if (what == "folds" || what == "stops the betting") {
    } else if (what == "checks") {
      if (street_total_[name] != level_) fault("checks facing a bet: " + line);
    } else if (std::sscanf(what.c_str(), "calls %d", &n) == 1) {
      pay(name, n, line);
      if (street_total_[name] != level_) fault("a call that does not match: " + line);
      if (preflop) hand_.voluntary_preflop[name] = true;
    } else if (std::sscanf(what.c_str(), "bets %d", &n) == 1) {
      if (level_ != 0) fault("bets into a bet: " + line);
      if (n != step()) fault("a bet that is not the street's step: " + line);
      pay(name, n, line);
      level_ = street_total_[name];
    } else if (std::sscanf(what.c_str(), "raises %d to %d", &n, &m) == 2) {
      if (n != step()) fault("a raise that is not the street's step: " + line);
      if (m - n != level_) fault("a raise not from the street's level: " + line);
      pay(name, m - street_total_[name], line);
      level_ = m;
      if (preflop) hand_.voluntary_preflop[name] = hand_.raised_preflop[name] = true;
    } else if (what == "mucks hand" || what == "doesn't show hand") {
    } else if (starts_with(what, "shows ")) {
      const size_t close = what.find(']');
      const std::vector<std::string> cards = cards_in(what.substr(6, close - 5));
      if (!hand_.showdown) fault("shows outside a showdown: " + line);
      if (cards.size() != 2) fault("shows: " + line);
      if (name == hand_.dealt_to) {
        if (what.substr(6, close - 5) != hand_.dealt_cards) fault("the hero shows other cards");
      } else {
        see_cards(cards);
      }
      hand_.shown[name] = what.substr(6, close - 5);
    } else {
      fault("unknown action: " + line);
    }
  }

  void play_line(const std::string& line) {
    int n = 0;
    char who[64];
    if (line == "*** HOLE CARDS ***") return;
    if (starts_with(line, "*** FLOP *** ")) return street(line, "*** FLOP ***", 1, 0);
    if (starts_with(line, "*** TURN *** ")) return street(line, "*** TURN ***", 2, 3);
    if (starts_with(line, "*** RIVER *** ")) return street(line, "*** RIVER ***", 3, 4);
    if (line == "*** SHOW DOWN ***") {
      hand_.showdown = true;
      return;
    }
    if (starts_with(line, "Dealt to ")) {
      const size_t open = line.rfind(" [");
      hand_.dealt_to = line.substr(9, open - 9);
      hand_.dealt_cards = line.substr(open + 1);
      see_cards(cards_in(hand_.dealt_cards));
      if (!seated(hand_.dealt_to)) fault("dealt to nobody seated: " + line);
      return;
    }
    if (std::sscanf(line.c_str(), "Uncalled bet (%d) returned to %63[^\n]", &n, who) == 2) {
      hand_.returned[who] += n;
      return;
    }
    const size_t collected = line.find(" collected ");
    if (collected != std::string::npos && ends_with(line, " from pot")) {
      hand_.collected[line.substr(0, collected)] += std::atoi(line.c_str() + collected + 11);
      return;
    }
    const size_t colon = line.find(": ");
    if (colon == std::string::npos) return fault("unknown line: " + line);
    const std::string name = line.substr(0, colon);
    if (!seated(name)) return;  // a note of the room, not a player's action
    action(name, line.substr(colon + 2), line);
  }

  void summary_line(const std::string& line) {
    int total = 0, rake = 0;
    if (std::sscanf(line.c_str(), "Total pot %d | Rake %d", &total, &rake) == 2) {
      hand_.total_pot = total;
      if (rake != 0) fault("rake in play chips");
    } else if (starts_with(line, "Board ")) {
      if (cards_in(line.substr(6)) != hand_.board) fault("summary board differs: " + line);
    }
  }

  // The books of one hand: what went in stayed in the pot or went back, and the pot went out.
  void settle() {
    int in = 0, back = 0, out = 0;
    for (const auto& [name, amount] : hand_.put_in) in += amount;
    for (const auto& [name, amount] : hand_.returned) back += amount;
    for (const auto& [name, amount] : hand_.collected) out += amount;
    if (hand_.total_pot < 0) fault("no total pot");
    if (in - back != hand_.total_pot)
      fault("put in " + std::to_string(in - back) + ", pot " + std::to_string(hand_.total_pot));
    if (out != hand_.total_pot)
      fault("collected " + std::to_string(out) + ", pot " + std::to_string(hand_.total_pot));
    if (hand_.dealt_to.empty()) fault("no hero cards");
  }
};

}  // namespace

ReadFile read_hand_histories(const std::string& text) {
  ReadFile file;
  std::istringstream in(text);
  std::string line;
  std::vector<std::vector<std::string>> blocks(1);
  while (std::getline(in, line)) {
    if (line.empty()) {
      if (!blocks.back().empty()) blocks.emplace_back();
    } else {
      blocks.back().push_back(line);
    }
  }
  if (blocks.back().empty()) blocks.pop_back();
  for (const auto& block : blocks) {
    file.hands.emplace_back();
    HandReader(file.hands.back(), file.faults).read(block);
  }
  // Each seat's chips at a hand follow from the hand before; a player who is gone had none left.
  for (size_t i = 1; i < file.hands.size(); ++i) {
    const ReadHand& last = file.hands[i - 1];
    const ReadHand& next = file.hands[i];
    if (next.number <= last.number) file.faults.push_back("hand numbers do not grow");
    for (const ReadSeat& seat : last.seats) {
      const auto get = [&](const std::map<std::string, int>& books) {
        const auto found = books.find(seat.name);
        return found == books.end() ? 0 : found->second;
      };
      const int after = seat.chips - get(last.put_in) + get(last.returned) + get(last.collected);
      bool present = false;
      for (const ReadSeat& later : next.seats) {
        if (later.name != seat.name) continue;
        present = true;
        if (later.chips != after)
          file.faults.push_back("hand #" + std::to_string(next.number) + ": " + seat.name +
                                " has " + std::to_string(later.chips) + ", expected " +
                                std::to_string(after));
      }
      if (!present && after > 0)
        file.faults.push_back("hand #" + std::to_string(next.number) + ": " + seat.name +
                              " left with chips");
    }
  }
  return file;
}
