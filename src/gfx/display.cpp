// SPDX-License-Identifier: GPL-3.0-or-later
// The display: fonts and table pictures.
#include "gfx/display.h"

#include "gfx/pictures.h"
#include "gfx/pieces.h"
#include "gfx/text.h"

// Rendered texts are cached by font address, so each font is closed through close_font rather than
// directly.
void close_fonts(Display& display) {
  close_font(display.font_oblique);
  close_font(display.font_bold);
}

const char* const FONT_OBLIQUE_PATH = "data/FreeSansOblique.ttf";
const char* const FONT_BOLD_PATH = "data/FreeSansBold.ttf";
const char* const SPLASH_PATH = "data/splash_by_Quarny.jpg";
const char* const ACTION_ICONS_PATH = "data/action_icons.png";
const char* const RESULTS_PATH = "data/results_velvet_table.png";
const char* const DEALER_PATH = "data/dealer.png";
const char* const WON_PATH = "data/won.gif";

namespace {

// `picture` must be null or hold a reference owned here, which is given up before the new file is
// loaded.
void replace_picture(SDL_Surface*& picture, const std::string& file) {
  if (picture) SDL_FreeSurface(picture);
  picture = load_picture(file);
}

}  // namespace

// May be called again when the view changes: all five pictures are loaded anew, even those whose
// path is fixed.
void load_table_pictures(Display& display, const ViewSettings& view) {
  replace_picture(display.cards_image, view.card_set_path);
  replace_picture(display.background_image, view.background_path);
  replace_picture(display.action_icons_image, ACTION_ICONS_PATH);
  replace_picture(display.results_image, RESULTS_PATH);
  replace_picture(display.dealer_image, DEALER_PATH);
}

void free_table_pictures(Display& display) {
  // Goes by the fields' addresses, so that the fields themselves become null and a later load or
  // second call frees nothing twice.
  for (SDL_Surface** picture :
       {&display.cards_image, &display.background_image, &display.action_icons_image,
        &display.results_image, &display.dealer_image}) {
    if (*picture) SDL_FreeSurface(*picture);
    *picture = nullptr;
  }
  // Last, since pieces cut from a sheet hold a reference that keeps it allocated after its owner's
  // is dropped.
  release_freed_sheets();
}
