// The player's numbers, counted from the hand histories (table/history.h): hands played, hands
// won with and without a showdown, how often money went in before the flop by choice (VPIP)
// and by a raise (PFR), the biggest pot won, the money over the hands; the same for each
// opponent profile, so a player learns who plays loose and who bluffs.
#pragma once

#include <array>
#include <istream>
#include <string>
#include <vector>

#include "table/state.h"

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
  std::array<PlayerNumbers, PROFILE_COUNT> profiles{};  // the opponents, by profile
  int hands_out_of_range = 0;  // hands not counted: an amount past any table's money

  void add(const GameNumbers& other);
};

// Counts one game's hand history, as HandHistory writes it.
GameNumbers count_game(std::istream& history, int game);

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
