// SPDX-License-Identifier: GPL-3.0-or-later
// Ranking, payout, the game-over rule, the result panel and the final-win picture.
#include "table/showdown.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core_support.h"
#include "showdown_fixture.h"
#include "table/events.h"
#include "table/seats.h"
#include "table/table.h"
#include "table/view.h"

namespace {

// Plays the end of a hand: a test deals ready-made holdings, sets the pot, calls showdown and
// reads the outcome from the table. The seats show ranking and payout, back_to_menu shows whether
// the game ended, and a recording view or a listener shows what was told to the outside and when.
// The view is a set of plain callbacks with a context pointer, so record_view has to run before
// showdown in a test that looks at panels or final wins.
class ShowdownTest : public ShowdownFixture {
 protected:
  // What the view was shown: the result panels, and how often the final win.
  struct Shown {
    std::vector<ResultPanel> panels;
    int final_wins = 0;
  };
  std::vector<ResultPanel>& panels() { return shown.panels; }
  int& final_wins() { return shown.final_wins; }
  // Clears the earlier records and hooks the recorder into the table. The callbacks capture
  // nothing and reach the records through context, which points at the member shown; assigning a
  // fresh Shown keeps that address valid.
  void record_view() {
    shown = Shown{};
    recording.context = &shown;
    recording.result_shown = [](void* context, const Table&, const ResultPanel& panel) {
      static_cast<Shown*>(context)->panels.push_back(panel);
    };
    recording.final_win = [](void* context, const Table&) {
      ++static_cast<Shown*>(context)->final_wins;
    };
    // The table holds just a pointer, so replacing the table drops the recorder and record_view
    // must be called again.
    table.view = &recording;
  }

  Shown shown;
  TableView recording;
};

// ---- ranking and payout ------------------------------------------------------------------

struct PayoutCase {
  const char* what;
  std::vector<Holding> holdings;  // seats 0..5
  int pot;
  // NO_SEAT as second when fewer than two seats are left in the hand.
  int best, second;
  // What the pot brings each seat. Chips that do not divide go one by one to the winners from the
  // lowest seat up: 15 between two gives 8 and 7, 20 among three gives 7, 7 and 6, 30 among four
  // gives 8, 8, 7 and 7.
  std::vector<int> gains;
};

class Payout : public ShowdownTest, public ::testing::WithParamInterface<PayoutCase> {};

// Also fixes two edge cases of the ranking: equal hands stay in seat order, so the lower seat is
// named first, and with nobody left in the hand seat 0 takes the pot.
TEST_P(Payout, RanksAndSplitsWithoutLosingAChip) {
  const PayoutCase& c = GetParam();
  deal({c.holdings[0], c.holdings[1], c.holdings[2], c.holdings[3], c.holdings[4], c.holdings[5]});
  table.state.pot.total = c.pot;
  LogCapture log;
  showdown(table);
  EXPECT_EQ(table.state.best_seat, c.best);
  EXPECT_EQ(table.state.second_seat, c.second);
  EXPECT_EQ(gains(), c.gains);
}

// clang-format off
const PayoutCase PAYOUT_CASES[] = {
  {"one seat takes all",       {NONE, ACE_QUEEN_A, LOW, NONE, NONE, NONE},               40, 1, 2,  {0, 40, 0, 0, 0, 0}},
  {"only one seat left",       {NONE, NONE, NONE, LOW, NONE, NONE},                      40, 3, NO_SEAT, {0, 0, 0, 40, 0, 0}},
  {"nobody left: seat 0",      {NONE, NONE, NONE, NONE, NONE, NONE},                     40, 0, NO_SEAT, {40, 0, 0, 0, 0, 0}},
  {"equal hands keep order",   {NONE, ACE_QUEEN_A, ACE_QUEEN_B, PAIR, NONE, NONE},       40, 3, 1,  {0, 0, 0, 40, 0, 0}},
  {"two split an odd pot",     {NONE, LOW, ACE_QUEEN_A, ACE_QUEEN_B, NONE, NONE},        15, 2, 3,  {0, 0, 8, 7, 0, 0}},
  {"three split an even pot",  {NONE, ACE_QUEEN_A, LOW, ACE_QUEEN_B, ACE_QUEEN_C, NONE}, 20, 1, 3,  {0, 7, 0, 7, 6, 0}},
  {"three split evenly",       {NONE, ACE_QUEEN_A, ACE_QUEEN_B, ACE_QUEEN_C, LOW, NONE}, 21, 1, 2,  {0, 7, 7, 7, 0, 0}},
  {"four split",               {NONE, ACE_QUEEN_A, ACE_QUEEN_B, ACE_QUEEN_C, ACE_QUEEN_D, LOW}, 30, 1, 2, {0, 8, 8, 7, 7, 0}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Pots, Payout, ::testing::ValuesIn(PAYOUT_CASES),
                         [](const auto& info) { return case_name(info.param.what); });

TEST_F(ShowdownTest, StoresEachRankedSeatsPoints) {
  deal({NONE, ACE_QUEEN_A, ACE_QUEEN_B, PAIR, NONE, NONE});
  // A marker in a seat dealt NONE. It survives only if showdown leaves the points of seats out of
  // the hand untouched.
  table.state.seats[4].points = -77;
  LogCapture log;
  showdown(table);
  EXPECT_EQ(table.state.seats[1].points, table.state.seats[2].points);
  EXPECT_EQ(table.state.seats[4].points, -77) << "a seat out of the hand is not ranked";
}

TEST_F(ShowdownTest, AHandEndedEarlyIsRankedOnTheRestOfTheBoardNotOnOldCards) {
  // Seat 2 still holds two kings from an earlier hand behind its two hole kings.
  table.state.deck = {};
  // The five board cards go to deck slots 10 to 14, where showdown looks for those a seat has not
  // been dealt yet.
  const Card rest[] = {card(TWO, PIK), card(SEVEN, KREUZ), card(NINE, HERZ), card(JACK, KARO),
                       card(FOUR, PIK)};
  for (int i = 0; i < 5; ++i) table.state.deck[10 + i] = rest[i];
  deal({NONE, NONE, NONE, NONE, NONE, NONE});
  table.state.seats[1].in_hand = table.state.seats[2].in_hand = true;
  add_card(table.state.seats[1], card(ACE, PIK));
  add_card(table.state.seats[1], card(ACE, KREUZ));
  add_card(table.state.seats[2], card(KING, HERZ));
  add_card(table.state.seats[2], card(KING, KARO));
  // Written straight into the slots without raising cardcount, so the seat still counts two cards.
  // If the ranking read past the count, seat 2 would hold four kings and beat the aces.
  table.state.seats[2].hand[2] = card(KING, PIK);
  table.state.seats[2].hand[3] = card(KING, KREUZ);
  // The flop was dealt to seat 1 only in this made-up table: it gets only turn and river.
  for (int i = 0; i < 3; ++i) add_card(table.state.seats[1], rest[i]);
  // How many board cards are added depends on the seat's count: seat 1 has five and gets the jack
  // and the four, seat 2 has two and gets all five.
  table.state.pot.total = 60;
  LogCapture log;
  showdown(table);
  EXPECT_EQ(table.state.best_seat, 1) << "aces beat kings; the old kings must not make quads";
  EXPECT_EQ(gains(), (std::vector<int>{0, 60, 0, 0, 0, 0}));
  // The seats keep the cards they were dealt: the rest of the board was added to copies.
  EXPECT_EQ(table.state.seats[1].cardcount, 5);
  EXPECT_EQ(table.state.seats[2].cardcount, 2);
}

// ---- the names of the dealt cards ----------------------------------------------------------

struct DealtCase {
  const char* what;
  std::vector<Card> cards;
  // Category number from 0, High Card, to 8, Straight Flush; the names are compared below.
  int category;
};

class DealtNames : public ::testing::TestWithParam<DealtCase> {};

TEST_P(DealtNames, NameOnlyTheCardsDealt) {
  const DealtCase& c = GetParam();
  Player seat;
  // Cards of an earlier hand behind the dealt ones must not count.
  for (int i = 0; i < HAND_SLOTS; ++i) seat.hand[i] = card(ACE, static_cast<Suit>(i % 4));
  // The dealt cards take the first slots, and the aces stay behind them. For the pocket nines five
  // aces remain, so counting even two of them would lift the hand above One Pair.
  for (const Card& dealt : c.cards) add_card(seat, dealt);
  // Created right before the call, so the text checked below is what the naming itself wrote.
  LogCapture log;
  EXPECT_EQ(category_name(dealt_category(seat)), category_name(c.category));
  EXPECT_TRUE(log.text().empty()) << "naming writes no evaluator lines";
}

// clang-format off
const DealtCase DEALT_CASES[] = {
  {"two odd cards",         {card(ACE, PIK), card(KING, HERZ)},                                                 0},
  {"a pocket pair",         {card(NINE, PIK), card(NINE, HERZ)},                                                1},
  {"pair and flop pair",    {card(NINE, PIK), card(NINE, HERZ), card(TWO, KARO), card(TWO, PIK), card(JACK, HERZ)}, 2},
  {"trips on the flop",     {card(NINE, PIK), card(NINE, HERZ), card(NINE, KARO), card(TWO, PIK), card(JACK, HERZ)}, 3},
  {"a flush on the turn",   {card(NINE, PIK), card(TWO, PIK), card(FOUR, PIK), card(JACK, PIK), card(KING, PIK), card(SEVEN, HERZ)}, 5},
  {"nothing on the flop",   {card(ACE, PIK), card(KING, HERZ), card(TWO, KARO), card(SEVEN, PIK), card(NINE, HERZ)}, 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cards, DealtNames, ::testing::ValuesIn(DEALT_CASES),
                         [](const auto& info) { return case_name(info.param.what); });

// The hand ends on the flop: the human holds ace-king and nothing with the flop, the opponent a
// pair of fours. The rest of the deck would give the human two more aces; the ranking counts
// them (as when the human quits with q), the names do not.
TEST_F(ShowdownTest, AHandEndedOnTheFlopIsNamedFromTheCardsDealtAndRankedOnTheWholeBoard) {
  record_view();
  table.state.deck = {};
  const Card flop[] = {card(TWO, PIK), card(SEVEN, KREUZ), card(NINE, HERZ)};
  for (int i = 0; i < 3; ++i) table.state.deck[10 + i] = flop[i];
  // Turn and river lie ready in the deck but are dealt to nobody. With them the human has three
  // aces, and the opponent two pair, aces and fours.
  table.state.deck[13] = card(ACE, HERZ);
  table.state.deck[14] = card(ACE, KARO);
  deal({NONE, NONE, NONE, NONE, NONE, NONE});
  Player& human = table.state.seats[0];
  Player& opponent = table.state.seats[1];
  human.in_hand = opponent.in_hand = true;
  for (const Card& c : {card(ACE, PIK), card(KING, KREUZ)}) add_card(human, c);
  for (const Card& c : {card(FOUR, PIK), card(FOUR, HERZ)}) add_card(opponent, c);
  // Both seats now count five cards, the state of a hand that stops after the flop.
  for (const Card& c : flop) {
    add_card(human, c);
    add_card(opponent, c);
  }
  // Keeps a copy of the result, so it can be read after showdown has returned.
  struct Ended : TableEvents {
    HandResult result;
    void hand_ended(const Table&, const HandResult& r) override { result = r; }
  } ended;
  // The table is given the address of a local, which must stay alive until showdown is done.
  table.listeners.push_back(&ended);
  table.state.pot.total = 40;
  LogCapture log;
  showdown(table);
  EXPECT_EQ(gains(), (std::vector<int>{40, 0, 0, 0, 0, 0})) << "trips of the whole board win";
  ASSERT_EQ(panels().size(), 1u);
  EXPECT_STREQ(panels()[0].headline, "You won");
  // On the five dealt cards the human has just ace high against a pair of fours, yet the headline
  // says won: the panel names the dealt cards while the payout follows the whole board.
  EXPECT_EQ(panels()[0].human_hand, "High Card");
  EXPECT_EQ(panels()[0].opponent_hand, "One Pair");
  // The listeners get the categories of the dealt cards too, so panel and hand result agree.
  EXPECT_EQ(ended.result.category[0], 0);
  EXPECT_EQ(ended.result.category[1], 1);
}

TEST_F(ShowdownTest, AFoldedHumanSeesNothingAndNothingWaits) {
  // With the recorder attached, an empty list means that no panel was shown, not that nobody was
  // recording.
  record_view();
  deal({NONE, ACE_QUEEN_A, LOW, NONE, NONE, NONE});
  LogCapture log;
  showdown(table);
  EXPECT_TRUE(panels().empty());
  EXPECT_EQ(final_wins(), 0);
}

// ---- game over and the final win ---------------------------------------------------------

struct GameOverCase {
  const char* what;
  bool elimination;
  // Before the pot of 30 is paid out, so a winner ends with this amount plus 30.
  int human_money;
  Holding human;
  bool game_over;
};

class GameOver : public ShowdownTest, public ::testing::WithParamInterface<GameOverCase> {};

// The money counts after the payout, and zero is already too little. A winner at -20 ends at 10
// and plays on, one at -30 ends at 0 and is out, one at -40 ends at -10 and is out. A human who
// folded gets nothing from the pot, so 0 or less ends the game.
TEST_P(GameOver, EndsTheGameForAHumanWithNothingOnceThePotIsPaid) {
  const GameOverCase& c = GetParam();
  table.rules.elimination_mode = c.elimination;
  deal({c.human, ACE_QUEEN_A, LOW, NONE, NONE, NONE});
  table.state.seats[0].money = c.human_money;
  table.state.pot.total = 30;
  record_view();
  LogCapture log;
  showdown(table);
  EXPECT_EQ(table.state.back_to_menu, c.game_over);
  // The panel depends on whether the human was still in the hand, not on whether the game goes on.
  EXPECT_EQ(panels().size(), c.human != NONE ? 1u : 0u) << "the result is shown all the same";
}

// clang-format off
const GameOverCase GAME_OVER_CASES[] = {
  {"in debt, back above zero by the pot", true, -20, PAIR,   false},
  {"in debt, the pot brings it to zero", true, -30, PAIR,   true},
  {"in debt, the pot is not enough", true,  -40, PAIR,        true},
  {"in debt and folded",             true,  -20, NONE,        true},
  {"broke after folding",            true,    0, NONE,        true},
  {"broke but winning",              true,    0, PAIR,        false},
  {"money left after folding",       true,   30, NONE,        false},
  {"a little money left after losing", true,  1, LOW,         false},
  {"no game over without elimination", false, -20, NONE,      false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rules, GameOver, ::testing::ValuesIn(GAME_OVER_CASES),
                         [](const auto& info) { return case_name(info.param.what); });

// ---- what the result panel shows ---------------------------------------------------------

struct PanelCase {
  const char* what;
  std::vector<Holding> holdings;  // seats 0..2; seat 0 is the human
  const char* headline;
  // The winner or equal seat when the human did not win alone, otherwise the second best; -1 if
  // nobody else was left.
  int opponent_seat;
  const char* human_hand;
  const char* opponent_hand;
};

class PanelShown : public ShowdownTest, public ::testing::WithParamInterface<PanelCase> {};

// In the draw the panel must name seat 2, which holds the equal hand, and not seat 1, which comes
// first but is weaker.
TEST_P(PanelShown, NamesTheHeadlineAndTheColumns) {
  const PanelCase& c = GetParam();
  record_view();
  deal({c.holdings[0], c.holdings[1], c.holdings[2], NONE, NONE, NONE});
  table.state.pot.total = 40;
  LogCapture log;
  showdown(table);
  // Stops the test here if no panel came, since the next line takes the first one.
  ASSERT_EQ(panels().size(), 1u);
  const ResultPanel& panel = panels()[0];
  EXPECT_STREQ(panel.headline, c.headline);
  EXPECT_EQ(panel.opponent_seat, c.opponent_seat);
  EXPECT_EQ(panel.human_hand, c.human_hand);
  EXPECT_EQ(panel.opponent_hand, c.opponent_hand);
}

// clang-format off
const PanelCase PANEL_CASES[] = {
  {"won against a second", {PAIR, ACE_QUEEN_A, NONE},      "You won",   1,  "One Pair",  "High Card"},
  {"won alone",            {LOW, NONE, NONE},               "You won",   -1, "High Card", ""},
  {"draw with the best",   {ACE_QUEEN_A, LOW, ACE_QUEEN_B}, "Draw!",     2,  "High Card", "High Card"},
  {"lost to the best",     {ACE_QUEEN_A, PAIR, LOW},        "You lost!", 1,  "High Card", "One Pair"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Results, PanelShown, ::testing::ValuesIn(PANEL_CASES),
                         [](const auto& info) { return case_name(info.param.what); });

TEST_F(ShowdownTest, TheFinalWinIsShownOnceEveryOpponentIsBrokeAndEndsTheGame) {
  record_view();
  deal({PAIR, LOW, NONE, NONE, NONE, NONE});
  // Mixes 0 and -5, because a seat in debt has to count as broke just like one with nothing.
  for (int s = 1; s < table.rules.seat_count; ++s) table.state.seats[s].money = s == 1 ? 0 : -5;
  table.state.pot.total = 40;
  LogCapture log;
  showdown(table);
  EXPECT_EQ(final_wins(), 1);
  EXPECT_TRUE(table.state.back_to_menu);

  table = Table{};
  // A new Table has lost what the fixture set up, so SetUp is run by hand before the second half.
  SetUp();
  record_view();
  deal({PAIR, LOW, NONE, NONE, NONE, NONE});
  // One chip at one seat is enough to keep the game going.
  for (int s = 1; s < table.rules.seat_count; ++s) table.state.seats[s].money = s == 5 ? 1 : 0;
  showdown(table);
  EXPECT_EQ(final_wins(), 0) << "an opponent still has money";
  EXPECT_FALSE(table.state.back_to_menu);
}

// The game is closed (its journal's end written) before the final win shows: a window closed
// on the picture leaves a finished game, never one offered again.
TEST_F(ShowdownTest, TheGameIsClosedBeforeTheFinalWinShows) {
  struct Closed : TableEvents {
    int told = 0;
    // Starts at -1 so that a picture that was not shown differs from one shown too early, which
    // would leave 0.
    int told_at_the_picture = -1;
    void game_over(const Table&) override { ++told; }
  } closed;
  table.listeners.push_back(&closed);
  // Points at the local listener instead of the fixture's records, which lets the picture callback
  // read how often the end had been told by then.
  recording.context = &closed;
  recording.result_shown = [](void*, const Table&, const ResultPanel&) {};
  recording.final_win = [](void* context, const Table&) {
    Closed& seen = *static_cast<Closed*>(context);
    seen.told_at_the_picture = seen.told;
  };
  table.view = &recording;
  deal({PAIR, LOW, NONE, NONE, NONE, NONE});
  for (int s = 1; s < table.rules.seat_count; ++s) table.state.seats[s].money = 0;
  table.state.pot.total = 40;
  LogCapture log;
  showdown(table);
  EXPECT_EQ(closed.told_at_the_picture, 1) << "the final win showed before the game was closed";
  // Checked again after showdown, so a second notice sent after the picture would fail too.
  EXPECT_EQ(closed.told, 1);
}

// Covers both ends of the range, 0 and 8, and the first number beyond each of them.
TEST(CategoryName, IsEmptyOutsideTheNineCategories) {
  EXPECT_EQ(category_name(0), "High Card");
  EXPECT_EQ(category_name(8), "Straight Flush");
  EXPECT_EQ(category_name(9), "");
  EXPECT_EQ(category_name(-1), "");
}

}  // namespace
