// SPDX-License-Identifier: GPL-3.0-or-later
// The player's numbers, counted from hand histories: a short seeded game counted by hand, and a
// whole game counted again by the tests' own reader of the format.
#include "table/numbers.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "history_reader.h"
#include "table/history.h"
#include "table/table.h"

namespace {

HandTime fixed_time() {
  return {2026, 12, 16, 20, 30, 5};
}

std::string play(int seats, unsigned seed, const std::string& letters) {
  Table table;
  table.rules.seat_count = seats;
  table.deck_seeds = {seed, 1};
  table.log = Log::muted();
  return play_recorded_game(table, letters, 1, fixed_time);
}

void expect_numbers(const PlayerNumbers& got, const PlayerNumbers& expected, const char* who) {
  EXPECT_EQ(got.hands, expected.hands) << who;
  EXPECT_EQ(got.won_at_showdown, expected.won_at_showdown) << who;
  EXPECT_EQ(got.won_without_showdown, expected.won_without_showdown) << who;
  EXPECT_EQ(got.vpip, expected.vpip) << who;
  EXPECT_EQ(got.pfr, expected.pfr) << who;
  EXPECT_EQ(got.biggest_pot, expected.biggest_pot) << who;
  EXPECT_EQ(got.net, expected.net) << who;
}

// Four seats, seed 600, the letters b f c c: two hands. Read off the file:
//  1: You post the big blind 20, raise 20 to 40 after Max called, fold on the flop (-40);
//     Max (profile 7) takes 90 without a showdown; Ruby and Otto (both profile 10) fold.
//  2: You call 10 from the small blind (VPIP, no raise), check on the flop, and the ended input
//  stops the betting on the turn;
//     Ruby (big blind, checked) shows the better hand and takes 40; You -20, Ruby +20.
TEST(Numbers, ASeededGameCountsAsItsHandHistoryReads) {
  std::istringstream file(play(4, 600, "bfcc"));
  const GameNumbers game = count_game(file, 1);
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

// A whole game: the human's numbers as the format's reader counts them, hand by hand.
TEST(Numbers, AWholeGameAgreesWithTheFormatsReader) {
  const std::string text = play(8, 1000, std::string(300, 'c') + "fbkfcbbq");
  std::istringstream file(text);
  const GameNumbers game = count_game(file, 1);
  const ReadFile read = read_hand_histories(text);
  ASSERT_TRUE(read.faults.empty());
  PlayerNumbers expected;
  for (const ReadHand& hand : read.hands) {
    ++expected.hands;
    const auto get = [&](const std::map<std::string, int>& books) {
      const auto found = books.find("You");
      return found == books.end() ? 0 : found->second;
    };
    const int taken = get(hand.collected);
    if (taken > 0) ++(hand.showdown ? expected.won_at_showdown : expected.won_without_showdown);
    expected.vpip += hand.voluntary_preflop.count("You");
    expected.pfr += hand.raised_preflop.count("You");
    expected.biggest_pot = std::max(expected.biggest_pot, taken);
    expected.net += taken + get(hand.returned) - get(hand.put_in);
  }
  expect_numbers(game.you, expected, "You");
  EXPECT_GT(expected.vpip, 0);
  EXPECT_GT(expected.won_at_showdown + expected.won_without_showdown, 0);
  ASSERT_EQ(game.money.size(), read.hands.size() + 1);
  EXPECT_EQ(game.money.back() - game.money.front(), expected.net);
}

// All games together: hands add up, the biggest pot is the biggest of any game, and the money
// runs on from 0 through every game's hands.
TEST(Numbers, AllGamesAddUpAndTheirMoneyRunsOn) {
  std::istringstream first_file(play(4, 600, "bfcc")), second_file(play(4, 700, "ccccccq"));
  const GameNumbers first = count_game(first_file, 1), second = count_game(second_file, 2);
  const GameNumbers all = all_games({first, second});
  EXPECT_EQ(all.you.hands, first.you.hands + second.you.hands);
  EXPECT_EQ(all.you.biggest_pot, std::max(first.you.biggest_pot, second.you.biggest_pot));
  ASSERT_EQ(all.money.size(), first.money.size() + second.money.size() - 1);
  EXPECT_EQ(all.money.back(), first.you.net + second.you.net);
  const std::string json = numbers_json({first, second});
  EXPECT_NE(json.find("{\"game\": 2, \"you\": {\"hands\": "), std::string::npos) << json;
  EXPECT_NE(json.find("\"money\": [500, 460, 440]"), std::string::npos) << json;
}

}  // namespace
