// Ranking, payout, the game-over rule, the result panel and the final-win picture.
#include "table/showdown.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "app/globals.h"
#include "gfx/draw.h"
#include "input/wait.h"
#include "support.h"
#include "table/cards.h"

namespace {

enum Suit { PIK, KREUZ, HERZ, KARO };
constexpr int TWO = 0, THREE = 1, FOUR = 2, SEVEN = 5, NINE = 7, JACK = 9, QUEEN = 10, KING = 11,
              ACE = 12;

Card card(int value, Suit suit) {
  return card_table[13 * suit + value];
}

// The board every seat shares: no straight, no flush, nothing paired.
const std::vector<Card>& board() {
  static const std::vector<Card> cards = {card(TWO, PIK), card(SEVEN, KREUZ), card(NINE, HERZ),
                                          card(JACK, KARO), card(KING, PIK)};
  return cards;
}

// Hole cards by what they make with the board.
enum Holding { NONE, ACE_QUEEN_A, ACE_QUEEN_B, ACE_QUEEN_C, ACE_QUEEN_D, LOW, PAIR };

std::vector<Card> hole_cards(Holding holding) {
  switch (holding) {
    case ACE_QUEEN_A:
      return {card(ACE, PIK), card(QUEEN, KREUZ)};
    case ACE_QUEEN_B:
      return {card(ACE, HERZ), card(QUEEN, KARO)};
    case ACE_QUEEN_C:
      return {card(ACE, KREUZ), card(QUEEN, HERZ)};
    case ACE_QUEEN_D:
      return {card(ACE, KARO), card(QUEEN, PIK)};
    case LOW:
      return {card(THREE, KREUZ), card(FOUR, KARO)};
    case PAIR:
      return {card(THREE, HERZ), card(THREE, KARO)};
    case NONE:
      break;
  }
  return {};
}

class ShowdownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_everything();
    build_card_table();
    seat_count = 6;
    for (int s = 0; s < MAX_SEATS; ++s) {
      seats[s].name = "S" + std::to_string(s);
      seats[s].money = 100;
      seats[s].in_hand = false;
    }
  }

  // Seats the holdings (NONE: out of the hand) with the full board dealt.
  void deal(std::initializer_list<Holding> holdings) {
    int s = 0;
    for (Holding holding : holdings) {
      Player& seat = seats[s++];
      seat.cardcount = 0;
      seat.in_hand = holding != NONE;
      if (!seat.in_hand) continue;
      for (const Card& c : hole_cards(holding)) add_card(seat, c);
      for (const Card& c : board()) add_card(seat, c);
    }
  }

  std::vector<int> gains() const {
    std::vector<int> result;
    for (int s = 0; s < seat_count; ++s) result.push_back(seats[s].money - 100);
    return result;
  }

  // The log lines the result screen writes, in order.
  static std::vector<std::string> screen_lines(const LogCapture& log) {
    std::vector<std::string> result;
    for (const std::string& line : log.lines())
      if (line == "Art of hand blitted." || line == "Cards blitted." ||
          line.rfind("Enemy got ", 0) == 0 || line == "Before Delay")
        result.push_back(line);
    return result;
  }
};

// ---- ranking and payout ------------------------------------------------------------------

struct PayoutCase {
  const char* what;
  std::vector<Holding> holdings;  // seats 0..5
  int pot;
  int best, second;
  std::vector<int> gains;
};

class Payout : public ShowdownTest, public ::testing::WithParamInterface<PayoutCase> {};

TEST_P(Payout, RanksAndSplitsWithoutLosingAChip) {
  const PayoutCase& c = GetParam();
  deal({c.holdings[0], c.holdings[1], c.holdings[2], c.holdings[3], c.holdings[4], c.holdings[5]});
  pot.total = c.pot;
  LogCapture log;
  showdown(nullptr, nullptr);
  EXPECT_EQ(best_seat, c.best);
  EXPECT_EQ(second_seat, c.second);
  EXPECT_EQ(gains(), c.gains);
}

// clang-format off
const PayoutCase PAYOUT_CASES[] = {
  {"one seat takes all",       {NONE, ACE_QUEEN_A, LOW, NONE, NONE, NONE},               40, 1, 2,  {0, 40, 0, 0, 0, 0}},
  {"only one seat left",       {NONE, NONE, NONE, LOW, NONE, NONE},                      40, 3, 20, {0, 0, 0, 40, 0, 0}},
  {"nobody left: seat 0",      {NONE, NONE, NONE, NONE, NONE, NONE},                     40, 0, 20, {40, 0, 0, 0, 0, 0}},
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
  seats[4].points = -77;
  LogCapture log;
  showdown(nullptr, nullptr);
  EXPECT_EQ(seats[1].points, seats[2].points);
  EXPECT_EQ(seats[4].points, -77) << "a seat out of the hand is not ranked";
}

TEST_F(ShowdownTest, AHandEndedEarlyIsRankedOnTheRestOfTheBoardNotOnOldCards) {
  // Seat 2 still holds two kings from an earlier hand behind its two hole kings.
  deck = {};
  const Card rest[] = {card(TWO, PIK), card(SEVEN, KREUZ), card(NINE, HERZ), card(JACK, KARO),
                       card(FOUR, PIK)};
  for (int i = 0; i < 5; ++i) deck[10 + i] = rest[i];
  deal({NONE, NONE, NONE, NONE, NONE, NONE});
  seats[1].in_hand = seats[2].in_hand = true;
  add_card(seats[1], card(ACE, PIK));
  add_card(seats[1], card(ACE, KREUZ));
  add_card(seats[2], card(KING, HERZ));
  add_card(seats[2], card(KING, KARO));
  seats[2].hand[2] = card(KING, PIK);
  seats[2].hand[3] = card(KING, KREUZ);
  // The flop was dealt to seat 1 only in this made-up table: it gets only turn and river.
  for (int i = 0; i < 3; ++i) add_card(seats[1], rest[i]);
  pot.total = 60;
  LogCapture log;
  showdown(nullptr, nullptr);
  EXPECT_EQ(best_seat, 1) << "aces beat kings; the old kings must not make quads";
  EXPECT_EQ(gains(), (std::vector<int>{0, 60, 0, 0, 0, 0}));
  EXPECT_EQ(seats[1].cardcount, 7);
  EXPECT_EQ(seats[2].cardcount, 7);
  int kings = 0;
  for (const Card& c : seats[2].hand) kings += c.value == KING;
  EXPECT_EQ(kings, 2);
}

// ---- the result screen -------------------------------------------------------------------

struct ResultCase {
  const char* what;
  std::vector<Holding> holdings;  // seat 0 is the human
  const char* headline;
  std::vector<std::string> lines;
  std::vector<int> gains;
};

class ResultScreen : public ShowdownTest, public ::testing::WithParamInterface<ResultCase> {
 protected:
  static constexpr int X = 135, Y = 25, W = 110, H = 14;
  std::vector<Uint32> headline_area() {
    std::vector<Uint32> pixels;
    for (int y = Y; y < Y + H; ++y)
      for (int x = X; x < X + W; ++x) {
        const Rgb c = pixel_at(screen, x, y);
        pixels.push_back(static_cast<Uint32>(c.r << 16 | c.g << 8 | c.b));
      }
    return pixels;
  }
  void clear_screen() { SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 255, 255)); }
};

TEST_P(ResultScreen, ShowsTheHeadlineAndBothHands) {
  const ResultCase& c = GetParam();
  clear_screen();
  draw_text(c.headline, X, Y, font_bold);
  const auto expected_headline = headline_area();

  deal({c.holdings[0], c.holdings[1], c.holdings[2], NONE, NONE, NONE});
  pot.total = 40;
  clear_screen();
  LogCapture log;
  showdown(font_oblique, font_bold);
  EXPECT_EQ(screen_lines(log), c.lines);
  EXPECT_TRUE(headline_area() == expected_headline) << "headline is not \"" << c.headline << '"';
  EXPECT_EQ(gains(), c.gains);
}

const std::vector<std::string> ALONE = {"Art of hand blitted.", "Cards blitted.", "Before Delay"};
std::vector<std::string> against(const std::string& hand) {
  return {"Art of hand blitted.", "Cards blitted.", "Enemy got " + hand,
          "Art of hand blitted.", "Cards blitted.", "Before Delay"};
}

// clang-format off
const ResultCase RESULT_CASES[] = {
  {"won against a second", {PAIR, ACE_QUEEN_A, NONE},        "You won",   against("High Card"), {40, 0, 0, 0, 0, 0}},
  {"won alone",            {LOW, NONE, NONE},                 "You won",   ALONE,                {40, 0, 0, 0, 0, 0}},
  {"draw",                 {ACE_QUEEN_A, LOW, ACE_QUEEN_B},   "Draw!",     against("High Card"), {20, 0, 20, 0, 0, 0}},
  {"lost",                 {ACE_QUEEN_A, PAIR, LOW},          "You lost!", against("One Pair"),  {0, 40, 0, 0, 0, 0}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Headlines, ResultScreen, ::testing::ValuesIn(RESULT_CASES),
                         [](const auto& info) { return case_name(info.param.what); });

TEST_F(ShowdownTest, TheResultWaitsFiveSecondsWithoutAJoystickAndForAButtonWithOne) {
  static std::vector<Uint32> pauses;
  pauses.clear();
  pause_function = [](Uint32 ms) { pauses.push_back(ms); };
  deal({ACE_QUEEN_A, LOW, NONE, NONE, NONE, NONE});
  LogCapture log;
  showdown(nullptr, nullptr);
  EXPECT_EQ(pauses, std::vector<Uint32>{5000});

  joystick_present = true;
  std::vector<WaitSite> waits;
  before_wait = [&](WaitSite site) {
    waits.push_back(site);
    if (waits.size() == 1) {
      SDL_Event other{};
      other.type = SDL_USEREVENT;
      SDL_PushEvent(&other);  // not a button: the wait goes on
    } else {
      push_button(0);  // any button
    }
  };
  deal({ACE_QUEEN_A, LOW, NONE, NONE, NONE, NONE});
  showdown(nullptr, nullptr);
  EXPECT_EQ(waits, (std::vector<WaitSite>{WaitSite::Result, WaitSite::Result}));
  EXPECT_EQ(pauses.size(), 1u);
}

TEST_F(ShowdownTest, AFoldedHumanSeesNothingAndNothingWaits) {
  static int pauses;
  pauses = 0;
  pause_function = [](Uint32) { ++pauses; };
  deal({NONE, ACE_QUEEN_A, LOW, NONE, NONE, NONE});
  LogCapture log;
  showdown(font_oblique, font_bold);
  EXPECT_TRUE(screen_lines(log).empty());
  EXPECT_EQ(pauses, 0);
}

// ---- game over and the final win ---------------------------------------------------------

struct GameOverCase {
  const char* what;
  bool elimination;
  int human_money;
  Holding human;
  bool game_over;
};

class GameOver : public ShowdownTest, public ::testing::WithParamInterface<GameOverCase> {};

TEST_P(GameOver, EndsTheGameForAHumanWithNothingOnceThePotIsPaid) {
  const GameOverCase& c = GetParam();
  elimination_mode = c.elimination;
  deal({c.human, ACE_QUEEN_A, LOW, NONE, NONE, NONE});
  seats[0].money = c.human_money;
  pot.total = 30;
  LogCapture log;
  showdown(nullptr, nullptr);
  EXPECT_EQ(back_to_menu, c.game_over);
  EXPECT_EQ(log.contains("Before Delay"), c.human != NONE) << "the result is shown all the same";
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

class FinalWin : public ShowdownTest {
 protected:
  void SetUp() override {
    ShowdownTest::SetUp();
    pauses.clear();
    pause_function = [](Uint32 ms) { pauses.push_back(ms); };
    deal({PAIR, LOW, NONE, NONE, NONE, NONE});
    for (int s = 1; s < seat_count; ++s) seats[s].money = s == 1 ? 0 : -5;
    seats[0].money = 600;
    pot.total = 40;
  }
  static std::vector<Uint32> pauses;
};
std::vector<Uint32> FinalWin::pauses;

TEST_F(FinalWin, OnlyStartLeavesThePicture) {
  joystick_present = true;
  int final_waits = 0;
  before_wait = [&](WaitSite site) {
    if (site == WaitSite::Result) {
      push_button(12);
    } else if (site == WaitSite::FinalWin) {
      ++final_waits;
      push_button(final_waits == 1 ? 13 : 8);
    }
  };
  LogCapture log;
  showdown(nullptr, nullptr);
  EXPECT_EQ(final_waits, 2) << "B did not leave the picture, START did";
  EXPECT_TRUE(back_to_menu);
}

TEST_F(FinalWin, WithoutAJoystickItStaysAWhileAndEndsTheGame) {
  game_speed = 30;
  LogCapture log;
  showdown(nullptr, nullptr);
  EXPECT_EQ(pauses, (std::vector<Uint32>{5000, 3000}));
  EXPECT_TRUE(back_to_menu);
}

TEST_F(FinalWin, NeedsTheEliminationGame) {
  elimination_mode = false;
  LogCapture log;
  showdown(nullptr, nullptr);
  EXPECT_EQ(pauses, (std::vector<Uint32>{5000}));
  EXPECT_FALSE(back_to_menu);
}

TEST_F(FinalWin, NeedsEveryOpponentBroke) {
  seats[5].money = 1;
  LogCapture log;
  showdown(nullptr, nullptr);
  EXPECT_EQ(pauses, (std::vector<Uint32>{5000}));
  EXPECT_FALSE(back_to_menu);
}

TEST(CategoryName, IsEmptyOutsideTheNineCategories) {
  EXPECT_EQ(category_name(0), "High Card");
  EXPECT_EQ(category_name(8), "Straight Flush");
  EXPECT_EQ(category_name(9), "");
  EXPECT_EQ(category_name(-1), "");
}

}  // namespace
