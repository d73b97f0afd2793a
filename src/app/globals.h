// The process-wide settings, display handles, table counters and pictures of the game.
#pragma once

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

#include <string>

#include "table/state.h"

// Display, input and fonts: set by start-up, never changed afterwards.
extern SDL_Surface* screen;     // 320x240, 16 bits, double-buffered
extern bool joystick_present;   // the game's buttons are there: joystick 0 could be opened,
                                // or the desktop's keys play the pad (app/platform.h)
extern TTF_Font* font_oblique;  // FONT_OBLIQUE_PATH at 11 points
extern TTF_Font* font_bold;     // FONT_BOLD_PATH at 11 points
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

// Table pictures: loaded anew on every pass of the main loop (load_table_pictures), which frees
// the previous pass's. Null when a file could not be loaded.
extern SDL_Surface* cards_image;
extern SDL_Surface* background_image;
extern SDL_Surface* action_icons_image;
extern SDL_Surface* results_image;
extern SDL_Surface* dealer_image;
void load_table_pictures();
void free_table_pictures();
