// The narrow seam between the rules and whatever shows them: the moments of a hand at which the
// table is shown or the game waits. The rules call these and nothing else of the screen, so
// with no view installed a hand plays silently from the letters it is given.
#pragma once

#include <string>

// What the result panel shows, settled by the showdown: the headline, the human's column and,
// when there is one, an opponent's column.
struct ResultPanel {
  const char* headline = "";  // "You won", "You lost!" or "Draw!"
  std::string human_hand;     // category name of the human's hand
  int opponent_seat = -1;     // -1: no opponent column
  std::string opponent_hand;
};

// One function per moment; any of them may be null (nothing is shown, nothing waits).
struct TableView {
  // A new game is set up: the money is handed out, nobody is seated yet.
  void (*game_opened)();
  // A new hand: betting_round is 0 and the blinds are posted.
  void (*hand_opened)();
  // A betting round starts; its cards are already in the seats' hands.
  void (*round_dealt)(int round);
  // A seat's word was applied to the table.
  void (*turn_done)();
  // The human is to choose: returns the letter chosen with the device's buttons, or 0 when the
  // letter is to be typed on standard input.
  char (*human_asked)();
  // Called just before and just after a typed letter is read (a quit may be waiting).
  void (*letter_read)();
  // The showdown's result, after the payout; returns once the human has seen it.
  void (*result_shown)(const ResultPanel& panel);
  // The human owns the table; returns once the human has seen it.
  void (*final_win)();
};

// The view the rules show themselves through; null plays silently.
extern const TableView* table_view;

// Each moment through the installed view, when it has one.
void view_game_opened();
void view_hand_opened();
void view_round_dealt(int round);
void view_turn_done();
char view_human_asked();
void view_letter_read();
void view_result_shown(const ResultPanel& panel);
void view_final_win();
