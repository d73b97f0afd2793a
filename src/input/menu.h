// The main menu before each game, and the hand-over to the console's launcher.
#pragma once

// Shows the menu until B on one of the two start buttons; START quits to the launcher.
void run_menu();

// Frees the pictures and the font of a menu visit, if one is open (the orderly quit path).
void free_menu_resources();

// Shuts the libraries down and replaces the process with the launcher; never returns.
[[noreturn]] void quit_to_launcher();
