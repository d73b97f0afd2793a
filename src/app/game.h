// Start-up in its fixed order, the splash screen and the main loop.
#pragma once

struct Rules;
struct Table;

// Brings SDL, the screen, the joystick, the fonts, the audio, the configuration, the splash
// and the music up; the shutdown steps are registered (register_shutdown_steps) once the audio
// is open, before anything can ask to quit.
// Returns 0, or the exit status of a failed start-up (1: SDL or video mode, 2: the font engine).
int start_up();

// Registers the program's end with the platform (platform/shutdown.h), in this order, each step
// logged: stops and frees the music, frees the pictures and fonts (the menu's too), closes the
// audio, quits TTF and SDL. Before the launcher the pictures and fonts are freed without a line.
void register_shutdown_steps();

// Shows the splash picture; with a joystick waits for a button.
void show_splash();

// Runs the menu until the player starts a game, then writes the choices: seats and mode into
// `rules`, speed and pictures into the screen's view_settings. START quits (platform/shutdown.h:
// leave_program) where the program can, and elsewhere shows the splash and then the menu again.
void choose_next_game(Rules& rules);

// Shows the table through the SDL table view, then: menu (with a joystick: it sets the table's
// rules), a fresh game, then hands until back_to_menu; forever with a joystick.
// Without one there is no menu to return to: the first game that ends ends the program, and
// this returns the exit status (0).
// Every game is journaled in the saves folder (app/saved_games.h); main_loop with options
// (app/options.h) may go on with the last game or play one back first.
int main_loop(Table& table);

// Each new deck of the table seeded from the clock (SDL's milliseconds since start-up).
void seed_decks_from_clock(Table& table);
