// The display: screen, buttons, fonts and table pictures.
#include "gfx/display.h"

#include "gfx/draw.h"

// Keeps the display record and the view settings, and loads and frees the record's table pictures.
// Names such as cards_image are references into `display`, so assigning through them changes the
// record itself.
Display display;
ViewSettings view_settings;

void reset_display() {
  display = Display{};
}

void reset_view_settings() {
  view_settings = ViewSettings{};
}

void close_fonts() {
  close_font(font_oblique);
  close_font(font_bold);
}

const char* const FONT_OBLIQUE_PATH = "data/FreeSansOblique.ttf";
const char* const FONT_BOLD_PATH = "data/FreeSansBold.ttf";
const char* const SPLASH_PATH = "data/splash_by_Quarny.jpg";
const char* const ACTION_ICONS_PATH = "data/action_icons.png";
const char* const RESULTS_PATH = "data/results_velvet_table.png";
const char* const DEALER_PATH = "data/dealer.png";
const char* const WON_PATH = "data/won.gif";

namespace {

void replace_picture(SDL_Surface*& picture, const std::string& file) {
  // Pieces cut from the old picture still hold a reference, so its address cannot be reused for
  // the new one while they exist.
  if (picture) SDL_FreeSurface(picture);
  picture = load_picture(file);
}

}  // namespace

void load_table_pictures() {
  replace_picture(cards_image, view_settings.card_set_path);
  replace_picture(background_image, view_settings.background_path);
  replace_picture(action_icons_image, ACTION_ICONS_PATH);
  replace_picture(results_image, RESULTS_PATH);
  replace_picture(dealer_image, DEALER_PATH);
}

void free_table_pictures() {
  for (SDL_Surface** picture :
       {&cards_image, &background_image, &action_icons_image, &results_image, &dealer_image}) {
    if (*picture) SDL_FreeSurface(*picture);
    *picture = nullptr;
  }
  // Must follow the frees above: a sheet with pieces drops from two references to one there, and
  // only then do its pieces and pixels go.
  release_freed_sheets();
}
