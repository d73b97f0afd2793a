// SPDX-License-Identifier: GPL-3.0-or-later
// The offer, at start-up, to go on with the last game.
#include "input/offer.h"

#include <SDL/SDL.h>

#include <array>

#include "gfx/display.h"
#include "gfx/layout.h"
#include "gfx/pictures.h"
#include "gfx/text.h"
#include "input/taps.h"
#include "input/wait.h"
#include "log/log.h"
#include "platform/buttons.h"
#include "platform/volume.h"

namespace {

// Asks a yes-or-no question as a small two-row screen and blocks until it is answered. The
// pictures are loaded for the length of the call, and the whole screen is drawn anew from the
// current row after each press that does not choose. Events change just the row and the chosen
// flag, and the answer is read from the row once the loop ends.
const char* const SELECTOR_PATH = "data/selector.png";
constexpr std::array<const char*, 2> ROW_TEXTS = {"Go on", "New game"};
// Indexes ROW_TEXTS as well as the selector and text positions, so the order of the rows must
// agree in all of them.
constexpr int GO_ON_ROW = 0;

// Owns the three surfaces and frees those that loaded when it goes out of scope. A copy would free
// them a second time, so it is handed on by reference.
struct OfferPictures {
  SDL_Surface* splash = load_picture(SPLASH_PATH);
  SDL_Surface* panel = load_picture(RESULTS_PATH);
  SDL_Surface* selector = load_picture(SELECTOR_PATH);
  ~OfferPictures() {
    for (SDL_Surface* picture : {splash, panel, selector})
      if (picture) SDL_FreeSurface(picture);
  }
};

// A text written with its middle at column `middle`.
void draw_centred(const std::string& text, int middle, int y, TTF_Font* font) {
  // Asking for the picture also renders and keeps the text, so draw_text finds it ready. A picture
  // 41 wide starts 20 columns left of the middle.
  const SDL_Surface* picture = text_picture(text, font);
  draw_text(text, middle - (picture ? picture->w / 2 : 0), y, font);
}

// Paints from back to front: splash, panel, headline, selector, then the row texts so that they
// lie over the selector. The flip comes last, when the frame is complete.
void draw_offer(const Display& display, const OfferPictures& pictures, const std::string& about,
                int row) {
  blit_at(0, 0, pictures.splash, screen);
  blit_at(offer_panel_pos.x, offer_panel_pos.y, pictures.panel, screen);
  if (pictures.panel) {
    // The column left of the divider, drawn over it: the texts are centred on the panel.
    SDL_Rect beside = {static_cast<Sint16>(results_divider.x - 1),
                       static_cast<Sint16>(results_divider.y), 1,
                       static_cast<Uint16>(results_divider.h)};
    // SDL takes just the position from the target rectangle; the size copied is that of `beside`,
    // one column wide.
    SDL_Rect over = {static_cast<Sint16>(offer_panel_pos.x + results_divider.x),
                     static_cast<Sint16>(offer_panel_pos.y + results_divider.y), 0, 0};
    SDL_BlitSurface(pictures.panel, &beside, screen, &over);
  }
  draw_centred("Unfinished game", offer_middle_x, offer_headline_y, display.font_bold);
  draw_centred(about, offer_middle_x, offer_about_y, display.font_oblique);
  blit_at(offer_selector_pos[row].x, offer_selector_pos[row].y, pictures.selector, screen);
  for (size_t r = 0; r < ROW_TEXTS.size(); ++r)
    draw_centred(ROW_TEXTS[r], offer_middle_x, offer_text_y[r], display.font_bold);
  flip_screen();
}

}  // namespace

bool offer_to_go_on(const Display& display, const std::string& about) {
  const OfferPictures pictures;
  int row = GO_ON_ROW;
  bool chosen = false;
  draw_offer(display, pictures, about, row);
  // Comes after the first drawing, so that a press made before the offer was visible cannot answer
  // it.
  drop_earlier_presses();
  while (!chosen) {
    wait_pass(WaitSite::Offer, [&](const SDL_Event& event) {
      // Once B has chosen, later events of the same pass must not move the row.
      if (chosen) return;
      // Sets the row without drawing or choosing: the next test returns for this event, and a B
      // press is still needed to take the row.
      if (event.type == ROW_CHOSEN_EVENT) row = event.user.code;
      if (event.type != SDL_JOYBUTTONDOWN) return;
      switch (event.jbutton.button) {
        case BUTTON_UP:
          row = 0;
          break;
        case BUTTON_DOWN:
          row = 1;
          break;
        case BUTTON_B:
          chosen = true;
          break;
        case BUTTON_VOLUME_UP:
          volume_up();
          break;
        case BUTTON_VOLUME_DOWN:
          volume_down();
          break;
        default:
          break;
      }
      if (!chosen) draw_offer(display, pictures, about, row);
    });
  }
  log_line(row == GO_ON_ROW ? "Going on with the last game" : "A new game instead of the last");
  return row == GO_ON_ROW;
}
