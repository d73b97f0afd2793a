// Shared by the opponents' tests: a fixture with planned random draws and table seats.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "ai/ai.h"
#include "ai/analysis.h"
#include "core_support.h"
#include "table/table.h"

inline bool operator==(const Chances& a, const Chances& b) {
  return a.raise == b.raise && a.call == b.call && a.fold == b.fold;
}
inline std::ostream& operator<<(std::ostream& out, const Chances& c) {
  return out << c.raise << " / " << c.call << " / " << c.fold << " (raise / call / fold)";
}

// One situation at the table: the seat's cards, its profile, the players in the hand, its bet
// and Pot.einsatz, the draws of 10 planned, then what the analysis settles and answers.
struct Situation {
  const char* name;
  const char* cards;
  AiProfile profile;
  int players;
  int bet;
  int einsatz;
  std::vector<int> draws_of_10;
  const char* early_word;  // "" when the final choice decides
  Chances chances;         // before the final choice (not checked after an early word)
  int final_w;             // the final draw of 100 for the answer, -1 for none
  const char* answer;
};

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
    players_left(s.players);
    Player seat = seat_holding(s.cards);
    seat.bet = s.bet;
    LogCapture quiet;

    for (int d : s.draws_of_10) plan_draw(10, d);
    const Judgement judgement = judge(table, table.random, s.profile, seat, s.einsatz, true);
    EXPECT_EQ(judgement.word, s.early_word);
    if (judgement.word.empty()) {
      EXPECT_EQ(judgement.chances, s.chances);
    }

    for (int d : s.draws_of_10) plan_draw(10, d);
    if (s.final_w >= 0) plan_draw(100, s.final_w);
    EXPECT_EQ(analyze(table, table.random, s.profile, seat, s.einsatz, true), s.answer);
  }

  // The first `count` of the table's seat_count seats are in the hand, the rest have folded.
  void players_left(int count) {
    for (int s = 0; s < MAX_SEATS; ++s) table.state.seats[s].in_hand = s < count;
  }

  Table table;
  std::deque<int> planned;  // generator values handed out by the table's random, in order
};
