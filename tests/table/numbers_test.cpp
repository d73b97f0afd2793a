// SPDX-License-Identifier: GPL-3.0-or-later
// The player's numbers, counted from the table's events: whole seeded games counted again by
// the test from the events themselves, the same games read back from their hand histories by
// the tests' own reader of the format, and the numbers file each game keeps.
#include "records/numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "ai/ai.h"
#include "core_support.h"
#include "history_reader.h"
#include "records/history.h"
#include "seeded_games.h"
#include "table/hand.h"
#include "table/setup.h"
#include "table/table.h"
#include "table/turn.h"

namespace {

HandTime fixed_time() {
  return {2026, 12, 16, 20, 30, 5, 0, "UTC"};
}

GameNumbers play(int seats, unsigned seed, const std::string& letters, long long number = 1) {
  Table table;
  table.rules.seat_count = seats;
  table.deck_seeds = {seed, 1};
  table.log = Log::muted();
  return play_counted_game(table, letters, number);
}

void expect_numbers(const PlayerNumbers& got, const PlayerNumbers& expected,
                    const std::string& who) {
  EXPECT_EQ(got.hands, expected.hands) << who;
  EXPECT_EQ(got.won_at_showdown, expected.won_at_showdown) << who;
  EXPECT_EQ(got.won_without_showdown, expected.won_without_showdown) << who;
  EXPECT_EQ(got.vpip, expected.vpip) << who;
  EXPECT_EQ(got.pfr, expected.pfr) << who;
  EXPECT_EQ(got.biggest_pot, expected.biggest_pot) << who;
  EXPECT_EQ(got.net, expected.net) << who;
}

// The figures counted straight from what the table tells, without the hand's books: seats
// dealt when the hole cards come, money in from the blinds and each action, each seat's money
// after a hand less its money after the hand before.
class EventTally : public TableEvents {
 public:
  explicit EventTally(const Table& table) {
    for (int s = 0; s < MAX_SEATS; ++s) money_after_[s] = table.rules.start_money;
  }
  GameNumbers numbers;
  std::vector<long long> money;

  void hand_opened(const Table& table) override {
    put_in_.fill(0);
    vpip_.fill(false);
    pfr_.fill(false);
    put_in_[table.state.small_blind_seat] += table.state.small_blind;
    put_in_[table.state.big_blind_seat] += table.state.big_blind;
    if (money.empty()) money.push_back(money_after_[0]);
  }
  void round_dealt(const Table& table, int round) override {
    if (round != 0) return;
    for (int s = 0; s < table.rules.seat_count; ++s) {
      const Player& seat = table.state.seats[s];
      dealt_[s] = seat.in_hand && (!table.rules.elimination_mode || money_after_[s] > 0);
    }
  }
  void action_taken(const Table&, const ActionTaken& action) override {
    put_in_[action.seat] += action.paid;
    if (action.round == 0 && action.paid > 0) vpip_[action.seat] = true;
    if (action.round == 0 && action.result == TURN_RAISED) pfr_[action.seat] = true;
  }
  void hand_ended(const Table& table, const HandResult& result) override {
    const int seats = table.rules.seat_count;
    int in_hand = 0, winners = 0, winner = -1;
    for (int s = 0; s < seats; ++s) {
      in_hand += result.category[s] >= 0;
      if (result.won[s] > 0) {
        ++winners;
        winner = s;
      }
    }
    const bool one_left = table.state.hand_end == HandEnd::OneLeft;
    const bool showdown = !one_left && in_hand >= 2;
    int uncalled = 0;
    if (one_left && winners == 1) {
      int called = 0;
      for (int s = 0; s < seats; ++s)
        if (s != winner) called = std::max(called, put_in_[s]);
      uncalled = std::max(0, put_in_[winner] - called);
    }
    for (int s = 0; s < seats; ++s) {
      const bool brought = !table.rules.elimination_mode || money_after_[s] > 0;
      const long long now = table.state.seats[s].money;
      if (brought) {
        PlayerNumbers& n = s == 0 ? numbers.you : numbers.profiles[table.state.seats[s].profile];
        n.hands += dealt_[s];
        if (result.won[s] > 0) ++(showdown ? n.won_at_showdown : n.won_without_showdown);
        n.vpip += vpip_[s];
        n.pfr += pfr_[s];
        n.biggest_pot = std::max(n.biggest_pot, result.won[s] - (s == winner ? uncalled : 0));
        n.net += now - money_after_[s];
      }
      money_after_[s] = now;
    }
    money.push_back(money_after_[0]);
  }

 private:
  std::array<long long, MAX_SEATS> money_after_{};
  std::array<int, MAX_SEATS> put_in_{};
  std::array<bool, MAX_SEATS> vpip_{}, pfr_{}, dealt_{};
};

class SeededGameNumbers : public ::testing::TestWithParam<SeededGame> {};

// Every figure, for the human and for each profile, as the test counts it from the events;
// each profile's hands are the hands its seats were dealt.
TEST_P(SeededGameNumbers, EveryFigureIsWhatTheEventsTell) {
  Table table;
  const std::string letters = set_up(table, GetParam());
  EventTally tally(table);
  table.listeners.push_back(&tally);
  const GameNumbers game = play_counted_game(table, letters, 3);
  expect_numbers(game.you, tally.numbers.you, "You");
  int hands_dealt = 0;
  for (int p = 0; p < PROFILE_COUNT; ++p) {
    expect_numbers(game.profiles[p], tally.numbers.profiles[p], "profile " + std::to_string(p));
    hands_dealt += game.profiles[p].hands;
  }
  EXPECT_EQ(game.money, tally.money);
  EXPECT_EQ(game.last_hand, 3 * HANDS_PER_GAME_NUMBER + table.state.hands_played);
  EXPECT_GT(hands_dealt, table.state.hands_played) << "opponents were dealt in";
}

// A hand's figures as the format's reader counts them from the hand history's text.
HandNumbers read_figures(const ReadHand& hand) {
  HandNumbers figures;
  figures.number = hand.number;
  for (const ReadSeat& seat : hand.seats) {
    PlayerNumbers n;
    const int taken = hand.get(hand.collected, seat.name);
    n.hands = seat.sitting_out ? 0 : 1;
    if (taken > 0) ++(hand.showdown ? n.won_at_showdown : n.won_without_showdown);
    n.vpip = hand.voluntary_preflop.count(seat.name) ? 1 : 0;
    n.pfr = hand.raised_preflop.count(seat.name) ? 1 : 0;
    n.biggest_pot = taken;
    n.net = taken + hand.get(hand.returned, seat.name) - hand.get(hand.put_in, seat.name);
    if (seat.name == "You") {
      figures.human_listed = true;
      figures.you = n;
    } else if (hand.profiles.count(seat.seat)) {
      figures.profiles[hand.profiles.at(seat.seat)].add(n);
    }
  }
  return figures;
}

// The hand history and the numbers hear the same game; hand by hand they agree on every figure.
TEST_P(SeededGameNumbers, TheHandHistoryAndTheNumbersAgreeOnEveryHand) {
  Table table;
  const std::string letters = set_up(table, GetParam());
  std::ostringstream file, kept;
  HandHistory history(file, 4, fixed_time);
  NumbersCounter counter(4, &kept);
  table.listeners = {&history, &counter};
  std::istringstream typed(letters);
  table.letters = &typed;
  open_game(table);
  play_hands(table);
  table.letters = nullptr;

  const ReadFile read = read_hand_histories(file.str());
  for (const std::string& fault : read.faults) ADD_FAILURE() << fault;
  std::istringstream lines(kept.str());
  std::string line;
  size_t at = 0;
  while (std::getline(lines, line)) {
    HandNumbers counted;
    ASSERT_TRUE(read_numbers_line(line, counted)) << line;
    ASSERT_LT(at, read.hands.size());
    const HandNumbers from_file = read_figures(read.hands[at++]);
    const std::string hand = "hand #" + std::to_string(counted.number);
    EXPECT_EQ(counted.number, from_file.number);
    expect_numbers(counted.you, from_file.you, hand + " You");
    for (int p = 0; p < PROFILE_COUNT; ++p)
      expect_numbers(counted.profiles[p], from_file.profiles[p],
                     hand + " profile " + std::to_string(p));
  }
  EXPECT_EQ(at, read.hands.size());
  EXPECT_EQ(static_cast<int>(at), table.state.hands_played);
}

INSTANTIATE_TEST_SUITE_P(Games, SeededGameNumbers, ::testing::ValuesIn(seeded_games()),
                         [](const auto& info) { return case_name(info.param.what); });

// Four seats, seed 600, the letters b f c c: two hands.
//  1: You post the big blind 20, raise 20 to 40 after Max called, fold on the flop (-40);
//     Max (profile 7) takes 90 without a showdown; Ruby and Otto (both profile 10) fold.
//  2: You call 10 from the small blind (VPIP, no raise), check on the flop, and the ended input
//     stops the betting on the turn; Ruby (big blind, checked) shows the better hand and takes
//     40; You -20, Ruby +20.
TEST(Numbers, AShortSeededGameCountedByHand) {
  const GameNumbers game = play(4, 600, "bfcc");
  expect_numbers(game.you, {2, 0, 0, 2, 1, 0, -60}, "You");
  expect_numbers(game.profiles[7], {2, 0, 1, 1, 0, 90, 50}, "profile 7");
  expect_numbers(game.profiles[10], {4, 1, 0, 0, 0, 40, 10}, "profile 10");
  EXPECT_EQ(game.money, (std::vector<long long>{500, 460, 440}));
  for (int p = 0; p < PROFILE_COUNT; ++p)
    if (p != 7 && p != 10) {
      EXPECT_EQ(game.profiles[p].hands, 0) << p;
    }

  const std::vector<std::string> lines = numbers_lines(game, all_games({game}));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0],
            "This game: 2 hands, won 0 at showdown and 0 without, VPIP 100%, PFR 50%, biggest pot "
            "0, net -60");
}

// All games together: hands add up, the biggest pot is the biggest of any game, and the money
// runs on from 0 through every game's hands.
TEST(Numbers, AllGamesAddUpAndTheirMoneyRunsOn) {
  const GameNumbers first = play(4, 600, "bfcc", 1), second = play(4, 700, "ccccccq", 2);
  const GameNumbers all = all_games({first, second});
  EXPECT_EQ(all.you.hands, first.you.hands + second.you.hands);
  EXPECT_EQ(all.you.biggest_pot, std::max(first.you.biggest_pot, second.you.biggest_pot));
  ASSERT_EQ(all.money.size(), first.money.size() + second.money.size() - 1);
  EXPECT_EQ(all.money.back(), first.you.net + second.you.net);
  const std::string json = numbers_json({first, second});
  EXPECT_NE(json.find("{\"game\": 2, \"you\": {\"hands\": "), std::string::npos) << json;
  EXPECT_NE(json.find("\"money\": [500, 460, 440]"), std::string::npos) << json;
  // Each opponent profile named by its style, as every view names it.
  for (int p = 0; p < PROFILE_COUNT; ++p) {
    if (all.profiles[p].hands == 0) continue;
    const std::string named = "{\"profile\": " + std::to_string(p) + ", \"style\": \"" +
                              style_name(AI_PROFILE_ROWS[p]) + "\", \"numbers\": ";
    EXPECT_NE(json.find(named), std::string::npos) << named << " in " << json;
  }
  const std::vector<std::string> lines = numbers_lines(second, all);
  for (int p = 0; p < PROFILE_COUNT; ++p) {
    if (all.profiles[p].hands == 0) continue;
    const std::string head = style_name(AI_PROFILE_ROWS[p]) + ": ";
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.rfind(head, 0) == 0;
    })) << head;
  }
}

// A game's numbers file read back gives the numbers the game counted; a resumed game's counter
// writes only the hands the file does not have.
TEST(NumbersFile, ReadBackItGivesTheGamesNumbers) {
  Table table;
  const std::string letters = set_up(table, {"", 8, true, 500, 1000, "cfbkcbfxcc"});
  std::ostringstream kept;
  NumbersCounter counter(6, &kept);
  table.listeners.push_back(&counter);
  std::istringstream typed(letters);
  table.letters = &typed;
  open_game(table);
  play_hands(table);

  std::istringstream file(kept.str());
  const GameNumbers read = read_game_numbers(file, 6);
  expect_numbers(read.you, counter.numbers().you, "You");
  for (int p = 0; p < PROFILE_COUNT; ++p)
    expect_numbers(read.profiles[p], counter.numbers().profiles[p], std::to_string(p));
  EXPECT_EQ(read.money, counter.numbers().money);
  std::istringstream again(kept.str());
  EXPECT_EQ(last_counted_hand(again), counter.numbers().last_hand);

  const size_t fifth = kept.str().find("hand 6000005 ");
  ASSERT_NE(fifth, std::string::npos);
  Table replayed;
  set_up(replayed, {"", 8, true, 500, 1000, "cfbkcbfxcc"});
  std::istringstream typed_again(letters);
  replayed.letters = &typed_again;
  std::ostringstream rest;
  NumbersCounter resumed(6, &rest);
  resumed.written_through(6000004);
  replayed.listeners.push_back(&resumed);
  open_game(replayed);
  play_hands(replayed);
  EXPECT_EQ(kept.str().substr(0, fifth) + rest.str(), kept.str());
  EXPECT_EQ(resumed.numbers().you.hands, counter.numbers().you.hands) << "counted from hand 1";
}

struct BadLine {
  const char* what;
  const char* line;
};

const BadLine BAD_LINES[] = {
    {"not a hand", "hands 1000001 1 500 490 you 1 0 0 0 0 0 -10"},
    {"a figure missing", "hand 1000001 1 500 490 you 1 0 0 0 0 0"},
    {"more hands than seats", "hand 1000001 1 500 490 you 1 0 0 0 0 0 -10 p3 9 0 0 0 0 0 0"},
    {"the human in twice", "hand 1000001 1 500 490 you 2 0 0 0 0 0 -10"},
    {"VPIP above the hands", "hand 1000001 1 500 490 you 1 0 0 2 0 0 -10"},
    {"a raise without money in", "hand 1000001 1 500 490 you 1 0 0 0 1 0 -10"},
    {"no such profile", "hand 1000001 1 500 490 you 1 0 0 0 0 0 -10 p12 1 0 0 0 0 0 0"},
    {"a profile twice",
     "hand 1000001 1 500 490 you 1 0 0 0 0 0 -10 p3 1 0 0 0 0 0 0 p3 1 0 0 0 0 0 0"},
    {"money beyond any game", "hand 1000001 1 500 490 you 1 0 0 0 0 0 -99999999999999999"},
    {"a word for a number", "hand 1000001 1 500 490 you 1 0 0 0 0 zero -10"},
};

class NumbersFileBadLine : public ::testing::TestWithParam<BadLine> {};

// A line that cannot be read ends the file's numbers there: the hands before it still count.
TEST_P(NumbersFileBadLine, EndsTheGameWhereItStands) {
  const std::string good = "hand 1000001 1 500 490 you 1 0 0 1 0 0 -10 p3 2 1 0 1 1 20 10";
  HandNumbers hand;
  ASSERT_TRUE(read_numbers_line(good, hand));
  EXPECT_FALSE(read_numbers_line(GetParam().line, hand));
  std::istringstream file(good + "\n" + GetParam().line + "\n" +
                          "hand 1000003 1 490 480 you 1 0 0 0 0 0 -10\n");
  const GameNumbers game = read_game_numbers(file, 1);
  EXPECT_EQ(game.you.hands, 1);
  EXPECT_EQ(game.profiles[3].hands, 2);
  EXPECT_EQ(game.money, (std::vector<long long>{500, 490}));
}

INSTANTIATE_TEST_SUITE_P(Lines, NumbersFileBadLine, ::testing::ValuesIn(BAD_LINES),
                         [](const auto& info) { return case_name(info.param.what); });

// A numbers file is read up to its first line that cannot be read, does not grow, or has no
// end (the game stopped, or the disk was full, while writing it).
struct SoundCase {
  const char* what;
  std::string text;
  size_t sound_lines;
};

const std::string LINE_1 = "hand 1000001 1 500 490 you 1 0 0 1 0 0 -10 p3 1 1 0 1 1 20 10\n";
const std::string LINE_2 = "hand 1000002 1 490 480 you 1 0 0 0 0 0 -10 p3 1 0 0 0 0 0 0\n";

const SoundCase SOUND_CASES[] = {
    {"every line sound", LINE_1 + LINE_2, 2},
    {"no line", "", 0},
    // Cut after "-1" of "-10": it would read, as the wrong money.
    {"the last line cut short", LINE_1 + LINE_2.substr(0, 41), 1},
    {"a cut line with a whole line written after it", LINE_1 + LINE_2.substr(0, 30) + LINE_2, 1},
    {"money out of range", "hand 1000001 1 500 490 you 1 0 0 0 0 0 -99999999999999999\n", 0},
    {"a hand number that does not grow", LINE_2 + LINE_1, 1},
    {"a long line", LINE_1 + std::string(5000, 'x') + "\n" + LINE_2, 1},
};

class NumbersFileSound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(NumbersFileSound, UpToTheFirstBadLine) {
  const SoundCase& c = GetParam();
  std::istringstream file(c.text);
  const GameNumbers game = read_game_numbers(file, 1);
  EXPECT_EQ(game.you.hands, static_cast<int>(c.sound_lines));
  EXPECT_EQ(game.money.size(), c.sound_lines == 0 ? 0u : c.sound_lines + 1);
  size_t lines = 0;
  for (const char letter : c.text) lines += letter == '\n';
  const bool whole = lines == c.sound_lines && (c.text.empty() || c.text.back() == '\n');
  EXPECT_EQ(file.fail(), whole) << "the file is left failed when it was read to its end";
}

INSTANTIATE_TEST_SUITE_P(Files, NumbersFileSound, ::testing::ValuesIn(SOUND_CASES),
                         [](const auto& info) { return case_name(info.param.what); });

TEST(NumbersFile, HandNumbersThatDoNotGrowEndTheGame) {
  std::istringstream file(
      "hand 1000002 1 500 490 you 1 0 0 0 0 0 -10\nhand 1000002 1 490 480 you 1 0 0 0 0 0 -10\n");
  EXPECT_EQ(read_game_numbers(file, 1).you.hands, 1);
}

}  // namespace
