// SPDX-License-Identifier: GPL-3.0-or-later
// The rules' settings and the state of a table: each group one record, its start values written
// once in the record.
#pragma once

#include <array>
#include <string>

#include "table/seats.h"

// The rules chosen in the menu (seats, money, mode); kept from game to game. What only the
// screen needs (speed, pictures) lives with the screen.
struct Rules {
  int seat_count = 8;            // 3..8, seat 0 is the human
  int start_money = 500;         // every seat's money at a game setup
  bool elimination_mode = true;  // broke seats drop out; game over and final win apply
};

// The betting rounds of a hand: 0 pre-flop, 1 flop, 2 turn, 3 river. Once the betting is over,
// betting_round stands at BETTING_ROUNDS however the hand ended, and hand_end says how.
constexpr int BETTING_ROUNDS = 4;

// How a hand's betting ended, for everything that reads the hand once it is over.
enum class HandEnd {
  Playing,    // the hand is being bet
  AllRounds,  // the river's betting ended with two or more seats in the hand
  Stopped,    // the human stopped the betting (q or START): the showdown decides at once
  OneLeft,    // all but one seat folded
  LeftTable,  // the human left the table at a turn: no showdown, the game is kept
};

// A seat number that names no seat (the showdown's second-best when only one was in the hand).
constexpr int NO_SEAT = -1;

// Written by the game, seating and hand setup, the hand driver, a turn, the showdown and the
// human's START.
struct TableState {
  bool back_to_menu = false;  // leave the hands loop for the menu
  // The game's own end came: the human broke in the elimination game, or won the whole table.
  // Only such a game is closed; one left for the menu is kept to go on with.
  bool game_over = false;
  // The human left the table (START asked and confirmed): the hand is not played on, and the
  // game is kept just as it stood at that turn.
  bool left_table = false;
  int betting_round = 0;  // 0..3 while the hand is bet, then BETTING_ROUNDS
  HandEnd hand_end = HandEnd::Playing;
  // pot.einsatz as this betting round began (0 before the flop: the blinds count as its bets);
  // what the round's bet stands at is pot.einsatz less this.
  int round_start_einsatz = 0;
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
  std::array<std::string, 43> name_pool{};  // filled by the seating

  // Seats with the best and second-best hand of the last showdown (second: NO_SEAT for none).
  int best_seat = 0;
  int second_seat = NO_SEAT;
};

// Whether the last showdown ranked a second-best seat.
inline bool has_second_seat(const TableState& state) {
  return state.second_seat != NO_SEAT;
}

// Dealer 0, small blind 1, big blind 2: the start values, also set by every new game.
void reset_dealer_and_blinds(TableState& state);
