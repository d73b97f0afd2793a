// The main menu before each game, and START's shutdown.
#pragma once

struct Rules;

// Shows the menu until B on one of the two start buttons, then writes the choices: seats and
// mode into `rules`, speed and pictures into the screen's view_settings. START quits
// (quit_to_launcher), but in the web page, where there is nothing to quit to, it shows the
// splash and starts the visit anew.
void run_menu(Rules& rules);

// Frees the pictures and the font of a menu visit, if one is open (the orderly quit path).
void free_menu_resources();

// Shuts the libraries down with a log line each, then ends the program as the platform does
// (app/platform.h: the launcher on the console, exit status 0 on the desktop); never returns.
[[noreturn]] void quit_to_launcher();
