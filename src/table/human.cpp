// The human's choice at the table: one letter, typed or chosen with the buttons.
#include "table/human.h"

#include <iostream>

#include "log/log.h"
#include "table/state.h"
#include "table/view.h"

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

}  // namespace

std::string human_action() {
  char choice = view_human_asked();
  if (choice == 0) {
    log_line("");
    log_line("What to do? chec(k), (f)old, (c)all, (b)et/raise?");
    view_letter_read();  // a quit that came before the read
    if (!(*human_input >> choice)) {
      view_letter_read();  // a signal that broke the read off is a quit, not ended input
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
