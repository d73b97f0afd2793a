// The tests' reader of the format, tried on the published example hand as the room writes it
// and on that hand changed in each way that makes a tracker drop or mis-read a hand.
#include "history_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "core_support.h"

namespace {

// The format's example hand, with the header's time as the room's files give it.
const std::string EXAMPLE =
    "PokerStars Hand #1000000001: Hold'em Limit (10/20) - 2026/12/16 20:30:00 CET "
    "[2026/12/16 14:30:00 ET]\n"
    "Table 'Velvet Limit' 4-max (Play Money) Seat #3 is the button\n"
    "Seat 1: You (500 in chips)\n"
    "Seat 2: Ruby (500 in chips)\n"
    "Seat 3: Max (480 in chips)\n"
    "Seat 4: Otto (520 in chips)\n"
    "Otto: posts small blind 5\n"
    "You: posts big blind 10\n"
    "*** HOLE CARDS ***\n"
    "Dealt to You [Ah Kd]\n"
    "Ruby: folds\n"
    "Max: raises 10 to 20\n"
    "Otto: folds\n"
    "You: calls 10\n"
    "*** FLOP *** [Js 5c 2s]\n"
    "You: checks\n"
    "Max: bets 10\n"
    "You: raises 10 to 20\n"
    "Max: calls 10\n"
    "*** TURN *** [Js 5c 2s] [Kh]\n"
    "You: bets 20\n"
    "Max: folds\n"
    "Uncalled bet (20) returned to You\n"
    "You collected 85 from pot\n"
    "You: doesn't show hand\n"
    "*** SUMMARY ***\n"
    "Total pot 85 | Rake 0\n"
    "Board [Js 5c 2s Kh]\n"
    "Seat 1: You (big blind) collected (85)\n"
    "Seat 2: Ruby folded before Flop (didn't bet)\n"
    "Seat 3: Max (button) folded on the Turn\n"
    "Seat 4: Otto (small blind) folded before Flop\n";

// The next hand of the same table, its stacks carried over.
const std::string NEXT =
    "PokerStars Hand #1000000002: Hold'em Limit (10/20) - 2026/12/16 20:31:10 CET "
    "[2026/12/16 14:31:10 ET]\n"
    "Table 'Velvet Limit' 4-max (Play Money) Seat #4 is the button\n"
    "Seat 1: You (545 in chips)\n"
    "Seat 2: Ruby (500 in chips)\n"
    "Seat 3: Max (440 in chips)\n"
    "Seat 4: Otto (515 in chips)\n"
    "You: posts small blind 5\n"
    "Ruby: posts big blind 10\n"
    "*** HOLE CARDS ***\n"
    "Dealt to You [7c 7d]\n"
    "Max: folds\n"
    "Otto: folds\n"
    "You: calls 5\n"
    "Ruby: checks\n"
    "*** FLOP *** [Ac 9h 3d]\n"
    "You: checks\n"
    "Ruby: checks\n"
    "*** TURN *** [Ac 9h 3d] [2c]\n"
    "You: checks\n"
    "Ruby: checks\n"
    "*** RIVER *** [Ac 9h 3d 2c] [Qs]\n"
    "You: checks\n"
    "Ruby: checks\n"
    "*** SHOW DOWN ***\n"
    "You: shows [7c 7d] (a pair of Sevens)\n"
    "Ruby: mucks hand\n"
    "You collected 20 from pot\n"
    "*** SUMMARY ***\n"
    "Total pot 20 | Rake 0\n"
    "Board [Ac 9h 3d 2c Qs]\n"
    "Seat 1: You (small blind) showed [7c 7d] and won (20) with a pair of Sevens\n"
    "Seat 2: Ruby (big blind) mucked\n"
    "Seat 3: Max folded before Flop (didn't bet)\n"
    "Seat 4: Otto (button) folded before Flop (didn't bet)\n";

// The example hand already ends its last line with a newline, so these three more leave three
// blank lines, the distance the reader wants between hands.
const std::string GAP = "\n\n\n";

// Works on its own copy, so the shared example hands stay as they are for the next test. Only the
// first match is replaced: where a phrase occurs more than once, `from` has to carry enough text
// around it to pick the right place.
std::string changed(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  // A `from` that is not in the text fails the test by name. Otherwise an edit of the example hand
  // could leave a case testing an undamaged hand. The check does not end the test, hence the guard
  // below: replace() at npos would throw.
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// One fault to a line, so a search for part of a message cannot match across two faults. It also
// serves as the failure message.
std::string all_faults(const ReadFile& file) {
  std::string text;
  for (const std::string& fault : file.faults) text += fault + "\n";
  return text;
}

TEST(HistoryReader, ThePublishedExampleReadsWithoutAFault) {
  const ReadFile file = read_hand_histories(EXAMPLE + GAP + NEXT + GAP);
  EXPECT_TRUE(file.faults.empty()) << all_faults(file);
  // Stops the test here on a wrong count, as both hands are indexed below.
  ASSERT_EQ(file.hands.size(), 2u);
  const ReadHand& first = file.hands[0];
  EXPECT_EQ(first.zone, "CET");
  EXPECT_EQ(first.eastern_time, "2026/12/16 14:30:00");
  EXPECT_EQ(first.button, 3);
  // Otto's blind of 5, then 20 each from You and Max before the flop and 20 each on it: 5 + 40 +
  // 40 = 85. The turn bet of 20 went back uncalled and is not in the pot. You therefore end on 500
  // - 60 + 20 + 85 = 545, the stack the next hand opens with.
  EXPECT_EQ(first.total_pot, 85);
  EXPECT_EQ(first.get(first.collected, "You"), 85);
  EXPECT_EQ(first.get(first.returned, "You"), 20);
  // You posted the big blind, which is forced; the call of 10 more is what counts as voluntary.
  EXPECT_TRUE(first.voluntary_preflop.count("You"));
  EXPECT_TRUE(first.raised_preflop.count("Max"));
  EXPECT_FALSE(first.showdown);
  EXPECT_TRUE(file.hands[1].showdown);
}

// One row of the damage table: a single replacement in the first hand and a piece of the message
// it must bring out.
struct Damage {
  const char* what;
  const char* from;  // in the example's first hand
  const char* to;
  const char* fault;  // what the reader says
};

// Each row breaks one rule and leaves the rest of the hand alone. With 15 chips, for example, Max
// cannot raise to 20; a bracket of 12:30 is eight hours behind 20:30 CET where six are due; and a
// showdown after Max's fold on the turn has only You in it.
const Damage DAMAGES[] = {
    {"a time without a zone", " CET [2026/12/16 14:30:00 ET]", "", "header without a time zone"},
    {"the room's time a zone too far", "[2026/12/16 14:30:00 ET]", "[2026/12/16 12:30:00 ET]",
     "does not follow from CET"},
    {"the button on a seat not listed", "Seat #3 is the button", "Seat #7 is the button",
     "the button stands on a seat"},
    {"a stack below zero", "Seat 2: Ruby (500 in chips)", "Seat 2: Ruby (-40 in chips)",
     "not a count of chips"},
    {"cards dealt to a seat sitting out", "Seat 1: You (500 in chips)",
     "Seat 1: You (500 in chips) is sitting out", "cards dealt to a seat sitting out"},
    {"a seat that never acts", "Ruby: folds\n", "", "Ruby is in the hand but has no line"},
    {"a seat that sits a street out", "Max: folds\nUncalled", "Uncalled",
     "Max is in the hand but has no line on the turn"},
    {"a bet beyond the stack", "Seat 3: Max (480 in chips)", "Seat 3: Max (15 in chips)",
     "a bet beyond the stack"},
    {"a check facing a bet", "You: calls 10\n", "You: checks\n", "checks facing a bet"},
    {"a raise that is not the step", "Max: raises 10 to 20", "Max: raises 20 to 30",
     "not the street's step"},
    {"money that does not add up", "Total pot 85", "Total pot 95", "pot 95"},
    {"an action of a seat not listed", "Ruby: folds\n", "Ruby: folds\nZed: calls 10\n",
     "a seat not listed"},
    {"a showdown of one", "Uncalled bet (20) returned to You\n",
     "Uncalled bet (20) returned to You\n*** SHOW DOWN ***\n", "fewer than two seats"},
};

class HistoryReaderDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(HistoryReaderDamage, IsNamed) {
  const Damage& damage = GetParam();
  // The undamaged second hand follows, so the checks between hands run too and may add faults of
  // their own.
  const ReadFile file =
      read_hand_histories(changed(EXAMPLE, damage.from, damage.to) + GAP + NEXT + GAP);
  // Looks for the expected message among all the faults, not for it alone, since one change can
  // upset several checks.
  EXPECT_NE(all_faults(file).find(damage.fault), std::string::npos) << all_faults(file);
}

// GoogleTest accepts only unique names of letters, digits and underscores, so the wording in
// `what` goes through case_name, and no two rows may come out alike.
INSTANTIATE_TEST_SUITE_P(Hands, HistoryReaderDamage, ::testing::ValuesIn(DAMAGES),
                         [](const auto& info) { return case_name(info.param.what); });

// Hands separated by one blank line: a reader that needs two sees the whole file as one hand.
TEST(HistoryReader, HandsSeparatedByOneBlankLineAreNamed) {
  // The single newline after the example's own last one makes exactly one blank line. The reader
  // must still split the hands there to be able to count it.
  const ReadFile file = read_hand_histories(EXAMPLE + "\n" + NEXT + GAP);
  EXPECT_NE(all_faults(file).find("1 blank lines after it"), std::string::npos);
}

// A stack that shrinks between hands, and one a player left with.
TEST(HistoryReader, StacksThatDoNotCarryOverAreNamed) {
  // Max started the first hand with 480 and put in 20 before the flop and 20 on it, so 440 is due
  // and 400 is a fault.
  const ReadFile shrunk = read_hand_histories(
      EXAMPLE + GAP + changed(NEXT, "Seat 3: Max (440 in chips)", "Seat 3: Max (400 in chips)"));
  EXPECT_NE(all_faults(shrunk).find("Max has 400, expected 440"), std::string::npos)
      << all_faults(shrunk);
  // Max has to go from the seat list, the betting and the summary alike. A leftover action would
  // belong to a seat not listed, a different fault from the one wanted here: a player gone while
  // 440 chips were still his.
  std::string without_max = changed(NEXT, "Seat 3: Max (440 in chips)\n", "");
  without_max = changed(without_max, "Max: folds\n", "");
  without_max = changed(without_max, "Seat 3: Max folded before Flop (didn't bet)\n", "");
  const ReadFile gone = read_hand_histories(EXAMPLE + GAP + without_max);
  EXPECT_NE(all_faults(gone).find("Max left with chips"), std::string::npos) << all_faults(gone);
}

}  // namespace
