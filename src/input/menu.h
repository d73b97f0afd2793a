// The main menu before each game, and the hand-over to the console's launcher.
#pragma once

// Shows the menu until B on one of the two start buttons; START quits to the launcher (in the
// web page, where there is nothing to quit to, it shows the splash and starts the visit anew).
void run_menu();

// Shuts the libraries down and replaces the process with the launcher; never returns.
[[noreturn]] void quit_to_launcher();
