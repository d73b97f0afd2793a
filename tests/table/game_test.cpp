// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games: seeded games at every table size in both modes, and the real program.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>

#include "core_support.h"
#include "table/seats.h"
#include "table/hand.h"
#include "table/human.h"
#include "table/setup.h"
#include "table/table.h"

namespace {

// A human who types a letter drawn from its own generator at every turn, and checks the
// table each time it is asked.
class ScriptedHuman : public std::streambuf {
 public:
  ScriptedHuman(const Table& table, unsigned seed) : table_(table), letters_(seed) {}

  int total_money = 0;  // what the table holds, seats and pot together
  int turns_this_hand = 0;
  int turns = 0;

 protected:
  int_type underflow() override {
    ++turns;
    ++turns_this_hand;
    check_table();
    // Mostly real moves, now and then a false key or a quit.
    static constexpr char LETTERS[] = "bbbbbcccccccfffkkkxq";
    letter_ = LETTERS[std::uniform_int_distribution<int>(0, sizeof(LETTERS) - 2)(letters_)];
    setg(&letter_, &letter_, &letter_ + 1);
    return traits_type::to_int_type(letter_);
  }

 private:
  void check_table() {
    const Table& table = table_;
    int on_table = table.state.pot.total;
    for (int s = 0; s < table.rules.seat_count; ++s) on_table += table.state.seats[s].money;
    EXPECT_EQ(on_table, total_money) << "money appeared or vanished during a hand";
    const int step = table.state.betting_round < 2 ? table.state.small_bet : table.state.big_bet;
    EXPECT_LE(table.state.pot.einsatz, 4 * step)
        << "bet level above the cap in round " << table.state.betting_round;
    EXPECT_LT(turns_this_hand, 200) << "the hand does not end";
  }

  const Table& table_;
  std::mt19937 letters_;
  char letter_ = ' ';
};

struct GameCase {
  int seats;
  bool elimination;
};

class WholeGame : public ::testing::TestWithParam<GameCase> {};

int money_at_table(const Table& table) {
  int sum = 0;
  for (int s = 0; s < table.rules.seat_count; ++s) sum += table.state.seats[s].money;
  return sum;
}

TEST_P(WholeGame, KeepsTheMoneyTheCapAndTheSeatsOut) {
  const GameCase& c = GetParam();
  // Elimination games end within a few dozen hands: play more of them.
  const unsigned seeds = c.elimination ? 30 : 6;
  constexpr int MAX_HANDS = 400;
  int hands = 0, finished_games = 0;

  for (unsigned seed = 1; seed <= seeds; ++seed) {
    Table table;
    table.rules.seat_count = c.seats;
    table.rules.elimination_mode = c.elimination;
    table.deck_seeds = {seed * 100000, 1};
    table.log = Log::muted();
    ScriptedHuman human(table, seed);
    std::istream typed(&human);
    table.letters = &typed;
    const int total = table.rules.start_money * table.rules.seat_count;
    human.total_money = total;

    std::array<bool, MAX_SEATS> out{};
    std::array<int, MAX_SEATS> money_when_out{};
    setup_game(table);
    setup_hand(table);
    seat_players(table);
    int played = 0;
    bool human_in_debt = false;
    while (!table.state.back_to_menu && played < MAX_HANDS) {
      setup_hand(table);
      ASSERT_EQ(money_at_table(table) + table.state.pot.total, total)
          << "seed " << seed << " hand " << played;
      human.turns_this_hand = 0;
      const int human_money = table.state.seats[0].money, human_bet = table.state.seats[0].bet;
      play_hand(table, true);
      // What the human owned when the showdown began: an elimination game ends there if it
      // was below zero, even when the human then wins the pot.
      human_in_debt = human_money - (table.state.seats[0].bet - human_bet) < 0;
      ++table.state.hands_played;
      ++played;
      ASSERT_EQ(money_at_table(table), total) << "the pot was not paid out in full";
      ASSERT_LE(table.state.pot.einsatz, 4 * table.state.big_bet);
      ASSERT_GT(table.state.betting_round, 3) << "the hand stopped inside a betting round";
      if (!c.elimination) continue;
      for (int s = 0; s < table.rules.seat_count; ++s) {
        if (out[s]) {
          ASSERT_FALSE(table.state.seats[s].in_hand) << "seat " << s << " came back";
          ASSERT_EQ(table.state.seats[s].money, money_when_out[s]) << "seat " << s;
        } else if (table.state.seats[s].money <= 0) {
          out[s] = true;
          money_when_out[s] = table.state.seats[s].money;
        }
      }
    }
    hands += played;
    if (c.elimination && table.state.back_to_menu) {
      ++finished_games;
      bool opponents_broke = true;
      for (int s = 1; s < table.rules.seat_count; ++s)
        opponents_broke &= table.state.seats[s].money <= 0;
      EXPECT_TRUE(human_in_debt || table.state.seats[0].money <= 0 || opponents_broke)
          << "an elimination game ends only with the human broke or owning the table";
    }
    if (!c.elimination) {
      EXPECT_FALSE(table.state.back_to_menu) << "that game has no end but the human's";
    }
    EXPECT_GT(human.turns, 0);
  }
  if (c.elimination) {
    EXPECT_GT(finished_games, 0) << "no elimination game came to an end";
  }
  RecordProperty("hands", hands);
}

std::vector<GameCase> game_cases() {
  std::vector<GameCase> cases;
  for (int n = 3; n <= MAX_SEATS; ++n) {
    cases.push_back({n, true});
    cases.push_back({n, false});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Tables, WholeGame, ::testing::ValuesIn(game_cases()),
                         [](const auto& info) {
                           return std::to_string(info.param.seats) + "_seats_" +
                                  (info.param.elimination ? "elimination" : "open");
                         });

// Elimination games one after another at one table, as the menu starts them: after every hand
// setup two different seats have posted the blinds and the bets of the seats in play make the
// pot; after every hand the game is over exactly when the human holds nothing once the pot is
// paid, or owns the table.
class EliminationTable : public ::testing::TestWithParam<int> {
 protected:
  // Checks one hand setup, given which seats had money before it.
  void check_setup(const std::array<bool, MAX_SEATS>& had_money, const std::string& where) {
    int with_money = 0, bets = 0;
    for (int s = 0; s < table.rules.seat_count; ++s) {
      if (!had_money[s]) continue;
      ++with_money;
      bets += table.state.seats[s].bet;
    }
    if (with_money < 2) return;
    EXPECT_NE(table.state.small_blind_seat, table.state.big_blind_seat) << where;
    EXPECT_TRUE(had_money[table.state.small_blind_seat]) << where;
    EXPECT_TRUE(had_money[table.state.big_blind_seat]) << where;
    EXPECT_EQ(bets, table.state.pot.total) << where;
  }

  void set_up_hand(const std::string& where) {
    std::array<bool, MAX_SEATS> had_money{};
    for (int s = 0; s < table.rules.seat_count; ++s) had_money[s] = table.state.seats[s].money > 0;
    setup_hand(table);
    check_setup(had_money, where);
  }

  Table table;
};

TEST_P(EliminationTable, TwoSeatsPostTheBlindsAndTheGameEndsAfterThePayout) {
  table.rules.seat_count = GetParam();
  table.rules.elimination_mode = true;
  constexpr int GAMES = 12;
  constexpr int MAX_HANDS = 400;
  int ended_games = 0;
  table.deck_seeds = {static_cast<unsigned>(table.rules.seat_count) * 7919u, 1};
  table.log = Log::muted();
  ScriptedHuman human(table, static_cast<unsigned>(table.rules.seat_count));
  std::istream typed(&human);
  table.letters = &typed;
  human.total_money = table.rules.start_money * table.rules.seat_count;

  for (int game = 0; game < GAMES; ++game) {
    table.state.back_to_menu =
        false;  // what the menu does; the dealer and blinds stay where they were
    setup_game(table);
    set_up_hand("game " + std::to_string(game) + " first setup");
    seat_players(table);
    for (int hand = 0; !table.state.back_to_menu && hand < MAX_HANDS; ++hand) {
      const std::string where = "game " + std::to_string(game) + " hand " + std::to_string(hand);
      set_up_hand(where);
      human.turns_this_hand = 0;
      play_hand(table, true);
      ++table.state.hands_played;
      bool opponents_broke = true;
      for (int s = 1; s < table.rules.seat_count; ++s)
        opponents_broke &= table.state.seats[s].money <= 0;
      const bool over =
          table.state.seats[0].money <= 0 || (table.state.seats[0].in_hand && opponents_broke);
      ASSERT_EQ(table.state.back_to_menu, over)
          << where << ", human money " << table.state.seats[0].money;
    }
    if (table.state.back_to_menu) ++ended_games;
  }
  EXPECT_GT(ended_games, GAMES / 2) << "too few games came to an end to check the rule";
}

INSTANTIATE_TEST_SUITE_P(Tables, EliminationTable, ::testing::Range(3, MAX_SEATS + 1),
                         [](const auto& info) { return std::to_string(info.param) + "_seats"; });

}  // namespace
