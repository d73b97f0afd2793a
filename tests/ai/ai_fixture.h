// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the opponents' tests: a fixture with planned random draws and table seats.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ai/ai.h"
#include "ai/analysis.h"
#include "core_support.h"
#include "table/table.h"
#include "table/turn.h"

inline bool operator==(const Chances& a, const Chances& b) {
  return a.raise == b.raise && a.call == b.call && a.fold == b.fold;
}
inline std::ostream& operator<<(std::ostream& out, const Chances& c) {
  return out << c.raise << " / " << c.call << " / " << c.fold << " (raise / call / fold)";
}

// One situation at the table: the seat's cards, its profile, the players in the hand, its bet
// and Pot.einsatz, the draws of 10 planned, then what the analysis settles and answers. The
// defaults are the usual table (8 players, nothing bet yet, Pot.einsatz 10, no draw planned, no
// final draw); settles() and early() build a case and the setters change one field, so
// each case reads on one line.
struct Situation {
  const char* name;
  const char* cards;
  AiProfile profile;
  int in_hand = 8;
  int seat_bet = 0;
  int pot_einsatz = 10;
  std::vector<int> draws_of_10{};
  const char* early_word = "";  // "" when the final choice decides
  Chances chances{};            // before the final choice (not checked after an early word)
  int final_w = -1;             // the final draw of 100 for the answer, -1 for none
  const char* answer = "";

  Situation& players(int count) {
    in_hand = count;
    return *this;
  }
  Situation& bet(int amount) {
    seat_bet = amount;
    return *this;
  }
  Situation& einsatz(int amount) {
    pot_einsatz = amount;
    return *this;
  }
  Situation& draws(std::vector<int> draws) {
    draws_of_10 = std::move(draws);
    return *this;
  }
  Situation& final_draw(int w) {
    final_w = w;
    return *this;
  }
};

// The analysis settles `chances`, and the final choice answers `answer`.
inline Situation settles(const char* name, const char* cards, const AiProfile& profile,
                         const Chances& chances, const char* answer) {
  Situation s{name, cards, profile};
  s.chances = chances;
  s.answer = answer;
  return s;
}

// The analysis answers `word` before the final choice.
inline Situation early(const char* name, const char* cards, const AiProfile& profile,
                       const char* word) {
  Situation s{name, cards, profile};
  s.early_word = word;
  s.answer = word;
  return s;
}

inline std::ostream& operator<<(std::ostream& out, const Situation& s) {
  return out << s.name;
}

inline const AiProfile& profile(int row) {
  return AI_PROFILE_ROWS[row];
}

class AiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    table.random.script = [this] {
      if (planned.empty()) {
        ADD_FAILURE() << "a draw nobody planned for";
        return 0;
      }
      const int r = planned.front();
      planned.pop_front();
      return r;
    };
  }
  void TearDown() override {
    EXPECT_TRUE(planned.empty()) << planned.size() << " planned draws unused";
  }

  // Plans the next draw(k) to give w (0..k; k needs the generator's top value).
  void plan_draw(int k, int w) {
    const int r = w >= k ? 2147483647 : static_cast<int>(std::ceil(w * 2147483647.0 / k));
    planned.push_back(r);
  }

  // Runs the situation through the analysis twice: up to the final choice, and to its word.
  void check_situation(const Situation& s, Judge judge, Analysis analyze) {
    players_left(s.in_hand);
    Player seat = seat_holding(s.cards);
    seat.bet = s.seat_bet;
    LogCapture quiet;

    for (int d : s.draws_of_10) plan_draw(10, d);
    const Judgement judgement =
        judge(table.log, table.random, s.profile, turn_for(seat, s.pot_einsatz), true);
    EXPECT_EQ(judgement.word, s.early_word);
    if (judgement.word.empty()) {
      EXPECT_EQ(judgement.chances, s.chances);
    }

    for (int d : s.draws_of_10) plan_draw(10, d);
    if (s.final_w >= 0) plan_draw(100, s.final_w);
    EXPECT_EQ(analyze(table.log, table.random, s.profile, turn_for(seat, s.pot_einsatz), true),
              s.answer);
  }

  // What the table hands this seat for its turn, at a bet level of `einsatz`.
  AiTurn turn_for(const Player& seat, int einsatz, int round = 0) const {
    AiTurn turn = opponent_turn(table, seat, round);
    turn.einsatz = einsatz;
    return turn;
  }

  // The first `count` of the table's seat_count seats are in the hand, the rest have folded.
  void players_left(int count) {
    for (int s = 0; s < MAX_SEATS; ++s) table.state.seats[s].in_hand = s < count;
  }

  Table table;
  std::deque<int> planned;  // generator values handed out by the table's random, in order
};
