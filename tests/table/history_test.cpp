// SPDX-License-Identifier: GPL-3.0-or-later
// The hand history of whole seeded games, read back by a reader of the common format: every
// hand adds up, every seat's chips carry over, and the odd spots of this game's rules (money
// below zero, the human stopping the betting, a raise nobody called, a blind that takes a seat's
// last money) come out in a shape the reader takes.
#include "records/history.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core_support.h"
#include "history_reader.h"
#include "recorded_game.h"
#include "seeded_games.h"
#include "table/hand.h"
#include "table/setup.h"
#include "table/table.h"

namespace {

HandTime fixed_time() {
  return {2026, 12, 16, 20, 30, 5, 60, "CET"};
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

// What every whole game's file must hold beyond the reader's own checks: every hand, the
// books of the last hand where the table's money stands, and only the cards the game shows.
void expect_whole_file(const std::string& text, const Table& table) {
  const ReadFile file = read_hand_histories(text);
  ASSERT_EQ(static_cast<int>(file.hands.size()), table.state.hands_played);
  for (const std::string& fault : file.faults) ADD_FAILURE() << fault;

  // The last hand's books end where the table's money stands.
  const ReadHand& last = file.hands.back();
  for (const ReadSeat& seat : last.seats) {
    const int spent_to = seat.chips - last.get(last.put_in, seat.name);
    const int money = table.state.seats[seat.seat - 1].money;
    if (spent_to > 0 || money >= 0) {
      EXPECT_EQ(spent_to + last.get(last.returned, seat.name) + last.get(last.collected, seat.name),
                money)
          << seat.name;
    }
  }

  // Only the human's cards and those the result panel turns up beside them: no opponent's
  // cards when the human is not at the showdown, and never more than one opponent's.
  for (const ReadHand& hand : file.hands) {
    const ReadSeat* you = hand.seat_of("You");
    ASSERT_NE(you, nullptr) << "hand #" << hand.number;
    EXPECT_EQ(hand.dealt_to, you->sitting_out ? "" : "You") << "hand #" << hand.number;
    if (hand.shown.count("You") == 0) {
      EXPECT_TRUE(hand.shown.empty()) << "hand #" << hand.number;
    }
    EXPECT_LE(hand.shown.size(), 2u) << "hand #" << hand.number;
  }
}

class WholeGameHistory : public ::testing::TestWithParam<HistoryCase> {};

TEST_P(WholeGameHistory, EveryHandAddsUpAndEveryStackCarriesOver) {
  const HistoryCase& c = GetParam();
  Table table;
  const std::string text = play_with_history(table, c, 42);
  expect_whole_file(text, table);
  EXPECT_NE(text.find(c.must_contain), std::string::npos) << c.must_contain;
  EXPECT_EQ(text.rfind("PokerStars Hand #42000001: ", 0), 0u);
  EXPECT_NE(text.find(" - 2026/12/16 20:30:05 CET [2026/12/16 14:30:05 ET]\n"), std::string::npos);
}

// The human who folds every hand outlives the opponents who play: the steps grow as they drop out.
const HistoryCase HISTORY_CASES[] = {
    {"elimination 8 seats to its end", 8, true, 500, 1000, repeated("fcckfffcxfbcf  kccfcfff", 14),
     "*** SHOW DOWN ***"},
    {"elimination 5 seats grows the steps", 5, true, 500, 3000, repeated("f", 600),
     "Hold'em Limit (30/60)"},
    {"plain game below zero", 5, false, 30, 5000, repeated("bbbcbbcc", 12), "(0 in chips)"},
    {"the human stops the betting", 4, false, 500, 77, repeated("cq", 20),
     "You: stops the betting\n"},
    {"a raise nobody called", 4, true, 500, 1000, repeated("f", 600), "Uncalled bet ("},
    {"a seat put out by its blind", 5, true, 500, 3000, repeated("f", 600), " is sitting out\n"},
};

INSTANTIATE_TEST_SUITE_P(Games, WholeGameHistory, ::testing::ValuesIn(HISTORY_CASES),
                         [](const auto& info) { return case_name(info.param.what); });

// Every hand of the seeded games of both modes, at 3 and 8 seats, whatever the human types,
// reads as the format's examples write a hand.
class SeededGameHistory : public ::testing::TestWithParam<SeededGame> {};

TEST_P(SeededGameHistory, EveryHandReadsAsThePublishedExamplesWriteOne) {
  Table table;
  const std::string letters = set_up(table, GetParam());
  const std::string text = play_recorded_game(table, letters, 9, fixed_time);
  expect_whole_file(text, table);
}

INSTANTIATE_TEST_SUITE_P(Games, SeededGameHistory, ::testing::ValuesIn(seeded_games()),
                         [](const auto& info) { return case_name(info.param.what); });

// The human's last 5 chips go into a big blind of 30: the seat is put out before the cards are
// played and its blind stays in the pot. The file has it sitting out the hand, with no cards:
// it posts and folds, and its stack is the blind it put in (the format has no stack below zero).
TEST(HandHistoryBlindOut, ABlindThatTakesTheLastMoneySitsTheHandOut) {
  Table table;
  const std::string text = play_with_history(table, HISTORY_CASES[1], 7);
  const ReadFile file = read_hand_histories(text);
  ASSERT_FALSE(file.hands.empty());
  const ReadHand& last = file.hands.back();
  ASSERT_EQ(last.seats.front().name, "You");
  EXPECT_TRUE(last.seats.front().sitting_out);
  EXPECT_EQ(last.seats.front().chips, last.put_in.at("You")) << "the stack covers the blind";
  EXPECT_EQ(last.dealt_to, "") << "no cards dealt";
  std::vector<std::string> human_lines;
  for (const std::string& line : last.lines)
    if (line.rfind("You: ", 0) == 0) human_lines.push_back(line);
  EXPECT_EQ(human_lines, (std::vector<std::string>{"You: posts big blind 30", "You: folds"}));
  EXPECT_NE(text.find("Seat 1: You (30 in chips) is sitting out\n"), std::string::npos);
  EXPECT_NE(text.find("Seat 1: You (big blind) folded before Flop\n"), std::string::npos);
  EXPECT_LT(table.state.seats[0].money, 0);
}

struct ClockCase {
  const char* what;
  HandTime local;
  const char* header;
};

const ClockCase CLOCK_CASES[] = {
    {"winter in Europe",
     {2026, 12, 31, 23, 15, 53, 60, "CET"},
     "2026/12/31 23:15:53 CET [2026/12/31 17:15:53 ET]"},
    {"summer in Europe",
     {2026, 7, 1, 12, 0, 0, 120, "CEST"},
     "2026/07/01 12:00:00 CEST [2026/07/01 06:00:00 ET]"},
    {"the last second of Eastern winter",
     {2026, 3, 8, 6, 59, 59, 0, "UTC"},
     "2026/03/08 06:59:59 UTC [2026/03/08 01:59:59 ET]"},
    {"the first second of Eastern summer",
     {2026, 3, 8, 7, 0, 0, 0, "UTC"},
     "2026/03/08 07:00:00 UTC [2026/03/08 03:00:00 ET]"},
    {"the last second of Eastern summer",
     {2026, 11, 1, 5, 59, 59, 0, "UTC"},
     "2026/11/01 05:59:59 UTC [2026/11/01 01:59:59 ET]"},
    {"the first second of Eastern winter again",
     {2026, 11, 1, 6, 0, 0, 0, "UTC"},
     "2026/11/01 06:00:00 UTC [2026/11/01 01:00:00 ET]"},
    {"a new year that Eastern time has not reached",
     {2027, 1, 1, 0, 30, 0, 60, "CET"},
     "2027/01/01 00:30:00 CET [2026/12/31 18:30:00 ET]"},
    {"a leap day",
     {2028, 2, 29, 3, 0, 0, 0, "UTC"},
     "2028/02/29 03:00:00 UTC [2028/02/28 22:00:00 ET]"},
    {"a zone west of Eastern",
     {2026, 12, 31, 14, 0, 0, -480, "PST"},
     "2026/12/31 14:00:00 PST [2026/12/31 17:00:00 ET]"},
};

class HandHistoryClock : public ::testing::TestWithParam<ClockCase> {};

// The header gives the local time with its zone and the room's own time in brackets.
TEST_P(HandHistoryClock, TheHeaderGivesTheZoneAndTheRoomsTime) {
  EXPECT_EQ(header_time(GetParam().local), GetParam().header);
}

INSTANTIATE_TEST_SUITE_P(Times, HandHistoryClock, ::testing::ValuesIn(CLOCK_CASES),
                         [](const auto& info) { return case_name(info.param.what); });

// Where each hand's dealer stood, and whether the hand listed that seat.
struct DealerWatch : TableEvents {
  std::vector<int> dealer;
  std::vector<bool> listed;
  void hand_opened(const Table& table) override {
    const Player& seat = table.state.seats[table.state.dealer_seat];
    dealer.push_back(table.state.dealer_seat);
    listed.push_back(seat.money > 0);
  }
};

// Three seats, seed 11, the human calling: Max goes broke in hand 9 and the dealer moves onto
// his seat for the first heads-up hand. The file puts the button where it stood before, on the
// nearest seat it lists behind the dealer (Ruby's), not on a seat it does not list.
TEST(HandHistoryButton, TheFirstHeadsUpHandAfterABustHasItsButtonOnAListedSeat) {
  Table table;
  DealerWatch watch;
  table.listeners.push_back(&watch);
  const std::string text =
      play_with_history(table, {"", 3, true, 500, 11, repeated("c", 800), ""}, 1);
  ASSERT_GT(watch.dealer.size(), 10u);
  EXPECT_EQ(watch.dealer[9], 2) << "the dealer on Max's seat";
  EXPECT_FALSE(watch.listed[9]) << "Max is broke";
  const size_t at = text.find("PokerStars Hand #1000010:");
  ASSERT_NE(at, std::string::npos);
  const std::string hand = text.substr(at, text.find("\n\n", at) - at);
  EXPECT_NE(hand.find("Seat #2 is the button\n"), std::string::npos) << hand;
  EXPECT_EQ(hand.find("Seat 3: "), std::string::npos) << hand;
  EXPECT_NE(hand.find("Seat 2: Ruby (button) (big blind) folded before Flop"), std::string::npos)
      << hand;
}

// The human stops the betting before the seats behind it have acted: each of them checks as it
// stands, so it is in the hand and at the showdown with the money it put in.
TEST(HandHistoryStop, EverySeatStillToActChecksAndGoesToTheShowdown) {
  Table table;
  const std::string text =
      play_with_history(table, {"", 8, true, 500, 1000, repeated("q", 40), ""}, 1);
  const ReadFile file = read_hand_histories(text);
  for (const std::string& fault : file.faults) ADD_FAILURE() << fault;
  ASSERT_FALSE(file.hands.empty());
  const ReadHand& first = file.hands.front();
  ASSERT_TRUE(first.stopped);
  ASSERT_TRUE(first.showdown);
  int checks_after_stop = 0;
  bool after = false;
  for (const std::string& line : first.lines) {
    if (line == "You: stops the betting") after = true;
    if (after && line.size() > 8 && line.compare(line.size() - 8, 8, ": checks") == 0)
      ++checks_after_stop;
  }
  EXPECT_GT(checks_after_stop, 0);
  for (const ReadSeat& seat : first.seats)
    if (!first.folded.count(seat.name) && !seat.sitting_out) {
      EXPECT_TRUE(first.at_showdown.count(seat.name)) << seat.name;
    }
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
