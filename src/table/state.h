// The game's settings and the state of the table: each group one record, its start values
// written once in the record, and one reset that puts the record back to them.
#pragma once

#include <array>
#include <string>

#include "ai/ai.h"
#include "table/cards.h"

// Chosen in the menu (seats, money, speed, mode, pictures); kept from game to game.
// reset_settings() restores the start values.
struct Settings {
  int seat_count = 8;            // 3..8, seat 0 is the human
  int start_money = 500;         // every seat's money at a game setup
  int game_speed = 50;           // ms the table pauses around each action while the human plays
  bool elimination_mode = true;  // broke seats drop out; game over and final win apply
  std::string card_set_path = "data/cards_T8u2m5W.gif";
  std::string background_path = "data/back_velvet_table.png";
};
extern Settings settings;
void reset_settings();

// Written by the game, seating and hand setup, the hand driver, a turn, the showdown and the
// human's START. reset_table() restores the start values.
struct TableState {
  bool back_to_menu = false;  // leave the hands loop for the menu
  int betting_round = 0;      // 0 pre-flop, 1 flop, 2 turn, 3 river; 5 quit, 7 one seat left
  int hands_played = 0;
  int dealer_seat = 0;
  int small_blind_seat = 1;  // the two seats after the dealer at the start
  int big_blind_seat = 2;
  std::string human_name = "You";

  std::array<Player, MAX_SEATS> seats{};
  Deck card_table{};  // filled by build_card_table at every game setup
  Deck deck{};        // the shuffled deck of the current hand
  Pot pot{};
  int small_bet = 10;  // raise step in betting rounds 0 and 1
  int big_bet = 20;    // raise step in betting rounds 2 and 3
  int small_blind = 5;
  int big_blind = 10;
  std::array<std::string, 43> name_pool{};                  // filled by the seating
  std::array<AiProfile, 12> ai_profiles = AI_PROFILE_ROWS;  // written by the seating

  // Seats with the best and second-best hand of the last showdown (second above 19: none).
  int best_seat = 0;
  int second_seat = 20;
};
extern TableState table;
void reset_table();
// Dealer 0, small blind 1, big blind 2: the start values, also set by every new game.
void reset_dealer_and_blinds();

// The names the game's rules use, each one field of the records above.
inline int& seat_count = settings.seat_count;
inline int& start_money = settings.start_money;
inline int& game_speed = settings.game_speed;
inline bool& elimination_mode = settings.elimination_mode;
inline std::string& card_set_path = settings.card_set_path;
inline std::string& background_path = settings.background_path;

inline bool& back_to_menu = table.back_to_menu;
inline int& betting_round = table.betting_round;
inline int& hands_played = table.hands_played;
inline int& dealer_seat = table.dealer_seat;
inline int& small_blind_seat = table.small_blind_seat;
inline int& big_blind_seat = table.big_blind_seat;
inline std::string& human_name = table.human_name;
inline std::array<Player, MAX_SEATS>& seats = table.seats;
inline Deck& card_table = table.card_table;
inline Deck& deck = table.deck;
inline Pot& pot = table.pot;
inline int& small_bet = table.small_bet;
inline int& big_bet = table.big_bet;
inline int& small_blind = table.small_blind;
inline int& big_blind = table.big_blind;
inline std::array<std::string, 43>& name_pool = table.name_pool;
inline std::array<AiProfile, 12>& ai_profiles = table.ai_profiles;
inline int& best_seat = table.best_seat;
inline int& second_seat = table.second_seat;
