// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's round between two games.
#include "app/menu_round.h"

#include "app/config.h"
#include "app/records.h"
#include "platform/shutdown.h"
#include "screens/splash.h"
#include "table/setup.h"

namespace {

// What the menu offers: the configuration's lists, and the numbers in the display's fonts.
MenuOffers menu_offers(const Config& config, const Display& display) {
  // The lambda holds the caller's display by reference, so these offers must not outlive it.
  return {{config.background_files.begin(), config.background_files.end()},
          {config.card_set_files.begin(), config.card_set_files.end()},
          [&display] { show_kept_numbers(display); }};
}

}  // namespace

void choose_next_game(const Config& config, const Display& display, MenuResources& menu,
                      Rules& rules, ViewSettings& view) {
  for (;;) {
    const MenuChoice choice = run_menu(menu_offers(config, display), menu);
    switch (choice.action) {
      case MenuAction::Quit:
        // No break follows: should this call ever return, control would run on into the splash
        // case.
        leave_program();
      case MenuAction::Splash:
        show_splash();
        // Goes back to the top of the for loop, so the menu runs again with offers built anew.
        continue;
      case MenuAction::Play:
        // Leaves the switch alone, not the loop, and so reaches the writes below.
        break;
    }
    // Only a Play choice gets here; until then `rules` and `view` keep what the last game used.
    rules.seat_count = choice.seat_count;
    rules.elimination_mode = choice.elimination_mode;
    view.game_speed = choice.game_speed;
    view.background_path = choice.background_path;
    view.card_set_path = choice.card_set_path;
    return;
  }
}
