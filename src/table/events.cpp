// What happens at a table, told to its listeners.
#include "table/events.h"

#include "table/table.h"

// Passes each table event on to the table's listeners, one after another and before the caller
// goes on. The list holds plain pointers that are called unchecked, so each must be non-null and
// outlive its time in the list. A listener must not add or remove listeners during a call, as the
// loop is still walking that list.
void tell_deck_seeded(const Table& table, unsigned seed) {
  for (TableEvents* listener : table.listeners) listener->deck_seeded(table, seed);
}

void tell_hand_opened(const Table& table) {
  for (TableEvents* listener : table.listeners) listener->hand_opened(table);
}

void tell_round_dealt(const Table& table, int round) {
  for (TableEvents* listener : table.listeners) listener->round_dealt(table, round);
}

void tell_human_asked(const Table& table) {
  for (TableEvents* listener : table.listeners) listener->human_asked(table);
}

void tell_human_chose(const Table& table, const DeviceChoice& choice) {
  for (TableEvents* listener : table.listeners) listener->human_chose(table, choice);
}

// Listeners get the caller's own record by reference, so one that needs it after the call has to
// copy it.
void tell_action_taken(const Table& table, const ActionTaken& action) {
  for (TableEvents* listener : table.listeners) listener->action_taken(table, action);
}

void tell_hand_ended(const Table& table, const HandResult& result) {
  for (TableEvents* listener : table.listeners) listener->hand_ended(table, result);
}

void tell_game_over(const Table& table) {
  for (TableEvents* listener : table.listeners) listener->game_over(table);
}

void tell_letters_dropped(const Table& table, const std::string& dropped) {
  for (TableEvents* listener : table.listeners) listener->letters_dropped(table, dropped);
}
