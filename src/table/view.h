// The narrow seam between the rules and whatever shows them: the moments of a hand at which the
// table is shown or the game waits. The rules call these and nothing else of the screen, so
// with no view a hand plays silently from the letters it is given.
#pragma once

#include <string>

struct Table;

// What the result panel shows, settled by the showdown: the headline, the human's column and,
// when there is one, an opponent's column.
struct ResultPanel {
  const char* headline = "";  // "You won", "You lost!" or "Draw!"
  std::string human_hand;     // category name of the human's hand
  int opponent_seat = -1;     // -1: no opponent column
  std::string opponent_hand;
};

// The human's choice on the device's buttons: the letter, or 0 when it is to be typed; and
// whether START was pressed on the way (it leaves for the menu once the hand is over, even when a
// later button chose the letter).
struct DeviceChoice {
  char letter = 0;
  bool to_menu = false;
  // START asked and START again confirmed: the human leaves the table now; nothing is chosen,
  // the game is kept as it stands and goes on at this turn.
  bool leave = false;
};

// One function per moment; any of them may be null (nothing is shown, nothing waits). Each gets
// the view's context and the table it shows, as it stands at that moment.
struct TableView {
  void* context = nullptr;
  // A new game is set up: the money is handed out, nobody is seated yet.
  void (*game_opened)(void* context, const Table& table) = nullptr;
  // A new hand: betting_round is 0 and the blinds are posted.
  void (*hand_opened)(void* context, const Table& table) = nullptr;
  // A betting round starts; its cards are already in the seats' hands.
  void (*round_dealt)(void* context, const Table& table, int round) = nullptr;
  // The word of seat `seat` was applied to the table.
  void (*turn_done)(void* context, const Table& table, int seat) = nullptr;
  // The human is to choose: returns the choice made with the device's buttons ('q' for START),
  // or letter 0 when the letter is to be typed.
  DeviceChoice (*human_asked)(void* context, const Table& table) = nullptr;
  // Called just before and just after a typed letter is read (a quit may be waiting).
  void (*letter_read)(void* context, const Table& table) = nullptr;
  // The showdown's result, after the payout; returns once the human has seen it.
  void (*result_shown)(void* context, const Table& table, const ResultPanel& panel) = nullptr;
  // The human owns the table; returns once the human has seen it.
  void (*final_win)(void* context, const Table& table) = nullptr;
  // A journal played back ends here, before its game did; returns once it was shown.
  void (*replay_ended)(void* context, const Table& table) = nullptr;
};

// Each moment through the table's view, when it has one.
void view_game_opened(const Table& table);
void view_hand_opened(const Table& table);
void view_round_dealt(const Table& table, int round);
void view_turn_done(const Table& table, int seat);
DeviceChoice view_human_asked(const Table& table);
void view_letter_read(const Table& table);
void view_result_shown(const Table& table, const ResultPanel& panel);
void view_final_win(const Table& table);
