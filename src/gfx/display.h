// The display: fonts and table pictures, one record with its start values (the screen and the
// buttons: platform/platform.h).
#pragma once

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

#include <string>

#include "platform/platform.h"

// Chosen in the menu and used only by the screen: the pause around each action and the two
// pictures of the table; main owns them, kept from game to game.
struct ViewSettings {
  int game_speed = 50;  // ms the table pauses around each action while the human plays
  std::string card_set_path = "data/cards_T8u2m5W.gif";
  std::string background_path = "data/back_velvet_table.png";
  // A journal played back (--replay): nothing waits for a press, a mark says it is a replay.
  bool replay = false;
};

// The fonts and the table pictures, owned by main. The fonts are opened by start-up and kept
// until shut-down; the table pictures are loaded anew on every pass of the main loop
// (load_table_pictures), which frees the previous pass's, and are null when a file could not be
// loaded.
struct Display {
  TTF_Font* font_oblique = nullptr;  // FONT_OBLIQUE_PATH at 11 points
  TTF_Font* font_bold = nullptr;     // FONT_BOLD_PATH at 11 points
  SDL_Surface* cards_image = nullptr;
  SDL_Surface* background_image = nullptr;
  SDL_Surface* action_icons_image = nullptr;
  SDL_Surface* results_image = nullptr;
  SDL_Surface* dealer_image = nullptr;
};

// Closes the two fonts with their rendered texts (shutdown); both become null.
void close_fonts(Display& display);

// Fixed file names, relative to the working directory.
extern const char* const FONT_OBLIQUE_PATH;
extern const char* const FONT_BOLD_PATH;
extern const char* const SPLASH_PATH;
extern const char* const ACTION_ICONS_PATH;
extern const char* const RESULTS_PATH;
extern const char* const DEALER_PATH;
extern const char* const WON_PATH;

// Loads the table pictures, the two `view` names, in place of those `display` holds.
void load_table_pictures(Display& display, const ViewSettings& view);
// Frees the table pictures (all become null) and the pieces cut from freed pictures.
void free_table_pictures(Display& display);
