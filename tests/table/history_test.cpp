// SPDX-License-Identifier: GPL-3.0-or-later
// The hand history of whole seeded games, read back by a reader of the common format: every
// hand adds up, every seat's chips carry over, and the odd spots of this game's rules (money
// below zero, the human stopping the betting, a raise nobody called, a blind that takes a seat's
// last money) come out in a shape the reader takes.
#include "table/history.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core_support.h"
#include "history_reader.h"
#include "table/hand.h"
#include "table/setup.h"
#include "table/table.h"

namespace {

HandTime fixed_time() {
  return {2026, 12, 16, 20, 30, 5};
}

std::string repeated(const std::string& pattern, int times) {
  std::string letters;
  for (int i = 0; i < times; ++i) letters += pattern;
  return letters;
}

struct HistoryCase {
  const char* what;
  int seats;
  bool elimination;
  int start_money;
  unsigned seed;
  std::string letters;
  const char* must_contain;  // the odd spot this game is chosen for
};

// Plays one whole game through the core with a hand history listening; returns the file.
std::string play_with_history(Table& table, const HistoryCase& c, long long game_number) {
  table.rules.seat_count = c.seats;
  table.rules.elimination_mode = c.elimination;
  table.rules.start_money = c.start_money;
  table.deck_seeds = {c.seed, 1};
  table.log = Log::muted();
  return play_recorded_game(table, c.letters, game_number, fixed_time);
}

class WholeGameHistory : public ::testing::TestWithParam<HistoryCase> {};

TEST_P(WholeGameHistory, EveryHandAddsUpAndEveryStackCarriesOver) {
  const HistoryCase& c = GetParam();
  Table table;
  const std::string text = play_with_history(table, c, 42);
  const ReadFile file = read_hand_histories(text);

  ASSERT_EQ(static_cast<int>(file.hands.size()), table.state.hands_played);
  for (const std::string& fault : file.faults) ADD_FAILURE() << fault;
  EXPECT_NE(text.find(c.must_contain), std::string::npos) << c.must_contain;
  EXPECT_EQ(file.hands.front().number, 42 * HANDS_PER_GAME_NUMBER + 1);
  EXPECT_NE(text.find(" - 2026/12/16 20:30:05\n"), std::string::npos);

  // The last hand's books end where the table's money stands.
  const ReadHand& last = file.hands.back();
  for (const ReadSeat& seat : last.seats) {
    const auto get = [&](const std::map<std::string, int>& books) {
      const auto found = books.find(seat.name);
      return found == books.end() ? 0 : found->second;
    };
    EXPECT_EQ(seat.chips - get(last.put_in) + get(last.returned) + get(last.collected),
              table.state.seats[seat.seat - 1].money)
        << seat.name;
  }

  // Only the human's cards and those the result panel turns up beside them: no opponent's
  // cards when the human is not at the showdown, and never more than one opponent's.
  for (const ReadHand& hand : file.hands) {
    EXPECT_EQ(hand.dealt_to, "You");
    if (hand.shown.count("You") == 0) {
      EXPECT_TRUE(hand.shown.empty()) << "hand #" << hand.number;
    }
    EXPECT_LE(hand.shown.size(), 2u) << "hand #" << hand.number;
  }
}

// The human who folds every hand outlives the opponents who play: the steps grow as they drop out.
const HistoryCase HISTORY_CASES[] = {
    {"elimination 8 seats to its end", 8, true, 500, 1000, repeated("fcckfffcxfbcf  kccfcfff", 14),
     "*** SHOW DOWN ***"},
    {"elimination 5 seats grows the steps", 5, true, 500, 3000, repeated("f", 600),
     "Hold'em Limit (30/60)"},
    {"plain game below zero", 5, false, 30, 5000, repeated("bbbcbbcc", 12), "(-"},
    {"the human stops the betting", 4, false, 500, 77, repeated("cq", 20),
     "You: stops the betting"},
    {"a raise nobody called", 4, true, 500, 1000, repeated("f", 600), "Uncalled bet ("},
};

INSTANTIATE_TEST_SUITE_P(Games, WholeGameHistory, ::testing::ValuesIn(HISTORY_CASES),
                         [](const auto& info) { return case_name(info.param.what); });

// The human's last 5 chips go into a big blind of 30: the seat is put out before the cards are
// played, its blind stays in the pot, and the file shows it posting and then only folded.
TEST(HandHistoryBlindOut, ABlindThatTakesTheLastMoneyLeavesTheSeatFolded) {
  Table table;
  const std::string text = play_with_history(table, HISTORY_CASES[1], 7);
  const ReadFile file = read_hand_histories(text);
  ASSERT_FALSE(file.hands.empty());
  const ReadHand& last = file.hands.back();
  ASSERT_EQ(last.seats.front().name, "You");
  EXPECT_LT(last.seats.front().chips, last.put_in.at("You")) << "the blind takes more than it has";
  int human_lines = 0;
  for (const std::string& line : last.lines)
    if (line.rfind("You: ", 0) == 0) ++human_lines;
  EXPECT_EQ(human_lines, 1) << "only the post";
  EXPECT_NE(text.find("Seat 1: You (big blind) folded before Flop\n"), std::string::npos);
  EXPECT_LT(table.state.seats[0].money, 0);
}

// A resumed game replays from its first hand: the hands the file already has are left out, the
// rest come exactly as the uninterrupted game wrote them.
TEST(HandHistoryResume, HandsAlreadyWrittenAreNotWrittenAgain) {
  Table whole_game;
  whole_game.log = Log::muted();
  const std::string letters = std::string(40, 'c') + "q";
  const std::string whole = play_recorded_game(whole_game, letters, 5, fixed_time);
  const size_t fourth = whole.find("PokerStars Hand #5000004:");
  ASSERT_NE(fourth, std::string::npos);
  std::istringstream first_three(whole.substr(0, fourth));
  ASSERT_EQ(last_hand_number(first_three), 5000003);

  Table replayed;
  replayed.log = Log::muted();
  std::istringstream typed(letters);
  replayed.letters = &typed;
  std::ostringstream rest;
  HandHistory history(rest, 5, fixed_time);
  history.written_through(5000003);
  replayed.listeners.push_back(&history);
  open_game(replayed);
  play_hands(replayed);
  EXPECT_EQ(whole.substr(0, fourth) + rest.str(), whole);
}

TEST(HandHistoryNames, ASecondSeatOfTheSameNameGetsItsSeatNumber) {
  Table table;
  table.state.seats[0].name = "You";
  table.state.seats[3].name = "Dex";
  table.state.seats[6].name = "Dex";
  EXPECT_EQ(history_name(table, 3), "Dex");
  EXPECT_EQ(history_name(table, 6), "Dex_7");
  EXPECT_EQ(history_name(table, 0), "You");
}

TEST(HandHistoryCards, RankAndSuitLetters) {
  const std::vector<Card> cards = cards_of("As Td 2c 9h");
  EXPECT_EQ(history_card(cards[0]), "As");
  EXPECT_EQ(history_card(cards[1]), "Td");
  EXPECT_EQ(history_card(cards[2]), "2c");
  EXPECT_EQ(history_card(cards[3]), "9h");
}

}  // namespace
