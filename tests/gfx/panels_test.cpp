// SPDX-License-Identifier: GPL-3.0-or-later
// The text panels: every text and where it stands, compared with the same texts drawn by hand.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gfx/display.h"
#include "gfx/pictures.h"
#include "gfx/table_draw.h"
#include "gfx/text.h"
#include "support.h"
#include "table/seats.h"
#include "table/table.h"

namespace {

// Draws a panel through draw_panel and compares the whole 320 by 240 screen with one on which
// draw_text wrote the expected texts. Each case carries a setup function that shapes the fixture's
// Table, the panel's name and the texts it should give. Both pictures go onto the same global
// screen one after the other, so it is cleared to white before each and copied out after it.
// Anything extra, missing or shifted that changes a pixel fails the case.
struct Text {
  std::string text;
  int x, y;
};

struct PanelCase {
  const char* label;
  const char* panel;
  std::function<void(Table&)> setup;
  std::vector<Text> expected;
};

// Copies row by row because the pitch may be wider than 640 bytes. The result is packed, so entry
// 6407 is the pixel at (7, 20). It reads two bytes a pixel, which SetUp asserts before a case
// runs.
std::vector<Uint16> screen_pixels() {
  SDL_LockSurface(screen);
  std::vector<Uint16> pixels(320 * 240);
  for (int y = 0; y < 240; ++y) {
    const auto* row = reinterpret_cast<const Uint16*>(static_cast<const Uint8*>(screen->pixels) +
                                                      y * screen->pitch);
    std::copy(row, row + 320, pixels.begin() + y * 320);
  }
  SDL_UnlockSurface(screen);
  return pixels;
}

void clear_screen() {
  SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 255, 255));
}

class Panel : public ::testing::TestWithParam<PanelCase> {
 protected:
  void SetUp() override {
    reset_everything();
    ASSERT_NE(display.font_oblique, nullptr);
    ASSERT_NE(display.font_bold, nullptr);
    ASSERT_EQ(screen->format->BytesPerPixel, 2);
    for (int s = 1; s < MAX_SEATS; ++s) {
      table.state.seats[s].name = "Seat" + std::to_string(s);
      table.state.seats[s].money = 100 * s;
      table.state.seats[s].bet = s;
    }
    table.state.seats[0].name = table.state.human_name;
    table.state.dealer_seat = 0;  // the marker is not drawn: no dealer picture in these tests
  }

  Table table;
  const Display display = test_display();
};

TEST_P(Panel, DrawsExactlyTheseTexts) {
  const PanelCase& c = GetParam();
  TTF_Font* font = display.font_oblique;
  const std::string panel = c.panel;
  if (panel == "Player Stats" || panel == "Money in Pot") font = display.font_bold;
  c.setup(table);

  clear_screen();
  const auto blank = screen_pixels();
  for (const Text& t : c.expected) draw_text(t.text, t.x, t.y, font);
  const auto wanted = screen_pixels();

  clear_screen();
  draw_panel(display, table, c.panel, font);
  const auto drawn = screen_pixels();

  if (!c.expected.empty()) {
    ASSERT_NE(wanted, blank);
  }
  // Compared pixel for pixel; on a mismatch, say where the first difference is.
  for (size_t i = 0; i < drawn.size(); ++i)
    ASSERT_EQ(drawn[i], wanted[i]) << "first difference at (" << i % 320 << "," << i / 320 << ")";
}

// The human's bet, the bet level and the round, at a blind level given by its small bet (the
// big bet is always twice that; 10 is the level of five to eight seats).
std::function<void(Table&)> human(int bet, int einsatz, int round, int level = 10) {
  // Captured by value, since the arguments are gone by the time a case runs. At level 10 a step is
  // 10 in rounds 0 and 1 and 20 in rounds 2 and 3. An einsatz of 60 is past 4 * 10 in round 1, so
  // B calls; in round 2, 60 + 20 just reaches 4 * 20, so B raises.
  return [=](Table& table) {
    table.state.seats[0].bet = bet;
    table.state.pot.einsatz = einsatz;
    table.state.betting_round = round;
    table.state.small_bet = level;
    table.state.big_bet = 2 * level;
  };
}

// These must stay above BUTTON_CASES, which copies them while the file's globals are initialized
// from top to bottom.
const Text FOLD{"A-Fold", 24, 217};
const Text Y_CHECK{"Y-Check", 45, 195};
const Text B_BET{"B-Bet", 79, 217};
const Text B_CHECK{"B-Check", 73, 217};
const Text B_CALL{"B-Call", 73, 217};
const Text B_RAISE{"B-Raise", 73, 217};
// The amount is text so that a case can give the exponent form: a bet of 10 against 1000010 owes
// 1000000, written 1e+06.
Text y_call(const std::string& amount) {
  return {"Y-Call $" + amount, 42, 195};
}

// The labels say what the turn would do: Y checks only when nothing is owed; B raises while one
// more step stays within four steps of the round, and otherwise calls or checks as Y would.
const std::vector<PanelCase> BUTTON_CASES = {
    {"NothingBetChecksOrBets", "Buttons", human(0, 0, 1), {Y_CHECK, B_BET, FOLD}},
    {"NoBetLevelBetsWhateverTheHumanPut", "Buttons", human(80, 0, 2), {Y_CHECK, B_BET, FOLD}},
    {"CappedBeforeTheFlopCallsWithB", "Buttons", human(20, 40, 0), {y_call("20"), B_CALL, FOLD}},
    {"CappedOnTheFlopCallsWithB", "Buttons", human(40, 60, 1), {y_call("20"), B_CALL, FOLD}},
    {"FortyOnTheTurnCallsAndRaises", "Buttons", human(40, 60, 2), {y_call("20"), B_RAISE, FOLD}},
    {"EightyStillOwingCalls", "Buttons", human(80, 120, 3), {y_call("40"), B_CALL, FOLD}},
    {"MatchedBetChecksAndRaises", "Buttons", human(30, 30, 3), {Y_CHECK, B_RAISE, FOLD}},
    {"AboveTheBetLevelChecks", "Buttons", human(50, 40, 2), {Y_CHECK, B_RAISE, FOLD}},
    {"MatchedAtTheCapChecksWithB", "Buttons", human(80, 80, 2), {Y_CHECK, B_CHECK, FOLD}},
    {"ThreeSeatsFortyMatchedStillRaises",
     "Buttons",
     human(40, 40, 0, 30),
     {Y_CHECK, B_RAISE, FOLD}},
    {"TwoSeatsEightyOwingFortyRaises",
     "Buttons",
     human(80, 120, 2, 60),
     {y_call("40"), B_RAISE, FOLD}},
    {"TwoSeatsMatchedAtTheCapChecks", "Buttons", human(240, 240, 0, 60), {Y_CHECK, B_CHECK, FOLD}},
    {"FourSeatsCappedOnTheFlopCalls",
     "Buttons",
     human(40, 80, 1, 20),
     {y_call("40"), B_CALL, FOLD}},
    {"MillionToCallInExponentForm",
     "Buttons",
     human(10, 1000010, 2),
     {y_call("1e+06"), B_CALL, FOLD}},
};

// `count` includes the human, so 8 shows seven opponents. `more` runs last and can change what the
// fixture set.
std::function<void(Table&)> enemies(
    bool elimination, int count, std::function<void(Table&)> more = [](Table&) {}) {
  return [=](Table& table) {
    table.rules.elimination_mode = elimination;
    table.rules.seat_count = count;
    more(table);
  };
}

// Takes seats 1 to 7. The third text is the bet, which the fixture sets to the seat's number, so a
// setup that changes a bet cannot use this helper for that seat.
std::vector<Text> enemy_texts(int seat, const std::string& money) {
  const int x[] = {7, 53, 100, 145, 191, 237, 283};
  return {{"Seat" + std::to_string(seat), x[seat - 1], 6},
          {"$" + money, x[seat - 1], 19},
          {"$" + std::to_string(seat), x[seat - 1], 31}};
}

std::vector<Text> join(std::vector<std::vector<Text>> parts) {
  std::vector<Text> all;
  for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

const std::vector<PanelCase> ENEMY_CASES = {
    {"AllSevenSeats", "Enemy Stats", enemies(true, 8),
     join({enemy_texts(1, "100"), enemy_texts(2, "200"), enemy_texts(3, "300"),
           enemy_texts(4, "400"), enemy_texts(5, "500"), enemy_texts(6, "600"),
           enemy_texts(7, "700")})},
    {"NegativeMoneyWithoutElimination", "Enemy Stats",
     enemies(false, 4, [](Table& table) { table.state.seats[2].money = -30; }),
     join({enemy_texts(1, "100"), enemy_texts(2, "-30"), enemy_texts(3, "300")})},
    {"BrokeSeatsWithoutEliminationStillShow", "Enemy Stats",
     enemies(false, 3,
             [](Table& table) {
               table.state.seats[1].money = 0;
               table.state.seats[1].in_hand = false;
             }),
     join({enemy_texts(1, "0"), enemy_texts(2, "200")})},
    {"OutOfTheGameAndAllInWithElimination", "Enemy Stats",
     enemies(true, 4,
             [](Table& table) {
               table.state.seats[1].money = 0;
               table.state.seats[1].in_hand = false;  // out of the game: name and "Out!"
               table.state.seats[2].money = -5;       // its last money is in the pot: nothing
             }),
     join({{{"Seat1", 7, 6}, {"Out!", 7, 19}}, enemy_texts(3, "300")})},
    {"OneSeatShowsNoStats", "Enemy Stats", enemies(true, 1), {}},
    // The last plate ends at x 318: the name is shortened to whole letters and a mark, never cut
    // by the screen's edge in the middle of a letter ("Doc Ra").
    {"ANameLongerThanItsPlateEndsInAMark", "Enemy Stats",
     enemies(true, 8, [](Table& table) { table.state.seats[7].name = "Doc Ray"; }),
     join({enemy_texts(1, "100"),
           enemy_texts(2, "200"),
           enemy_texts(3, "300"),
           enemy_texts(4, "400"),
           enemy_texts(5, "500"),
           enemy_texts(6, "600"),
           {{"Doc R.", 283, 6}, {"$700", 283, 19}, {"$7", 283, 31}}})},
};

const std::vector<PanelCase> OTHER_CASES = {
    {"PlayerStats",
     "Player Stats",
     [](Table& table) {
       table.state.seats[0].money = -120;
       table.state.seats[0].bet = 40;
     },
     {{"You", 144, 189}, {"$-120", 144, 204}, {"$40", 144, 219}}},
    {"PotAndHandsInExponentForm",
     "Money in Pot",
     [](Table& table) {
       table.state.pot.total = 1000000;
       table.state.hands_played = 17;
     },
     {{"Pot:  $1e+06", 24, 142}, {"Hands: 17", 19, 154}}},
    {"UnknownPanel", "Stats", [](Table&) {}, {}},
};

// The label becomes part of the test's name, so it may hold only letters, digits and underscores
// and must be unique within its list.
std::string case_name(const ::testing::TestParamInfo<PanelCase>& info) {
  return info.param.label;
}

INSTANTIATE_TEST_SUITE_P(Buttons, Panel, ::testing::ValuesIn(BUTTON_CASES), case_name);
INSTANTIATE_TEST_SUITE_P(EnemyStats, Panel, ::testing::ValuesIn(ENEMY_CASES), case_name);
INSTANTIATE_TEST_SUITE_P(Others, Panel, ::testing::ValuesIn(OTHER_CASES), case_name);

}  // namespace
