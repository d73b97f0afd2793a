// SPDX-License-Identifier: GPL-3.0-or-later
// The offer, at start-up, to go on with a game that did not end.
#include "screens/offer.h"

#include <SDL/SDL.h>

#include "gfx/display.h"
#include "gfx/layout.h"
#include "gfx/pictures.h"
#include "gfx/text.h"
#include "input/taps.h"
#include "input/wait.h"
#include "log/log.h"
#include "platform/abilities.h"
#include "platform/buttons.h"
#include "platform/page.h"
#include "platform/volume.h"

namespace {

constexpr Uint8 BOX_GROUND[3] = {246, 238, 214};
constexpr Uint8 BOX_RIM[3] = {60, 30, 20};
constexpr Uint8 ROW_LIT[3] = {255, 200, 40};
// Width of the box's border. The lit row is drawn narrower by this much on both sides, so it does
// not paint over the border.
constexpr int RIM = 2;

void fill(const Area& area, const Uint8 (&colour)[3]) {
  SDL_Rect rect = {static_cast<Sint16>(area.x), static_cast<Sint16>(area.y),
                   static_cast<Uint16>(area.w), static_cast<Uint16>(area.h)};
  SDL_FillRect(screen, &rect, SDL_MapRGB(screen->format, colour[0], colour[1], colour[2]));
}

// A text written with its middle at column `middle`.
void draw_centred(const std::string& text, int middle, int y, TTF_Font* font) {
  draw_text(text, middle - text_width(text, font) / 2, y, font);
}

std::string keys_line() {
  return desktop_keys() ? "Up, Down: choose.  Enter or b: take it."
                        : "Up, Down: choose.  B: take it.";
}

// The rows: each game, then "New game".
struct OfferRows {
  // A reference, not a copy: the list must outlive the rows. offer_games builds them from its own
  // argument, which lasts for the whole call.
  const std::vector<std::string>& games;
  // One more than the games, so there is a row to choose even when the list is empty.
  int count() const { return static_cast<int>(games.size()) + 1; }
  std::string text(int row) const {
    return row < static_cast<int>(games.size()) ? games[row] : std::string("New game");
  }
};

// The first row shown, so that the chosen one is among the rows shown.
int first_shown(int chosen, int first) {
  // Scrolls no further than needed. If four rows were shown from row 1, choosing row 5 would give
  // 5 - 4 + 1 = 2, so rows 2 to 5 show with the chosen one last. Choosing a row above the first
  // puts it on top.
  if (chosen < first) return chosen;
  if (chosen >= first + offer_rows_shown) return chosen - offer_rows_shown + 1;
  return first;
}

void draw_offer(const Display& display, SDL_Surface* splash, const OfferRows& rows, int chosen,
                int first) {
  // The whole picture is drawn again on each call, so the splash goes first and covers the
  // previous box and lit row.
  blit_at(0, 0, splash, screen);
  fill(offer_box, BOX_RIM);
  fill({offer_box.x + RIM, offer_box.y + RIM, offer_box.w - 2 * RIM, offer_box.h - 2 * RIM},
       BOX_GROUND);
  const int games = static_cast<int>(rows.games.size());
  draw_centred(games == 1 ? "Unfinished game" : std::to_string(games) + " unfinished games",
               offer_middle_x, offer_headline_y, display.font_bold);
  // Leaves the same margin on the right as the text has on the left. Longer descriptions are
  // fitted to this width.
  const int width = offer_box.w - 2 * (offer_text_x - offer_box.x);
  for (int shown = 0; shown < offer_rows_shown && first + shown < rows.count(); ++shown) {
    const int row = first + shown;
    const Area band = offer_row_area(shown);
    if (row == chosen) fill({band.x + RIM, band.y, band.w - 2 * RIM, band.h}, ROW_LIT);
    TTF_Font* font = row == games ? display.font_bold : display.font_oblique;
    draw_text(fitted_text(rows.text(row), font, width), offer_text_x, band.y + 3, font);
  }
  draw_centred(keys_line(), offer_middle_x, offer_keys_y, display.font_oblique);
  flip_screen();
  if (page_listens()) {
    std::vector<PageButton> buttons;
    // The page's buttons follow the rows now in view and carry the place on the screen, not the
    // index in the list. They are offered anew with each drawing because scrolling changes what a
    // place means.
    for (int shown = 0; shown < offer_rows_shown && first + shown < rows.count(); ++shown)
      buttons.push_back({first + shown == games ? "new" : "go",
                         first + shown == games ? "New game" : "Go on: " + rows.text(first + shown),
                         BUTTON_B, shown});
    offer_buttons("offer", buttons);
  }
}

}  // namespace

// Keeps two numbers through the loop: the chosen row and the first row in view. Each button press
// changes the choice, then first_shown moves the view after it, then the picture is drawn again,
// until B ends the loop.
int offer_games(const Display& display, const std::vector<std::string>& games) {
  SDL_Surface* splash = load_picture(SPLASH_PATH);
  const OfferRows rows{games};
  int chosen = 0, first = 0;
  bool taken = false;
  draw_offer(display, splash, rows, chosen, first);
  if (page_listens())
    tell(rows.games.size() == 1
             ? "Unfinished game: " + rows.text(0) + ". Go on, or a new game?"
             : std::to_string(games.size()) +
                   " unfinished games. Choose one to go on with, or a new game.");
  question_shown();
  log_line("Offers ", games.size(), games.size() == 1 ? " unfinished game" : " unfinished games");
  while (!taken) {
    wait_pass(WaitSite::Offer, [&](const SDL_Event& event) {
      // Once B has taken a row, further events in the same pass are ignored, so a late Down cannot
      // change the choice.
      if (taken) return;
      // The event's code is a place on the screen, so the first row in view is added: place 1 with
      // first at 2 means row 3. A place below the last row is ignored. This only moves the choice:
      // taking it still needs BUTTON_B.
      if (event.type == ROW_CHOSEN_EVENT && first + event.user.code < rows.count())
        chosen = first + event.user.code;
      if (event.type != SDL_JOYBUTTONDOWN) return;
      switch (event.jbutton.button) {
        case BUTTON_UP:
          // The choice stops at both ends of the list and does not wrap round.
          if (chosen > 0) --chosen;
          break;
        case BUTTON_DOWN:
          if (chosen + 1 < rows.count()) ++chosen;
          break;
        case BUTTON_B:
          taken = true;
          break;
        case BUTTON_VOLUME_UP:
        case BUTTON_VOLUME_DOWN:
          volume_button(event.jbutton.button);
          break;
        default:
          break;
      }
      first = first_shown(chosen, first);
      if (!taken) draw_offer(display, splash, rows, chosen, first);
    });
  }
  // Freed only after the loop, because every redraw uses the splash again.
  if (splash) SDL_FreeSurface(splash);
  // The row after the last game is "New game". With two games, rows 0 and 1 return themselves and
  // row 2 returns -1.
  const bool goes_on = chosen < static_cast<int>(games.size());
  log_line(goes_on ? "Going on with the last game" : "A new game instead of the last");
  return goes_on ? chosen : -1;
}

// With a single game the answer is 0 for going on or -1 for a new one, so comparing with 0 is
// enough.
bool offer_to_go_on(const Display& display, const std::string& about) {
  return offer_games(display, {about}) == 0;
}
