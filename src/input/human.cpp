// The human's choice at the table.
#include "input/human.h"

#include <iostream>

#include "app/globals.h"
#include "log/log.h"
#include "app/music.h"
#include "gfx/table_draw.h"
#include "input/buttons.h"
#include "input/wait.h"

std::istream* human_input = &std::cin;

namespace {

// A choice letter, what the log says about it and the word the turn acts on.
struct Choice {
  char letter;
  const char* log;
  const char* word;
};
constexpr Choice CHOICES[] = {
    {'b', "Bet!!", "Bet"},     {'c', "Call!!", "Call"}, {'f', "Fold!!", "Fold"},
    {'k', "Check!!", "Check"}, {'q', nullptr, "Quit"},
};

void redraw_table(TTF_Font* font_oblique, TTF_Font* font_bold) {
  draw_region("Background");
  draw_panel("Buttons", font_oblique);
  draw_panel("Player Stats", font_bold);
  draw_panel("Money in Pot", font_bold);
  draw_panel("Enemy Stats", font_oblique);
  draw_region("Enemy Cards");
  draw_round_cards();
  draw_action_icons();
  if (screen) SDL_Flip(screen);
}

// Waits for a deciding button; the volume buttons and SELECT act while it waits.
char choice_from_buttons() {
  log_line("Waits on GP2X action button...");
  bool decided = false;
  char choice = ' ';
  const auto handle = [&](const SDL_Event& event) {
    if (event.type != SDL_JOYBUTTONDOWN) return;
    switch (event.jbutton.button) {
      case BUTTON_START:
        back_to_menu = true;
        choice = 'q';
        decided = true;
        break;
      case BUTTON_SELECT:
        log_line("Select Pressed - Write to log");
        std::cout.flush();
        break;
      case BUTTON_A:
        log_line("A Pressed");
        choice = 'f';
        decided = true;
        break;
      case BUTTON_B:
        log_line("B Pressed");
        choice = 'b';
        decided = true;
        break;
      case BUTTON_Y:
        log_line("Y Pressed");
        choice = 'c';
        decided = true;
        break;
      case BUTTON_VOLUME_UP:
        log_line("VolUp pressed");
        volume_up();
        break;
      case BUTTON_VOLUME_DOWN:
        log_line("VolDowj pressed");
        volume_down();
        break;
      default:
        break;
    }
  };
  while (!decided) wait_pass(WaitSite::HumanTurn, handle);
  return choice;
}

}  // namespace

std::string human_action(TTF_Font* font_oblique, TTF_Font* font_bold) {
  redraw_table(font_oblique, font_bold);

  char choice = ' ';
  if (joystick_present) {
    choice = choice_from_buttons();
  } else {
    log_line("");
    log_line("What to do? chec(k), (f)old, (c)all, (b)et/raise?");
    end_on_quit_request();  // a quit that came before the read
    if (!(*human_input >> choice)) {
      end_on_quit_request();  // a signal that broke the read off is a quit, not ended input
      // Nobody is left to type: end the game instead of reading an ended input again.
      log_line("Standard input has ended: no more moves can be read, so the game ends.");
      back_to_menu = true;
      return "Quit";
    }
    log_line("");
  }

  for (const Choice& known : CHOICES) {
    if (known.letter != choice) continue;
    if (known.log) log_line(known.log);
    return known.word;
  }
  log_text("False Key!");
  return FALSE_KEY_WORD;
}
