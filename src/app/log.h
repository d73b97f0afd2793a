// The game's running account on standard output: every line flushed as it is written.
#pragma once

#include <iostream>

// Writes the parts one after another and ends the line (flushed). Booleans print as 1 or 0.
template <class... Parts>
void log_line(const Parts&... parts) {
  ((std::cout << parts), ...);
  std::cout << std::endl;
}

// Writes the parts with no line end, so the next log text runs on in the same line; flushed too.
template <class... Parts>
void log_text(const Parts&... parts) {
  ((std::cout << parts), ...);
  std::cout.flush();
}
