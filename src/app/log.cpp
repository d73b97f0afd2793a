// The diagnostic line on standard error for a file that could not be opened.
#include "app/log.h"

#include <SDL/SDL.h>

void report_unopened(const std::string& file) {
  // One write, so the line is never split by the music thread's own.
  std::cerr << ("Can't open \"" + file + "\": " + SDL_GetError() + "\n") << std::flush;
}
