// The game's running account on standard output: every line flushed as it is written.
#pragma once

#include <iostream>
#include <sstream>

// Each text is put together first and written in one piece, so a line from the music thread
// never lands in the middle of one from the game.
template <class... Parts>
void log_text(const Parts&... parts) {
  std::ostringstream text;
  ((text << parts), ...);
  std::cout << text.str();
  std::cout.flush();
}

// Writes the parts one after another and ends the line (flushed). Booleans print as 1 or 0.
template <class... Parts>
void log_line(const Parts&... parts) {
  log_text(parts..., '\n');
}
