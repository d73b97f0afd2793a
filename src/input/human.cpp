// SPDX-License-Identifier: GPL-3.0-or-later
// The human's choice with the device's buttons.
#include "input/human.h"

#include <SDL/SDL.h>

#include <iostream>

#include "input/wait.h"
#include "log/log.h"
#include "platform/buttons.h"
#include "platform/volume.h"

// Waits for a deciding button made from now on; the volume buttons and SELECT act while it waits.
DeviceChoice choice_from_buttons(const std::function<void(bool asking)>& show_leave) {
  log_line("Waits on GP2X action button...");
  bool decided = false;
  bool asking = false;  // START asked whether to leave the table
  DeviceChoice choice{' ', false};
  const auto handle = [&](const SDL_Event& event) {
    // The loop tests `decided` between passes, so this keeps further events of the same pass from
    // replacing a choice to leave.
    if (choice.leave || event.type != SDL_JOYBUTTONDOWN) return;
    const int button = event.jbutton.button;
    // While the question is shown, such a press just takes it away and is used up by that: A does
    // not fold here, it has to be pressed again. Volume and SELECT pass on to the switch and leave
    // the question standing.
    if (asking && button != BUTTON_START && button != BUTTON_VOLUME_UP &&
        button != BUTTON_VOLUME_DOWN && button != BUTTON_SELECT) {
      log_line("Stays at the table");
      asking = false;
      show_leave(false);
      return;
    }
    switch (button) {
      case BUTTON_START:
        // The first START leaves `decided` false, so the wait goes on; a second one, with the
        // question still open, ends it with 'q'.
        if (!asking) {
          log_line("Asks whether to leave the table");
          asking = true;
          show_leave(true);
          break;
        }
        choice = {'q', true, true};
        decided = true;
        break;
      case BUTTON_SELECT:
        log_line("Select Pressed - Write to log");
        // Pushes out what std::cout still holds in its buffer, without ending the turn.
        std::cout.flush();
        break;
      case BUTTON_A:
        log_line("A Pressed");
        choice.letter = 'f';
        decided = true;
        break;
      case BUTTON_B:
        log_line("B Pressed");
        choice.letter = 'b';
        decided = true;
        break;
      case BUTTON_Y:
        log_line("Y Pressed");
        choice.letter = 'c';
        decided = true;
        break;
      case BUTTON_VOLUME_UP:
        log_line("VolUp pressed");
        volume_button(button);
        break;
      case BUTTON_VOLUME_DOWN:
        log_line("VolDowj pressed");
        volume_button(button);
        break;
      default:
        break;
    }
  };
  while (!decided) wait_pass(WaitSite::HumanTurn, handle);
  return choice;
}
