// Start-up in its fixed order, the splash screen and the main loop.
#pragma once

struct Table;

// Brings SDL, the screen, the joystick, the fonts, the audio, the configuration, the splash
// and the music up. Returns 0, or the exit status of a failed start-up (1: SDL or video mode,
// 2: the font engine).
int start_up();

// Shows the splash picture; with a joystick waits for a button.
void show_splash();

// Shows the table through the SDL table view, then: menu (with a joystick: it sets the table's
// rules), a fresh game, then hands until back_to_menu; forever with a joystick.
// Without one there is no menu to return to: the first game that ends ends the program, and
// this returns the exit status (0).
int main_loop(Table& table);

// Each new deck of the table seeded from the clock (SDL's milliseconds since start-up).
void seed_decks_from_clock(Table& table);

// The ordinary end without a launcher, in this order, each step logged: stops and frees the
// music, frees the pictures and fonts (the menu's too), closes the audio, quits TTF and SDL.
void shut_down();

// SDL asked to quit (the window's close button, Ctrl-C or SIGTERM): logs why, shut_down(), and
// exits with status 0 at once, wherever the game stands. Never returns.
[[noreturn]] void quit_game();
