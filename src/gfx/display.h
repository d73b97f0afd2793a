// The display: fonts and table pictures, one record with its start values (the screen and the
// buttons: platform/platform.h).
#pragma once

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

#include <string>

#include "platform/platform.h"

// Chosen in the menu and used only by the screen: the pause around each action and the two
// pictures of the table; kept from game to game. reset_view_settings() restores the start values.
struct ViewSettings {
  int game_speed = 50;  // ms the table pauses around each action while the human plays
  std::string card_set_path = "data/cards_T8u2m5W.gif";
  std::string background_path = "data/back_velvet_table.png";
};
extern ViewSettings view_settings;
void reset_view_settings();

// The fonts are set by start-up and kept until shut-down; the table pictures are
// loaded anew on every pass of the main loop (load_table_pictures), which frees the previous
// pass's, and are null when a file could not be loaded. reset_display() restores the start
// values without closing or freeing anything (shut-down does that first).
struct Display {
  TTF_Font* font_oblique = nullptr;  // FONT_OBLIQUE_PATH at 11 points
  TTF_Font* font_bold = nullptr;     // FONT_BOLD_PATH at 11 points
  SDL_Surface* cards_image = nullptr;
  SDL_Surface* background_image = nullptr;
  SDL_Surface* action_icons_image = nullptr;
  SDL_Surface* results_image = nullptr;
  SDL_Surface* dealer_image = nullptr;
};
extern Display display;
void reset_display();

// The names the drawing code uses, each one field of the record.
inline TTF_Font*& font_oblique = display.font_oblique;
inline TTF_Font*& font_bold = display.font_bold;
inline SDL_Surface*& cards_image = display.cards_image;
inline SDL_Surface*& background_image = display.background_image;
inline SDL_Surface*& action_icons_image = display.action_icons_image;
inline SDL_Surface*& results_image = display.results_image;
inline SDL_Surface*& dealer_image = display.dealer_image;

// Closes the two fonts with their rendered texts (shutdown); both become null.
void close_fonts();

// Fixed file names, relative to the working directory.
extern const char* const FONT_OBLIQUE_PATH;
extern const char* const FONT_BOLD_PATH;
extern const char* const SPLASH_PATH;
extern const char* const ACTION_ICONS_PATH;
extern const char* const RESULTS_PATH;
extern const char* const DEALER_PATH;
extern const char* const WON_PATH;

void load_table_pictures();
void free_table_pictures();
