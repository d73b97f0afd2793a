// What a table tells its listeners: every deck's seed, every applied word with what it cost,
// and each hand's payout, adding up to the money that moved.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "table/events.h"
#include "table/hand.h"
#include "table/human.h"
#include "table/setup.h"
#include "table/table.h"
#include "table/turn.h"

namespace {

// Keeps the books of each hand from the events alone and checks them against the table.
class Books : public TableEvents {
 public:
  std::vector<unsigned> seeds;
  int hands = 0, human_asks = 0, human_choices = 0;
  std::string letters_chosen;

  void deck_seeded(const Table&, unsigned seed) override { seeds.push_back(seed); }
  void hand_opened(const Table& table) override {
    ++hands;
    put_in_ = 0;
    for (int s = 0; s < table.rules.seat_count; ++s) put_in_ += table.state.seats[s].bet;
    EXPECT_EQ(put_in_, table.state.pot.total) << "the blinds are the pot at the start";
  }
  void human_asked(const Table&) override { ++human_asks; }
  void human_chose(const Table&, const DeviceChoice& choice) override {
    ++human_choices;
    letters_chosen += choice.letter;
  }
  void action_taken(const Table& table, const ActionTaken& action) override {
    EXPECT_NE(action.result, TURN_NOT_APPLIED);
    EXPECT_GE(action.paid, 0);
    EXPECT_EQ(table.state.seats[action.seat].bet, action.bet_before + action.paid);
    put_in_ += action.paid;
    EXPECT_EQ(put_in_, table.state.pot.total) << "hand " << hands;
  }
  void hand_ended(const Table& table, const HandResult& result) override {
    EXPECT_EQ(result.pot, put_in_) << "hand " << hands;
    int won = 0;
    for (int s = 0; s < MAX_SEATS; ++s) {
      won += result.won[s];
      if (result.won[s] > 0 && s < table.rules.seat_count && table.state.seats[s].in_hand) {
        EXPECT_GE(result.category[s], 0) << "a seat in the hand that took money has a hand";
      }
    }
    EXPECT_EQ(won, result.pot) << "hand " << hands;
  }

 private:
  int put_in_ = 0;
};

struct EventCase {
  int seats;
  bool elimination;
  const char* letters;
};

class TableEventsTest : public ::testing::TestWithParam<EventCase> {};

TEST_P(TableEventsTest, TellTheSeedsTheChoicesAndWhereTheMoneyWent) {
  const EventCase& c = GetParam();
  Table table;
  table.rules.seat_count = c.seats;
  table.rules.elimination_mode = c.elimination;
  table.deck_seeds = {70, 1};
  table.log = Log::muted();
  std::istringstream typed(c.letters);
  table.letters = &typed;
  Books books;
  table.listeners.push_back(&books);

  open_game(table);
  play_hands(table);

  ASSERT_GE(books.seeds.size(), 2u);
  for (size_t i = 0; i < books.seeds.size(); ++i) EXPECT_EQ(books.seeds[i], 70 + i);
  EXPECT_EQ(books.hands, table.state.hands_played);
  EXPECT_EQ(books.human_asks, books.human_choices);
  // Every typed letter was told, then the ended input as letter 0.
  const std::string typed_letters(c.letters);
  ASSERT_FALSE(books.letters_chosen.empty());
  EXPECT_EQ(books.letters_chosen.back(), '\0');
  EXPECT_EQ(books.letters_chosen.substr(0, books.letters_chosen.size() - 1),
            typed_letters.substr(0, books.letters_chosen.size() - 1));
}

INSTANTIATE_TEST_SUITE_P(
    Tables, TableEventsTest,
    ::testing::Values(EventCase{8, true, "ccccbbbbcfkcqccbcbcbcbcbfffckcbcbbbbcccccc"},
                      EventCase{3, false, "bbbbbbbbbbbbbbbbbbbbbbbbxxcccccccccccfff"},
                      EventCase{5, true, "ffffffffffffffffffffffqqqqcccc"}));

}  // namespace

namespace {

// Letters typed at a terminal come one a line: what follows the letter on its line is dropped
// and told, never taken at the next turn; from a pipe or a file every letter counts.
struct Dropped : TableEvents {
  std::vector<std::string> lines;
  std::vector<char> chosen;
  void letters_dropped(const Table&, const std::string& dropped) override {
    lines.push_back(dropped);
  }
  void human_chose(const Table&, const DeviceChoice& choice) override {
    chosen.push_back(choice.letter);
  }
};

TEST(TypedLetters, AtATerminalWhatFollowsTheLetterOnItsLineIsDropped) {
  for (const bool by_line : {true, false}) {
    Table table;
    table.log = Log::muted();
    std::istringstream typed("cb\nf  \nkfc\n");
    table.letters = &typed;
    table.letters_by_line = by_line;
    Dropped events;
    table.listeners.push_back(&events);
    for (int turn = 0; turn < 3; ++turn) human_action(table);
    if (by_line) {
      EXPECT_EQ(events.chosen, (std::vector<char>{'c', 'f', 'k'}));
      EXPECT_EQ(events.lines, (std::vector<std::string>{"b", "fc"})) << "spaces alone are no word";
    } else {
      EXPECT_EQ(events.chosen, (std::vector<char>{'c', 'b', 'f'}));
      EXPECT_TRUE(events.lines.empty());
    }
  }
}

}  // namespace
