// The offer, at start-up, to go on with the last game.
#include "input/offer.h"

#include <SDL/SDL.h>

#include <array>

#include "gfx/display.h"
#include "gfx/draw.h"
#include "gfx/layout.h"
#include "input/taps.h"
#include "input/wait.h"
#include "log/log.h"
#include "platform/buttons.h"
#include "platform/volume.h"

namespace {

const char* const SELECTOR_PATH = "data/selector.png";
constexpr std::array<const char*, 2> ROW_TEXTS = {"Go on", "New game"};
constexpr int GO_ON_ROW = 0;

struct OfferPictures {
  SDL_Surface* splash = load_picture(SPLASH_PATH);
  SDL_Surface* panel = load_picture(RESULTS_PATH);
  SDL_Surface* selector = load_picture(SELECTOR_PATH);
  ~OfferPictures() {
    for (SDL_Surface* picture : {splash, panel, selector})
      if (picture) SDL_FreeSurface(picture);
  }
};

void draw_offer(const OfferPictures& pictures, const std::string& about, int row) {
  blit_at(0, 0, pictures.splash, screen);
  blit_at(offer_panel_pos.x, offer_panel_pos.y, pictures.panel, screen);
  draw_text("Your last game did not end", offer_headline_pos.x, offer_headline_pos.y, font_bold);
  draw_text(about, offer_about_pos.x, offer_about_pos.y, font_oblique);
  blit_at(offer_selector_pos[row].x, offer_selector_pos[row].y, pictures.selector, screen);
  for (size_t r = 0; r < ROW_TEXTS.size(); ++r)
    draw_text(ROW_TEXTS[r], offer_text_pos[r].x, offer_text_pos[r].y, font_bold);
  flip_screen();
}

}  // namespace

bool offer_to_go_on(const std::string& about) {
  const OfferPictures pictures;
  int row = GO_ON_ROW;
  bool chosen = false;
  draw_offer(pictures, about, row);
  while (!chosen) {
    wait_pass(WaitSite::Offer, [&](const SDL_Event& event) {
      if (chosen) return;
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
      if (!chosen) draw_offer(pictures, about, row);
    });
  }
  log_line(row == GO_ON_ROW ? "Going on with the last game" : "A new game instead of the last");
  return row == GO_ON_ROW;
}
