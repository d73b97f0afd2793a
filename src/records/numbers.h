// SPDX-License-Identifier: GPL-3.0-or-later
// The player's numbers, counted from what happens at the table (the hand's books,
// table/hand_books.h, which the hand history writes from too): hands played, hands won with and
// without a showdown, how often money went in before the flop by choice (VPIP) and by a raise
// (PFR), the biggest pot won, the money over the hands; the same for each opponent profile, so a
// player learns who plays loose and who bluffs. Each hand's figures are kept as one line of a
// game's numbers file, which later runs read back to count the games they did not see.
#pragma once

#include <array>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "ai/ai.h"
#include "records/hand_books.h"
#include "table/state.h"

struct Table;

struct PlayerNumbers {
  int hands = 0;                 // dealt into
  int won_at_showdown = 0;       // took money after the cards were turned
  int won_without_showdown = 0;  // took money when all others folded
  int vpip = 0;                  // put money in before the flop by choice (blinds don't count)
  int pfr = 0;                   // raised before the flop
  int biggest_pot = 0;           // most taken from one pot
  long long net = 0;             // taken less put in

  void add(const PlayerNumbers& other);
};

constexpr int PROFILE_COUNT = static_cast<int>(std::tuple_size<decltype(AI_PROFILE_ROWS)>::value);

struct GameNumbers {
  int game = 0;  // the game's N
  PlayerNumbers you;
  std::vector<long long> money;  // the human's chips before each hand and after the last
  long long last_hand = 0;       // the number of its last hand counted
  std::array<PlayerNumbers, PROFILE_COUNT> profiles{};  // the opponents, by profile

  void add(const GameNumbers& other);
};

// One hand's figures: the human's and each profile's (hands is how many of its seats were
// dealt in), and the human's money before and after it.
struct HandNumbers {
  long long number = 0;       // the hand's number, as the hand history numbers it
  bool human_listed = false;  // the human brought money to the hand
  long long money_before = 0, money_after = 0;
  PlayerNumbers you;
  std::array<PlayerNumbers, PROFILE_COUNT> profiles{};
};

// A hand's figures from its books; `table` gives each seat's profile.
HandNumbers count_hand(const Table& table, const HandBooks& books, long long number);

// Adds one hand to a game's numbers.
void add_hand(GameNumbers& game, const HandNumbers& hand);

// Counts one game as it is played, from its first hand (a resumed game from its silent
// replay on). Each hand's figures also go to `kept` when given, as one line of the game's
// numbers file, unless its number is up to `written_through` (a resumed game's file has them).
class NumbersCounter : public TableEvents {
 public:
  explicit NumbersCounter(long long game_number, std::ostream* kept = nullptr);

  void written_through(long long hand_number) { written_through_ = hand_number; }
  const GameNumbers& numbers() const { return numbers_; }

  void deck_seeded(const Table& table, unsigned seed) override;
  void hand_opened(const Table& table) override;
  void round_dealt(const Table& table, int round) override;
  void action_taken(const Table& table, const ActionTaken& action) override;
  void hand_ended(const Table& table, const HandResult& result) override;

 private:
  long long game_number_;
  std::ostream* kept_;
  long long written_through_ = 0;
  HandBooks books_;
  GameNumbers numbers_;
};

// Plays a whole game at `table` as the main loop does, the human's letters read from `letters`,
// with the numbers counting; returns them. For tests and tools that need a game's numbers.
GameNumbers play_counted_game(Table& table, const std::string& letters, long long game_number);

// A hand's figures as one line of a numbers file, and back. A line that cannot be read, or
// whose figures cannot be (a count above the hands, a hand number that does not grow), gives
// false.
std::string numbers_line(const HandNumbers& hand);
bool read_numbers_line(const std::string& line, HandNumbers& hand);

// A game's numbers from its numbers file: every hand up to the first line that cannot be read
// or has no end (cut short by a stop or a full disk). The file is left failed (`fail()`) only
// when it was read to its end.
GameNumbers read_game_numbers(std::istream& file, int game);

// The number of the last hand in a numbers file (0 when it has none).
long long last_counted_hand(std::istream& file);

// The games, each game's numbers and all of them together (the money over all hands as won or
// lost from 0), as the JSON of stats.json.
std::string numbers_json(const std::vector<GameNumbers>& games);

// A few lines for the terminal: this game's and all games' numbers, and each profile's over all
// games (profiles that played no hand are left out).
std::vector<std::string> numbers_lines(const GameNumbers& game, const GameNumbers& all);

// Everything of `games` together; money: the sum of every hand's won or lost, from 0.
GameNumbers all_games(const std::vector<GameNumbers>& games);

// "23%" of `part` in `whole` (0% when whole is 0), rounded down.
std::string percent(int part, int whole);
