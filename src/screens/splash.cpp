// SPDX-License-Identifier: GPL-3.0-or-later
// The splash picture the game opens with, and what comes after it on the page.
#include "screens/splash.h"

#include <SDL/SDL.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "eval/fast_eval.h"
#include "gfx/display.h"
#include "gfx/pictures.h"
#include "input/wait.h"
#include "log/log.h"
#include "platform/buttons.h"
#include "platform/page.h"
#include "platform/platform.h"
#include "platform/report.h"

void show_splash(bool wait) {
  SDL_Surface* splash = load_picture(SPLASH_PATH);
  if (!splash) log_line("Can't load splash!");
  blit_at(0, 0, splash, screen);
  flip_screen();
  if (splash) SDL_FreeSurface(splash);
  log_line("Splash screen showed!");
  if (page_listens()) offer_buttons("splash", {{"go", "Go on", BUTTON_B, -1}});
  // The splash asks from here: a press from now on counts, also one made while the page's
  // later pictures still come and the first game waits on the splash (start-up's).
  if (device().joystick_present) drop_earlier_presses();
  if (device().joystick_present && wait) wait_for_any_button(WaitSite::Splash, false);
  wait_for_pictures();
  fill_later_eval_tables();
}

void fill_later_eval_tables() {
  if (!FastEval::tables_come_later()) return;
  const char* const path = "data/fast_eval_tables.bin";
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
  if (!FastEval::fill_tables(bytes.data(), bytes.size())) report_unopened(path);
}
