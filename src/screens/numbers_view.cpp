// SPDX-License-Identifier: GPL-3.0-or-later
// The player's numbers, drawn by the game.
#include "screens/numbers_view.h"

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

#include <algorithm>
#include <string>

#include "ai/ai.h"
#include "gfx/display.h"
#include "gfx/pictures.h"
#include "gfx/text.h"
#include "input/wait.h"
#include "log/log.h"
#include "platform/abilities.h"
#include "platform/buttons.h"
#include "platform/page.h"
#include "records/numbers.h"

namespace {

// The small font of the numbers, and where things stand (pixels of the 320x240 screen).
constexpr int SMALL_POINTS = 9;
constexpr int LINE = 11;  // the small font's line height
constexpr int LEFT = 6;
constexpr int GAME_COLUMN = 170;
constexpr int ALL_COLUMN = 250;
constexpr int ROWS_TOP = 20;
// The plot covers rows 118 to 169, and its frame takes one pixel more on each side. The heading
// stands at PLOT.y - LINE - 2, which is 105, while the table's seven rows of 11 pixels run from 20
// to 97. An eighth row would reach down to 108 and run into that heading.
constexpr SDL_Rect PLOT = {LEFT, 118, 308, 52};
constexpr int PROFILES_TOP = 174;
constexpr int PROFILE_COLUMN_WIDTH = 157;
constexpr int PROFILE_NUMBERS = 80;  // where a profile's numbers stand after its style's name
constexpr int LEAVE_LEFT = 92;
// Rows in each of the two profile columns. The fifth starts at 174 + 11 * 5 = 229 and ends at 240,
// the bottom of the screen, so a sixth would not fit.
constexpr int PROFILE_ROWS = 5;

// Paper, the plot's frame, its line of the start money and its curve (8-bit red, green, blue).
constexpr Uint8 PAPER[] = {236, 228, 206};
constexpr Uint8 FRAME[] = {120, 110, 90};
constexpr Uint8 START_LINE[] = {190, 180, 160};
constexpr Uint8 CURVE[] = {150, 20, 30};

// One row of the table: its label and the text of a player's numbers.
struct Row {
  const char* label;
  // A plain function pointer: the lambdas in ROWS convert to it only because they capture nothing.
  std::string (*text)(const PlayerNumbers&);
};
// The rows stand on the screen in this order. In the last one only a gain needs a sign added: a
// loss brings its own minus, and zero stays a bare 0.
const Row ROWS[] = {
    {"Hands played", [](const PlayerNumbers& n) { return std::to_string(n.hands); }},
    {"Won at the showdown",
     [](const PlayerNumbers& n) { return std::to_string(n.won_at_showdown); }},
    {"Won without showdown",
     [](const PlayerNumbers& n) { return std::to_string(n.won_without_showdown); }},
    {"Money in by choice (VPIP)", [](const PlayerNumbers& n) { return percent(n.vpip, n.hands); }},
    {"Raised before the flop (PFR)",
     [](const PlayerNumbers& n) { return percent(n.pfr, n.hands); }},
    {"Biggest pot won", [](const PlayerNumbers& n) { return std::to_string(n.biggest_pot); }},
    {"Won or lost",
     [](const PlayerNumbers& n) { return (n.net > 0 ? "+" : "") + std::to_string(n.net); }},
};

Uint32 colour(const Uint8 rgb[3]) {
  return SDL_MapRGB(screen->format, rgb[0], rgb[1], rgb[2]);
}

// SDL takes 16-bit positions and sizes, hence the casts: callers must pass values that fit. The
// box is a local copy, since SDL_FillRect may clip the rectangle it is given.
void fill(int x, int y, int w, int h, const Uint8 rgb[3]) {
  SDL_Rect box = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w),
                  static_cast<Uint16>(h)};
  SDL_FillRect(screen, &box, colour(rgb));
}

// The money over the hands, from its lowest to its highest value, with a line at the money the
// game started with.
void draw_plot(const std::vector<long long>& money) {
  // The frame is a filled box one pixel larger all round. The paper laid over it leaves only the
  // rim.
  fill(PLOT.x - 1, PLOT.y - 1, PLOT.w + 2, PLOT.h + 2, FRAME);
  fill(PLOT.x, PLOT.y, PLOT.w, PLOT.h, PAPER);
  // A curve needs two values. With fewer the frame stays empty, and money[0] is not read from an
  // empty list.
  if (money.size() < 2) return;
  const auto [low_at, high_at] = std::minmax_element(money.begin(), money.end());
  // Keeping high at least one above low avoids a division by zero when the money never changed.
  // Such a game draws a flat line at the bottom.
  const long long low = *low_at, high = std::max(*high_at, low + 1);
  const auto y_of = [&](long long value) {
    // Rows count downwards, so the lowest value gets the bottom row, 169, and the highest the top
    // one, 118. With low 500 and high 1500, a value of 1000 gives 500 * 51 / 1000 = 25, so row
    // 144. Multiplying before dividing keeps the fraction from being lost.
    return PLOT.y + PLOT.h - 1 - static_cast<int>((value - low) * (PLOT.h - 1) / (high - low));
  };
  fill(PLOT.x, y_of(money[0]), PLOT.w, 1, START_LINE);
  const int last = static_cast<int>(money.size()) - 1;
  int previous = y_of(money[0]);
  for (int x = 0; x < PLOT.w; ++x) {
    // Spreads the hands over the columns: column 0 takes the first value and column 307 the last.
    // With 11 values, column 154 takes index 154 * 10 / 307 = 5. Short games repeat values over
    // several columns, and games with more values than columns skip some.
    const int y = y_of(money[static_cast<size_t>(x) * last / (PLOT.w - 1)]);
    const int top = std::min(previous, y), bottom = std::max(previous, y);
    // Each column is filled from the previous height to its own, so a steep change still gives an
    // unbroken curve.
    fill(PLOT.x + x, top, 1, bottom - top + 1, CURVE);
    previous = y;
  }
}

}  // namespace

void draw_numbers(const Display& display, const GameNumbers& game, const GameNumbers& all) {
  // Opened for this one drawing and closed at its end, so every text in the small font must be
  // drawn before close_font.
  TTF_Font* small = open_font(FONT_OBLIQUE_PATH, SMALL_POINTS);
  fill(0, 0, screen->w, screen->h, PAPER);
  draw_text("Your numbers", LEFT, 2, display.font_bold);
  draw_text("any button: back", LEAVE_LEFT, 4, small);
  draw_text("game " + std::to_string(game.game), GAME_COLUMN, 4, small);
  draw_text("all games", ALL_COLUMN, 4, small);
  int y = ROWS_TOP;
  for (const Row& row : ROWS) {
    draw_text(row.label, LEFT, y, small);
    draw_text(row.text(game.you), GAME_COLUMN, y, small);
    draw_text(row.text(all.you), ALL_COLUMN, y, small);
    y += LINE;
  }
  draw_text("Your money over this game's hands", LEFT, PLOT.y - LINE - 2, small);
  draw_plot(game.money);

  draw_text("Opponents by style (all games): hands, VPIP, PFR, won", LEFT, PROFILES_TOP, small);
  int shown = 0;
  // Counts the profiles drawn apart from those looked at: one without hands leaves no gap, and
  // drawing stops once both columns are full, at ten.
  for (int p = 0; p < PROFILE_COUNT && shown < 2 * PROFILE_ROWS; ++p) {
    const PlayerNumbers& n = all.profiles[p];
    if (n.hands == 0) continue;
    const std::string text = std::to_string(n.hands) + ", " + percent(n.vpip, n.hands) + ", " +
                             percent(n.pfr, n.hands) + ", " +
                             std::to_string(n.won_at_showdown + n.won_without_showdown);
    // Fills the left column first, then the right. The eighth profile drawn (shown is 7) goes to
    // column 1, row 2: x = 6 + 157 = 163 and y = 174 + 11 * 3 = 207.
    const int x = LEFT + (shown / PROFILE_ROWS) * PROFILE_COLUMN_WIDTH;
    const int y = PROFILES_TOP + LINE * (1 + shown % PROFILE_ROWS);
    draw_text(style_name(AI_PROFILE_ROWS[p]), x, y, small);
    draw_text(text, x + PROFILE_NUMBERS, y, small);
    ++shown;
  }
  close_font(small);
}

// Uses the table's line height and number column and the same plot, so both screens line up. It
// changes only the screen surface: show_game_over flips it.
void draw_game_over(const Display& display, const GameNumbers& game) {
  TTF_Font* small = open_font(FONT_OBLIQUE_PATH, SMALL_POINTS);
  fill(0, 0, screen->w, screen->h, PAPER);
  draw_text("Game over", LEFT, 2, display.font_bold);
  draw_text("You are out of money: the elimination game is over.", LEFT, ROWS_TOP, small);
  draw_text("Hands played", LEFT, ROWS_TOP + 2 * LINE, small);
  draw_text(std::to_string(game.you.hands), GAME_COLUMN, ROWS_TOP + 2 * LINE, small);
  draw_text("Biggest pot you won", LEFT, ROWS_TOP + 3 * LINE, small);
  draw_text("$" + std::to_string(game.you.biggest_pot), GAME_COLUMN, ROWS_TOP + 3 * LINE, small);
  draw_text("Won or lost", LEFT, ROWS_TOP + 4 * LINE, small);
  draw_text((game.you.net > 0 ? "+" : "") + std::to_string(game.you.net), GAME_COLUMN,
            ROWS_TOP + 4 * LINE, small);
  draw_text("Your money over this game's hands", LEFT, PLOT.y - LINE - 2, small);
  draw_plot(game.money);
  draw_text(desktop_keys() ? "Any key: to the menu" : "Any button: to the menu", LEFT,
            PROFILES_TOP + LINE, small);
  close_font(small);
}

void show_game_over(const Display& display, const GameNumbers& game) {
  draw_game_over(display, game);
  flip_screen();
  log_line("The game is over: the human is out of money");
  // The page gets its button and its message before the wait starts, as nothing after the wait
  // would reach the player in time.
  if (page_listens()) {
    offer_buttons("result", {{"go", "To the menu", BUTTON_B, -1}});
    tell("Game over: you are out of money after " + std::to_string(game.you.hands) + " hands.");
  }
  wait_for_any_button(WaitSite::Result);
}

void show_numbers(const Display& display, const GameNumbers& game, const GameNumbers& all) {
  draw_numbers(display, game, all);
  flip_screen();
  wait_for_any_button(WaitSite::Result);
}
