// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces every analysis ends with: the final choice, the clamp, the riskiness shift and the
// count of players still in the hand.
#include <algorithm>
#include <string>
#include <vector>

#include "ai_fixture.h"

namespace {

struct Choice {
  Chances chances;
  bool take_best;
  int w;  // the draw of 100, or -1 when no draw may happen
  const char* word;
};

std::ostream& operator<<(std::ostream& out, const Choice& c) {
  return out << c.chances << (c.take_best ? " take best" : "") << " w " << c.w;
}

class ChooseAction : public AiTest, public ::testing::WithParamInterface<Choice> {};

TEST_P(ChooseAction, AnswersTheLargestChanceOrTheBandOfTheDraw) {
  const Choice& c = GetParam();
  if (c.w >= 0) plan_draw(100, c.w);
  EXPECT_EQ(choose_action(table.random, c.chances, c.take_best), c.word);
}

INSTANTIATE_TEST_SUITE_P(Bands, ChooseAction,
                         ::testing::ValuesIn(std::vector<Choice>{
                             // A single largest chance is taken without a draw.
                             {{0, 100, 0}, true, -1, "Call"},
                             {{60, 30, 10}, true, -1, "Bet"},
                             {{10, 20, 70}, true, -1, "Fold"},
                             {{-5, 45, 60}, true, -1, "Fold"},
                             // Two chances share the largest value: the draw decides.
                             {{50, 50, 0}, true, 0, "Bet"},
                             {{50, 50, 0}, true, 49, "Bet"},
                             {{50, 50, 0}, true, 50, "Call"},
                             {{50, 50, 0}, true, 99, "Call"},
                             {{50, 50, 0}, true, 100, "EROOR"},
                             {{0, 50, 50}, true, 49, "Call"},
                             {{0, 50, 50}, true, 50, "Fold"},
                             {{40, 20, 40}, true, 39, "Bet"},
                             {{40, 20, 40}, true, 60, "Fold"},
                             // Without take best even a sure call goes through the draw.
                             {{0, 100, 0}, false, 0, "Call"},
                             {{0, 100, 0}, false, 99, "Call"},
                             {{0, 100, 0}, false, 100, "EROOR"},
                             // A negative chance shortens the bands: never "Bet" here.
                             {{-5, 45, 60}, false, 0, "Call"},
                             {{-5, 45, 60}, false, 39, "Call"},
                             {{-5, 45, 60}, false, 40, "Fold"},
                             {{-5, 45, 60}, false, 99, "Fold"},
                             {{-5, 45, 60}, false, 100, "EROOR"},
                             // Chances summing below 100 leave the top of the draw to "EROOR".
                             {{30, 30, 30}, true, 89, "Fold"},
                             {{30, 30, 30}, true, 90, "EROOR"},
                         }));

struct Clamp {
  Chances in;
  Chances out;
};

std::ostream& operator<<(std::ostream& out, const Clamp& c) {
  return out << c.in;
}

class ClampChances : public AiTest, public ::testing::WithParamInterface<Clamp> {};

TEST_P(ClampChances, LooksAtRaiseThenFoldThenCall) {
  Chances chances = GetParam().in;
  clamp_chances(chances);
  EXPECT_EQ(chances, GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Order, ClampChances,
                         ::testing::ValuesIn(std::vector<Clamp>{
                             {{102, 4, -6}, {100, 0, 0}},
                             {{-5, 45, 60}, {0, 45, 60}},
                             // Values inside 0..100 stay, even when they no longer sum to 100.
                             {{-35, 85, 50}, {0, 85, 50}},
                             // Raise is looked at first: its overflow wins over fold's and call's.
                             {{120, 0, 110}, {100, 0, 0}},
                             {{110, 120, 0}, {100, 0, 0}},
                             // Fold before call.
                             {{30, 140, 150}, {0, 0, 100}},
                             {{50, 130, -20}, {0, 100, 0}},
                         }));

TEST_F(AiTest, RiskynessMovesChanceBetweenFoldAndCallAndRaise) {
  Chances bold{0, 55, 45};
  apply_riskyness(bold, 10);
  EXPECT_EQ(bold, (Chances{10, 75, 15}));
  Chances timid{0, 55, 45};
  apply_riskyness(timid, -5);
  EXPECT_EQ(timid, (Chances{-5, 45, 60}));
}

// Each profile's style name says how it plays, and no two profiles share one: the numbers tell
// the opponents apart by it.
TEST(StyleNames, SayTheSettingsAndTellEveryProfileApart) {
  std::vector<std::string> names;
  for (const AiProfile& profile : AI_PROFILE_ROWS) names.push_back(style_name(profile));
  std::vector<std::string> sorted = names;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  EXPECT_EQ(style_name({-5, 2, true}), "Timid");
  EXPECT_EQ(style_name({10, 3, false}), "Rash loose moody");
  EXPECT_EQ(style_name({6, 1, true}), "Bold tight");
  EXPECT_EQ(style_name({4, 2, true}), "Keen");
  for (const std::string& name : names) EXPECT_LE(name.size(), 17u) << name;
}

}  // namespace
