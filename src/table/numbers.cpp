// The player's numbers, counted hand by hand from a hand history.
#include "table/numbers.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

namespace {

// The human's key in a hand's parts. It must equal the name in the history exactly, otherwise
// neither `you` nor the money series is filled.
constexpr const char* HUMAN = "You";
// The most money a hand history's line or a player's sum in one hand may carry: more than any
// table holds. A hand past it is not counted (the file is not one the game wrote).
constexpr long long LARGEST_AMOUNT = 1000000000LL;

bool starts_with(const std::string& text, const char* head) {
  // rfind from position 0 can match only at the start, so the rest of the line is not searched.
  return text.rfind(head, 0) == 0;
}

// One player's part in one hand.
struct Part {
  int seat = 0;  // 1..8 as the file numbers them
  long long chips = 0;
  // `put_in` runs over the whole hand, while `street` restarts at each board card round because
  // raises are written as street totals. `back` is the uncalled bet returned.
  int put_in = 0, street = 0, back = 0, taken = 0;
  bool vpip = false, pfr = false;
};

// One hand's books, filled line by line.
class HandCount {
 public:
  // Keyed by name because action lines carry no seat number. The history adds the seat number to a
  // repeated name, which keeps such players apart.
  std::map<std::string, Part> parts;
  std::map<int, int> profiles;  // seat -> profile
  bool showdown = false;
  bool out_of_range = false;  // an amount or a sum past LARGEST_AMOUNT

  // Sorts a line by its wording, first match wins. The player actions come last because their only
  // mark is a colon and a space, which other lines contain too.
  void line(const std::string& text) {
    int seat = 0, profile = 0;
    long long amount = 0, chips = 0;
    char name[64];
    if (starts_with(text, "*** FLOP") || starts_with(text, "*** TURN") ||
        starts_with(text, "*** RIVER")) {
      preflop_ = false;
      for (auto& [who, part] : parts) part.street = 0;
    } else if (text == "*** SHOW DOWN ***") {
      showdown = true;
    } else if (std::sscanf(text.c_str(), "Seat %d: %63[^(](%lld in chips)", &seat, name, &chips) ==
               3) {
      std::string who(name);
      // The scan stops at the bracket and so keeps the space before it; action lines have the name
      // without that space.
      if (!who.empty() && who.back() == ' ') who.pop_back();
      parts[who].seat = seat;
      parts[who].chips = chips;
      if (chips < 0 || chips > LARGEST_AMOUNT) out_of_range = true;
    } else if (starts_with(text, "Velvet Limit profiles:")) {
      // 22 is the length of the heading; what follows are pairs such as 2=5, seat 2 playing
      // profile 5.
      std::istringstream pairs(text.substr(22));
      std::string pair;
      while (pairs >> pair)
        if (std::sscanf(pair.c_str(), "%d=%d", &seat, &profile) == 2) profiles[seat] = profile;
    } else if (std::sscanf(text.c_str(), "Uncalled bet (%lld) returned to %63[^\n]", &amount,
                           name) == 2) {
      add(parts[name].back, amount);
    } else if (const size_t at = text.find(" collected ");
               at != std::string::npos && text.find(" from pot") != std::string::npos) {
      // " collected " has 11 characters, so the number starts at `at` + 11, and strtoll stops at
      // the space after it.
      add(parts[text.substr(0, at)].taken, std::strtoll(text.c_str() + at + 11, nullptr, 10));
    } else if (const size_t colon = text.find(": "); colon != std::string::npos) {
      // find rather than [], so that a line whose head is no known player adds no part.
      const auto found = parts.find(text.substr(0, colon));
      if (found != parts.end()) action(found->second, text.substr(colon + 2));
    }
  }

 private:
  bool preflop_ = true;

  void action(Part& part, const std::string& what) {
    long long amount = 0, to = 0;
    if (std::sscanf(what.c_str(), "raises %lld to %lld", &amount, &to) == 2) {
      // A raise names the street total, not the payment: after a small blind of 5, "raises 10 to
      // 20" pays 20 - 5 = 15.
      pay(part, to - part.street);
      if (preflop_) part.vpip = part.pfr = true;
    } else if (std::sscanf(what.c_str(), "calls %lld", &amount) == 1) {
      pay(part, amount);
      if (preflop_) part.vpip = true;
    } else if (std::sscanf(what.c_str(), "bets %lld", &amount) == 1) {
      pay(part, amount);
    } else if (starts_with(what, "posts ")) {
      // The amount is the last word of the line, whichever blind it is. Folds and checks match no
      // branch and pay nothing.
      pay(part, std::strtoll(what.c_str() + what.rfind(' ') + 1, nullptr, 10));
    }
  }

  // Adds `amount` to `sum` while both stay within LARGEST_AMOUNT; else the hand is out of range.
  void add(int& sum, long long amount) {
    // The amount's own limits are tested first, so the sums after them cannot overflow. A refused
    // amount leaves `sum` as it was and marks the whole hand.
    if (amount < -LARGEST_AMOUNT || amount > LARGEST_AMOUNT || sum + amount > LARGEST_AMOUNT ||
        sum + amount < -LARGEST_AMOUNT) {
      out_of_range = true;
      return;
    }
    // The cast loses nothing, since LARGEST_AMOUNT fits in an int.
    sum = static_cast<int>(sum + amount);
  }

  void pay(Part& part, long long amount) {
    add(part.put_in, amount);
    add(part.street, amount);
  }
};

void count_player(PlayerNumbers& numbers, const Part& part, bool showdown) {
  ++numbers.hands;
  if (part.taken > 0) {
    if (showdown)
      ++numbers.won_at_showdown;
    else
      ++numbers.won_without_showdown;
  }
  numbers.biggest_pot = std::max(numbers.biggest_pot, part.taken);
  numbers.vpip += part.vpip;
  numbers.pfr += part.pfr;
  // The collected amount already leaves out the returned bet, so `back` is added separately: 40
  // put in, 10 returned and 60 taken make +30.
  numbers.net += part.taken + part.back - part.put_in;
}

void count_hand(GameNumbers& game, const HandCount& hand) {
  // Leaves before anything is added, so a marked hand touches no player's figures and no money
  // entry.
  if (hand.out_of_range) {
    ++game.hands_out_of_range;
    return;
  }
  for (const auto& [name, part] : hand.parts) {
    if (name == HUMAN) {
      game.money.push_back(part.chips);
      count_player(game.you, part, hand.showdown);
      continue;
    }
    const auto profile = hand.profiles.find(part.seat);
    // A seat without a listed profile, or with one outside the array, is not counted.
    if (profile != hand.profiles.end() && profile->second >= 0 && profile->second < PROFILE_COUNT)
      count_player(game.profiles[profile->second], part, hand.showdown);
  }
}

// The human's chips after the hand.
long long chips_after(const HandCount& hand) {
  const auto found = hand.parts.find(HUMAN);
  if (found == hand.parts.end()) return 0;
  const Part& part = found->second;
  // Continuing the example of 40, 10 and 60: 1000 chips become 1000 - 40 + 10 + 60 = 1030.
  return part.chips - part.put_in + part.back + part.taken;
}

void json_player(std::ostringstream& out, const PlayerNumbers& numbers) {
  out << "{\"hands\": " << numbers.hands << ", \"won_at_showdown\": " << numbers.won_at_showdown
      << ", \"won_without_showdown\": " << numbers.won_without_showdown
      << ", \"vpip\": " << numbers.vpip << ", \"pfr\": " << numbers.pfr
      << ", \"biggest_pot\": " << numbers.biggest_pot << ", \"net\": " << numbers.net << "}";
}

void json_game(std::ostringstream& out, const GameNumbers& game) {
  out << "{\"game\": " << game.game << ", \"you\": ";
  json_player(out, game.you);
  out << ", \"money\": [";
  for (size_t i = 0; i < game.money.size(); ++i) out << (i ? ", " : "") << game.money[i];
  out << "], \"profiles\": [";
  // Profiles without hands are skipped, so the comma depends on whether one was written, not on
  // `p`.
  bool first = true;
  for (int p = 0; p < PROFILE_COUNT; ++p) {
    if (game.profiles[p].hands == 0) continue;
    out << (first ? "" : ", ") << "{\"profile\": " << p << ", \"numbers\": ";
    json_player(out, game.profiles[p]);
    out << "}";
    first = false;
  }
  out << "]}";
}

std::string player_line(const char* who, const PlayerNumbers& numbers) {
  // snprintf cuts a longer line to fit the buffer.
  char line[200];
  std::snprintf(line, sizeof line,
                "%s: %d hands, won %d at showdown and %d without, VPIP %s, PFR %s, biggest pot "
                "%d, net %+lld",
                who, numbers.hands, numbers.won_at_showdown, numbers.won_without_showdown,
                percent(numbers.vpip, numbers.hands).c_str(),
                percent(numbers.pfr, numbers.hands).c_str(), numbers.biggest_pot, numbers.net);
  return line;
}

}  // namespace

void PlayerNumbers::add(const PlayerNumbers& other) {
  hands += other.hands;
  won_at_showdown += other.won_at_showdown;
  won_without_showdown += other.won_without_showdown;
  vpip += other.vpip;
  pfr += other.pfr;
  // The biggest pot is a maximum, so unlike the counts it is not summed.
  biggest_pot = std::max(biggest_pot, other.biggest_pot);
  net += other.net;
}

// The money series is not joined here; all_games chains it from the changes.
void GameNumbers::add(const GameNumbers& other) {
  you.add(other.you);
  for (int p = 0; p < PROFILE_COUNT; ++p) profiles[p].add(other.profiles[p]);
}

// A hand runs from its header to the next header or the end of the input, and lines before the
// first header are ignored.
GameNumbers count_game(std::istream& history, int game) {
  GameNumbers numbers;
  numbers.game = game;
  HandCount hand;
  bool open = false;
  std::string line;
  const auto close_hand = [&] {
    if (!open) return;
    count_hand(numbers, hand);
    open = false;
  };
  while (std::getline(history, line)) {
    if (starts_with(line, "PokerStars Hand #")) {
      close_hand();
      // A fresh HandCount also puts the new hand back before the flop.
      hand = HandCount();
      open = true;
    } else if (open) {
      hand.line(line);
    }
  }
  // No header follows the last hand, so it is closed here. `hand` keeps its contents, which the
  // closing money entry needs.
  close_hand();
  // The entries so far are chips before each counted hand; this adds those after the last. An
  // out-of-range last hand repeats the previous entry, as its own sums cannot be used.
  if (!numbers.money.empty())
    numbers.money.push_back(hand.out_of_range ? numbers.money.back() : chips_after(hand));
  return numbers;
}

GameNumbers all_games(const std::vector<GameNumbers>& games) {
  GameNumbers all;
  all.money.push_back(0);
  for (const GameNumbers& game : games) {
    all.add(game);
    // Only changes are carried over, so a new game's starting chips are no gain: 1000, 1030, 990
    // followed by 1000, 1050 gives 0, 30, -10, 40. A game with no money entries adds nothing.
    for (size_t i = 1; i < game.money.size(); ++i)
      all.money.push_back(all.money.back() + game.money[i] - game.money[i - 1]);
  }
  return all;
}

std::string numbers_json(const std::vector<GameNumbers>& games) {
  std::ostringstream out;
  out << "{\"games\": [";
  for (size_t i = 0; i < games.size(); ++i) {
    out << (i ? ",\n  " : "\n  ");
    json_game(out, games[i]);
  }
  out << "],\n\"all\": ";
  json_game(out, all_games(games));
  out << "}\n";
  return out.str();
}

std::vector<std::string> numbers_lines(const GameNumbers& game, const GameNumbers& all) {
  std::vector<std::string> lines = {player_line("This game", game.you),
                                    player_line("All games", all.you)};
  for (int p = 0; p < PROFILE_COUNT; ++p) {
    if (all.profiles[p].hands == 0) continue;
    const std::string who = "Profile " + std::to_string(p);
    lines.push_back(player_line(who.c_str(), all.profiles[p]));
  }
  return lines;
}

std::string percent(int part, int whole) {
  // Integer division drops the fraction: 3 of 13 is 300 / 13, shown as 23%. The product is an int,
  // so `part` must stay below about 21 million.
  return std::to_string(whole > 0 ? part * 100 / whole : 0) + "%";
}
