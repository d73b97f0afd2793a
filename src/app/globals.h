// The process-wide settings, display handles, table counters and pictures of the game.
#pragma once

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

#include <string>

// Display, input and fonts: set by start-up, never changed afterwards.
extern SDL_Surface* screen;     // 320x240, 16 bits, double-buffered
extern bool joystick_present;   // the game's buttons are there: joystick 0 could be opened,
                                // or the desktop's keys play the pad (app/platform.h)
extern TTF_Font* font_oblique;  // FONT_OBLIQUE_PATH at 11 points
extern TTF_Font* font_bold;     // FONT_BOLD_PATH at 11 points

// Game settings: chosen in the menu or by the volume buttons; reset_settings() restores them.
extern int seat_count;         // 3..8, seat 0 is the human
extern int start_money;        // every seat's money at a game setup
extern int game_speed;         // ms the table pauses around each action while the human plays
extern bool elimination_mode;  // broke seats drop out; game over and final win apply
extern std::string card_set_path;
extern std::string background_path;
void reset_settings();

// Table counters: written by the setup, the hand driver, the showdown and the human's START;
// reset_table_state() restores the start values.
extern bool back_to_menu;  // leave the hands loop for the menu
extern int betting_round;  // 0 pre-flop, 1 flop, 2 turn, 3 river; 5 quit, 7 one seat left
extern int hands_played;
extern int dealer_seat;
extern int small_blind_seat;
extern int big_blind_seat;
extern std::string human_name;
void reset_table_state();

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
