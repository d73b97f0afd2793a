// The human's choice at the table: one letter, typed or chosen with the buttons.
#include "table/human.h"

#include <istream>
#include <string>

#include "table/events.h"
#include "table/hint.h"
#include "table/table.h"
#include "table/view.h"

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

// The rest of the letter's line, when letters come one a line: dropped, and told when it held
// more than spaces.
void drop_rest_of_line(Table& table) {
  if (!table.letters_by_line) return;
  std::string rest;
  std::getline(*table.letters, rest);
  if (rest.find_first_not_of(" \t\r") == std::string::npos) return;
  table.log.line("Typed ahead, dropped: ", rest);
  tell_letters_dropped(table, rest);
}

}  // namespace

std::string human_action(Table& table) {
  const Log& log = table.log;
  show_hint(table);
  // The view shows the turn first (a screen's moment: input/wait.h), then the listeners are told:
  // the terminal's prompt comes once whatever was typed before it is dropped.
  const DeviceChoice device = view_human_asked(table);
  if (device.leave) {
    log.line("The human leaves the table; the game is kept");
    table.state.back_to_menu = true;
    table.state.left_table = true;
    return "Quit";
  }
  tell_human_asked(table);
  if (device.to_menu) table.state.back_to_menu = true;
  char choice = device.letter;
  if (choice == 0) {
    log.line("");
    log.line("What to do? chec(k), (f)old, (c)all, (b)et/raise?");
    view_letter_read(table);  // a quit that came before the read
    if (!(*table.letters >> choice)) {
      view_letter_read(table);  // a signal that broke the read off is a quit, not ended input
      // Nobody is left to type: end the game instead of reading an ended input again.
      log.line("Standard input has ended: no more moves can be read, so the game ends.");
      table.state.back_to_menu = true;
      tell_human_chose(table, {0, true});
      return "Quit";
    }
    drop_rest_of_line(table);
    log.line("");
  }
  tell_human_chose(table, {choice, device.to_menu});

  for (const Choice& known : CHOICES) {
    if (known.letter != choice) continue;
    if (known.log) log.line(known.log);
    return known.word;
  }
  log.text("False Key!");
  return FALSE_KEY_WORD;
}
