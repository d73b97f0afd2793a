// SPDX-License-Identifier: GPL-3.0-or-later
// The web page around the game: thumb buttons and live words.
#include "platform/page.h"

#include <SDL/SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/buttons.h"
#include "platform/platform.h"

#ifdef __EMSCRIPTEN__
// The page's side (web/shell.html), when it has one.
EM_JS(void, page_offer, (const char* screen_name, const char* lines), {
  if (Module['velvetOffer']) Module['velvetOffer'](UTF8ToString(screen_name), UTF8ToString(lines));
});
EM_JS(void, page_tell, (const char* words), {
  if (Module['velvetTell']) Module['velvetTell'](UTF8ToString(words));
});
#endif

bool page_listens() {
  return is_web_page();
}

// One line per button: role, button, row and words, split by tabs (words hold none).
void offer_buttons(const char* screen_name, const std::vector<PageButton>& buttons) {
#ifdef __EMSCRIPTEN__
  std::string lines;
  for (const PageButton& b : buttons)
    lines += std::string(b.role) + '\t' + std::to_string(b.button) + '\t' + std::to_string(b.row) +
             '\t' + b.words + '\n';
  page_offer(screen_name, lines.c_str());
#else
  (void)screen_name;
  (void)buttons;
#endif
}

void tell(const std::string& words) {
#ifdef __EMSCRIPTEN__
  page_tell(words.c_str());
#else
  (void)words;
#endif
}

void press_from_page(int button, int row) {
  if (row >= 0) {
    SDL_Event chosen = row_chosen(row);
    SDL_PushEvent(&chosen);
  }
  SDL_Event press = button_press(button);
  SDL_PushEvent(&press);
}

#ifdef __EMSCRIPTEN__
// The page's thumb buttons call this (Module._velvet_press).
extern "C" EMSCRIPTEN_KEEPALIVE void velvet_press(int button, int row) {
  press_from_page(button, row);
}
#endif
