// The hand driver: betting rounds, passes over the seats, the deal, then the showdown.
#pragma once

#include <string>

struct Table;
class TableEvents;

// Plays the hand that setup_hand prepared on the table: the four betting rounds (or fewer when
// the human quits or one seat is left), then the showdown. Shows each moment through the
// table's view. `verbose` writes the round headers, the human's table snapshot and the
// incorrect actions.
void play_hand(Table& table, bool verbose);

// Plays verbose hands, each set up anew and counted in hands_played, until back_to_menu.
void play_hands(Table& table);

// Plays a whole game at `table` as the main loop does (open_game, then hands until it ends), the
// human's letters read from `letters`, with `listener` added for the game. For tests and tools
// that play a game without a screen.
void play_listened_game(Table& table, const std::string& letters, TableEvents& listener);
