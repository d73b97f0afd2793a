// SPDX-License-Identifier: GPL-3.0-or-later
// The result panel and the final-win picture on the screen, through the SDL table view.
#include "screens/table_view.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "gfx/display.h"
#include "gfx/pictures.h"
#include "gfx/text.h"
#include "input/wait.h"
#include "platform/buttons.h"
#include "platform/seams.h"
#include "screens/replay_view.h"
#include "showdown_fixture.h"
#include "support.h"
#include "table/seats.h"
#include "table/showdown.h"
#include "table/table.h"

namespace {

// Plays showdowns with the SDL table view attached and checks what they leave behind: pixels on
// the screen, log lines, money, pauses and waits. The fixture resets the process, seats the
// players and hands the table a pointer to its view; a test then deals, sets the pot where it
// matters and calls showdown. Seams stand in for time and the player: pause_function records or
// skips a pause, and before_wait queues the event that a wait is about to read. They must be set
// before the call, because showdown runs through its waits before it returns.
class ShowdownTest : public ShowdownFixture {
 protected:
  void SetUp() override {
    reset_everything();  // the joystick and the wait seam a test before may have left set
    ShowdownFixture::SetUp();
    table.view = &table_view;
  }

  Display display = test_display();  // no pictures: the panel and the cards draw nothing
  ViewSettings view;
  // Members are initialised in the order they are declared, so display and view must stand above
  // look, and look above table_view.
  const TableLook look{display, view};
  const TableView table_view = sdl_table_view(look);

  // The log lines the result screen writes, in order.
  static std::vector<std::string> screen_lines(const LogCapture& log) {
    // Other log lines are dropped, so a case lists just the drawing steps, the opponent's hand and
    // the final delay.
    std::vector<std::string> result;
    for (const std::string& line : log.lines())
      if (line == "Art of hand blitted." || line == "Cards blitted." ||
          line.rfind("Enemy got ", 0) == 0 || line == "Before Delay")
        result.push_back(line);
    return result;
  }
};

// ---- the result screen -------------------------------------------------------------------

struct ResultCase {
  const char* what;
  // Needs at least three entries, because the test reads indexes 0 to 2; it seats NONE at seats 3
  // to 5.
  std::vector<Holding> holdings;  // seat 0 is the human
  const char* headline;
  std::vector<std::string> lines;
  // One entry for each of the six seats: its money after the showdown less the 100 it started
  // with.
  std::vector<int> gains;
};

class ResultScreen : public ShowdownTest, public ::testing::WithParamInterface<ResultCase> {
 protected:
  // X and Y are both where the test draws its own headline and the corner of the area compared, so
  // the two pictures line up pixel for pixel.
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
  // The reference headline and the showdown both start from this white, so the pixels around the
  // letters match too.
  void clear_screen() { SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 255, 255)); }
};

// Draws the expected headline alone and keeps its pixels, then wipes the screen, plays the
// showdown and compares the same area.
TEST_P(ResultScreen, ShowsTheHeadlineAndBothHands) {
  const ResultCase& c = GetParam();
  clear_screen();
  draw_text(c.headline, X, Y, display.font_bold);
  const auto expected_headline = headline_area();

  deal({c.holdings[0], c.holdings[1], c.holdings[2], NONE, NONE, NONE});
  table.state.pot.total = 40;
  clear_screen();
  LogCapture log;
  showdown(table);
  EXPECT_EQ(screen_lines(log), c.lines);
  EXPECT_TRUE(headline_area() == expected_headline) << "headline is not \"" << c.headline << '"';
  EXPECT_EQ(gains(), c.gains);
}

const std::vector<std::string> ALONE = {"Art of hand blitted.", "Cards blitted.", "Before Delay"};
// One opponent is shown even when two are in the hand: "draw" and "lost" each seat three holdings
// but expect a single "Enemy got" line.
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
  // Static because the pause lambda captures nothing; the clear below drops what an earlier run in
  // the same process left.
  static std::vector<Uint32> pauses;
  pauses.clear();
  seams->pause_function = [](Uint32 ms) { pauses.push_back(ms); };
  deal({ACE_QUEEN_A, LOW, NONE, NONE, NONE, NONE});
  LogCapture log;
  showdown(table);
  EXPECT_EQ(pauses, std::vector<Uint32>{5000});

  test_device().joystick_present = true;
  std::vector<WaitSite> waits;
  seams->before_wait = [&](WaitSite site) {
    waits.push_back(site);
    // The first wait gets an event that is no button, so a second wait must follow; the button
    // pushed there ends it.
    if (waits.size() == 1) {
      SDL_Event other{};
      other.type = SDL_USEREVENT;
      SDL_PushEvent(&other);  // not a button: the wait goes on
    } else {
      push_button(0);  // any button
    }
  };
  // Dealt afresh because the first showdown used the seats; deal sets cardcount back to 0 before
  // adding cards.
  deal({ACE_QUEEN_A, LOW, NONE, NONE, NONE, NONE});
  showdown(table);
  EXPECT_EQ(waits, (std::vector<WaitSite>{WaitSite::Result, WaitSite::Result}));
  // Still the one pause from the first showdown: with a joystick no timed pause is added.
  EXPECT_EQ(pauses.size(), 1u);
}

// The table's look while a journal is played back, with the record of its keys.
struct ReplayLook {
  // Settings and control stand above look because look's initialiser uses both.
  ViewSettings settings = [] {
    ViewSettings replaying;
    replaying.replay = true;
    return replaying;
  }();
  ReplayControl control;
  TableLook look;
  explicit ReplayLook(const Display& display) : look{display, settings, nullptr, &control} {}
};

// In a replay the result panel shows both hands whole: the replay's band stands under the panel,
// not over the cards, and still says it is a replay.
TEST_F(ShowdownTest, AReplaysBandLeavesTheResultPanelsCardsUncovered) {
  seams->pause_function = [](Uint32) {};
  const ReplayLook replay(display);
  const TableView replay_view = sdl_table_view(replay.look);
  // Replaces the plain view that SetUp attached.
  table.view = &replay_view;
  deal({PAIR, ACE_QUEEN_A, NONE, NONE, NONE, NONE});
  table.state.pot.total = 40;
  SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 255, 255));
  LogCapture log;
  showdown(table);
  Uint8 r, g, b;
  // The band's colour goes through the screen's format and back, as pixel_at's results do; in a
  // 16-bit format the low bits are lost and the plain numbers might not match.
  SDL_GetRGB(SDL_MapRGB(screen->format, 246, 238, 214), screen->format, &r, &g, &b);
  // Counts the rows from `from` up to but not including `to` that have the band's colour at both x
  // 21 and x 238, so a matching pixel at one end is not enough.
  const auto band_rows = [&](int from, int to) {
    int rows = 0;
    for (int y = from; y < to; ++y) {
      const Rgb left = pixel_at(screen, 21, y), right = pixel_at(screen, 238, y);
      if (left.r == r && left.g == g && left.b == b && right.r == r && right.g == g && right.b == b)
        ++rows;
    }
    return rows;
  };
  // The panel's picture stands at (75, 20), 102 high; its cards from y 70.
  EXPECT_EQ(band_rows(20, 123), 0) << "the band covers the result panel";
  EXPECT_GT(band_rows(123, 138), 0) << "no band under the panel, above the board";
}

// A replay paused with B says so on its band while it stands still, and shows its keys again
// once B lets it go on.
TEST_F(ShowdownTest, APausedReplaysBandSaysItIsPaused) {
  seams->pause_function = [](Uint32) {};
  ReplayLook replay(display);
  const TableLook& look = replay.look;
  // Reads rows 123 to 135 and columns 20 to 239, 13 * 220 = 2860 pixels.
  const auto band = [] {
    std::vector<Uint32> pixels;
    for (int y = 123; y < 136; ++y)
      for (int x = 20; x < 240; ++x) {
        const Rgb c = pixel_at(screen, x, y);
        pixels.push_back(static_cast<Uint32>(c.r) << 16 | c.g << 8 | c.b);
      }
    return pixels;
  };
  // Draws the band directly with the words for one state, to give a picture the replay's own
  // drawing can be compared with.
  const auto drawn_band = [&](bool paused) {
    draw_replay_mark(look, replay_band_words(paused));
    return band();
  };
  const std::vector<Uint32> paused_band = drawn_band(true), going_band = drawn_band(false);
  // If the two bands looked alike, the comparisons below could not tell paused from going.
  ASSERT_NE(paused_band, going_band);
  // Wipes the reference bands, so a match further down must come from what replay_rest draws.
  SDL_FillRect(screen, nullptr, 0);
  std::vector<std::vector<Uint32>> bands_at_waits;
  seams->before_wait = [&](WaitSite) {
    // Copied before the button is pushed, while the replay still stands paused.
    bands_at_waits.push_back(band());
    push_button(BUTTON_B);  // go on
  };
  // Queued before replay_rest runs, so the rest finds it and pauses; the press that lets it go on
  // comes from the seam.
  push_button(BUTTON_B);  // pause
  replay_rest(look, 100);
  seams->before_wait = nullptr;
  // An assertion that stops the test, since the next check reads element 0.
  ASSERT_EQ(bands_at_waits.size(), 1u) << "the paused replay did not wait once for its key";
  EXPECT_EQ(bands_at_waits[0], paused_band) << "the band does not say the replay is paused";
  EXPECT_EQ(band(), going_band) << "the band did not show the keys again after going on";
  EXPECT_FALSE(replay.control.paused);
}

// Sets up the last hand of a won game: the human's pair beats seat 1, which has no money left, and
// the other seats are below zero.
class FinalWin : public ShowdownTest {
 protected:
  void SetUp() override {
    ShowdownTest::SetUp();
    pauses.clear();
    // Must follow the base SetUp, whose reset puts an empty pause function in place.
    seams->pause_function = [](Uint32 ms) { pauses.push_back(ms); };
    deal({PAIR, LOW, NONE, NONE, NONE, NONE});
    // Seat 1 gets exactly 0 and seats 2 to 5 get -5, so both zero and negative money have to count
    // as broke.
    for (int s = 1; s < table.rules.seat_count; ++s) table.state.seats[s].money = s == 1 ? 0 : -5;
    table.state.seats[0].money = 600;
    table.state.pot.total = 40;
  }
  // Static so the lambda without captures can reach it; it outlives each test, hence the clear in
  // SetUp.
  static std::vector<Uint32> pauses;
};
std::vector<Uint32> FinalWin::pauses;

TEST_F(FinalWin, OnlyStartLeavesThePicture) {
  test_device().joystick_present = true;
  int final_waits = 0;
  seams->before_wait = [&](WaitSite site) {
    if (site == WaitSite::Result) {
      push_button(12);
    } else if (site == WaitSite::FinalWin) {
      ++final_waits;
      // The first press, 13, must leave the picture standing, so the wait comes round again; the
      // second, 8, ends it. That makes two waits.
      push_button(final_waits == 1 ? 13 : 8);
    }
  };
  LogCapture log;
  showdown(table);
  EXPECT_EQ(final_waits, 2) << "B did not leave the picture, START did";
  EXPECT_TRUE(table.state.back_to_menu);
}

TEST_F(FinalWin, WithoutAJoystickItStaysAWhileAndEndsTheGame) {
  view.game_speed = 30;
  LogCapture log;
  showdown(table);
  // In order: the result's pause, then the final picture's.
  EXPECT_EQ(pauses, (std::vector<Uint32>{5000, 3000}));
  EXPECT_TRUE(table.state.back_to_menu);
}

TEST_F(FinalWin, NeedsTheEliminationGame) {
  // Everything else still fits a final win, so the missing second pause comes from this rule
  // alone.
  table.rules.elimination_mode = false;
  LogCapture log;
  showdown(table);
  EXPECT_EQ(pauses, (std::vector<Uint32>{5000}));
  EXPECT_FALSE(table.state.back_to_menu);
}

TEST_F(FinalWin, NeedsEveryOpponentBroke) {
  // Seat 5 is not even in the hand, yet its single unit of money is enough to keep the game going.
  table.state.seats[5].money = 1;
  LogCapture log;
  showdown(table);
  EXPECT_EQ(pauses, (std::vector<Uint32>{5000}));
  EXPECT_FALSE(table.state.back_to_menu);
}

}  // namespace
