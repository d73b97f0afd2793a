// SPDX-License-Identifier: GPL-3.0-or-later
// Game, seating and hand setup.
#include "table/setup.h"

#include "log/log.h"
#include "table/deal.h"
#include "table/seats.h"
#include "table/table.h"
#include "table/view.h"

// Short names for the computer opponents. "Dex" is in the pool twice (3 and 38) on purpose:
// two seats may end up with the same name.
const std::array<const char*, 43> NAME_POOL = {
    "Anna",   "Boris", "Carla",  "Dex",    "Elsa", "Finn",    "Greta", "Hank",  "Ivy",
    "Jonas",  "Kiki",  "Lars",   "Mona",   "Ned",  "Olga",    "Pip",   "Quinn", "Rosa",
    "Sven",   "Tilda", "Ugo",    "Vera",   "Walt", "Xena",    "Yuri",  "Zora",  "Jo-Jo",
    "Big Al", "Lou",   "Ma Kim", "Ruby",   "Tex",  "Doc Ray", "Ace",   "Bea",   "Milo",
    "Nina",   "Otto",  "Dex",    "Li-Mei", "Kat",  "Pepe",    "Sid"};

// Seats 1..7 of the elimination game. Ruby, Otto and Vera come from the pool; the others don't.
const std::array<const char*, 7> FIXED_LINEUP = {"Ruby", "Max", "Otto", "Eli",
                                                 "Vera", "Bo",  "Nico"};

namespace {

// Blind levels by the number of seats in the hand; every other count plays the last row.
struct BlindLevel {
  int seats_in_hand;
  int small_bet;
  int big_bet;
  int small_blind;
  int big_blind;
};
constexpr BlindLevel BLIND_LEVELS[] = {
    {2, 60, 120, 30, 60},
    {3, 30, 60, 15, 30},
    {4, 20, 40, 10, 20},
};
constexpr BlindLevel DEFAULT_LEVEL = {0, 10, 20, 5, 10};

// Profiles the elimination game gives its fixed line-up (seat, profile); seats 2..4 keep theirs.
constexpr int LINEUP_PROFILES[][2] = {{1, 10}, {5, 3}, {6, 5}, {7, 2}};

// How many draws the seating makes for the names and the profiles.
constexpr int NAME_DRAW_RANGE = 42;
constexpr int PROFILE_DRAW_RANGE = 11;

void set_blind_level(TableState& state, int seats_in_hand) {
  BlindLevel level = DEFAULT_LEVEL;
  for (const BlindLevel& row : BLIND_LEVELS)
    if (row.seats_in_hand == seats_in_hand) level = row;
  state.small_bet = level.small_bet;
  state.big_bet = level.big_bet;
  state.small_blind = level.small_blind;
  state.big_blind = level.big_blind;
}

int next_seat(const Table& table, int seat) {
  ++seat;
  return seat >= table.rules.seat_count ? 0 : seat;
}

// Moves `seat` on by at least one place to the next seat that passes `wanted`. Gives up after
// a full round of the table (the seat then stays where the last step left it).
template <class Wanted>
int move_to_next(const Table& table, int seat, Wanted wanted) {
  for (int step = 0; step < table.rules.seat_count; ++step) {
    seat = next_seat(table, seat);
    if (wanted(table.state.seats[seat])) break;
  }
  return seat;
}

}  // namespace

void setup_game(Table& table) {
  TableState& state = table.state;
  state.hands_played = 0;
  state.game_over = false;
  state.left_table = false;
  reset_dealer_and_blinds(state);  // nothing of a previous game carries over but the settings
  build_card_table(state.card_table);
  for (int s = 0; s < table.rules.seat_count; ++s) state.seats[s].money = table.rules.start_money;
  view_game_opened(table);
}

void open_game(Table& table) {
  setup_game(table);
  setup_hand(table);
  seat_players(table);
}

void seat_players(Table& table) {
  TableState& state = table.state;
  auto& seats = state.seats;
  seats[0].name = state.human_name;
  for (size_t i = 0; i < NAME_POOL.size(); ++i) state.name_pool[i] = NAME_POOL[i];

  // Seven distinct indices; the repeated pool name can still seat two namesakes.
  std::array<bool, NAME_POOL.size()> given{};
  for (int s = 1; s < MAX_SEATS; ++s) {
    int k;
    do {
      k = draw(table.random, NAME_DRAW_RANGE);
    } while (given[k]);
    given[k] = true;
    seats[s].name = state.name_pool[k];
  }

  for (int s = 0; s < MAX_SEATS; ++s) seats[s].is_ai = s != 0;
  for (int s = 0; s < MAX_SEATS; ++s) seats[s].profile = draw(table.random, PROFILE_DRAW_RANGE);
  for (int s = 0; s < MAX_SEATS; ++s) seats[s].money = table.rules.start_money;

  if (table.rules.elimination_mode) {
    for (int s = 1; s < MAX_SEATS; ++s) seats[s].name = FIXED_LINEUP[s - 1];
    for (const auto& row : LINEUP_PROFILES) seats[row[0]].profile = row[1];
  }
}

void setup_hand(Table& table) {
  const Log& log = table.log;
  TableState& state = table.state;
  auto& seats = state.seats;
  const bool elimination_mode = table.rules.elimination_mode;
  log.line("New Round");
  state.deck = build_deck(table);
  log.line("Deck Built");
  log.line("Pot emptied");

  int in_play = 0;
  for (int s = 0; s < table.rules.seat_count; ++s) {
    Player& seat = seats[s];
    if (elimination_mode && seat.money <= 0) continue;  // out of the game: left as it is
    seat.cardcount = 0;
    seat.last_action = "";
    seat.in_hand = true;
    seat.bet = 0;
    ++in_play;
  }
  set_blind_level(state, elimination_mode ? in_play : MAX_SEATS);
  log.line("All players cardcount and poitns set_back and made all in.");

  state.dealer_seat =
      move_to_next(table, state.dealer_seat, [](const Player& seat) { return seat.in_hand; });
  state.pot.total = 0;
  state.pot.einsatz = 0;

  if (elimination_mode) {
    // Each blind moves on from its own last seat. When the big blind went broke both would
    // land on the same seat, so the big blind moves on once more: two seats always post.
    const auto has_money = [](const Player& seat) { return seat.money > 0; };
    state.small_blind_seat = move_to_next(table, state.small_blind_seat, has_money);
    state.big_blind_seat = move_to_next(table, state.big_blind_seat, has_money);
    if (state.big_blind_seat == state.small_blind_seat)
      state.big_blind_seat = move_to_next(table, state.big_blind_seat, has_money);
  } else {
    state.small_blind_seat = next_seat(table, state.dealer_seat);
    state.big_blind_seat = next_seat(table, state.small_blind_seat);
  }

  seats[state.small_blind_seat].money -= state.small_blind;
  seats[state.big_blind_seat].money -= state.big_blind;
  state.pot.einsatz = state.big_blind;
  seats[state.big_blind_seat].bet = state.big_blind;
  seats[state.small_blind_seat].bet = state.small_blind;
  state.pot.total = state.small_blind + state.big_blind;
}
