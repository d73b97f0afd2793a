// SPDX-License-Identifier: GPL-3.0-or-later
// Ranking, payout, the game-over rule, the result panel and the final-win picture.
#include "table/showdown.h"

#include <array>
#include <vector>

#include "eval/eval.h"
#include "table/deal.h"
#include "table/events.h"
#include "table/seats.h"
#include "table/table.h"
#include "table/view.h"

namespace {

constexpr std::array<const char*, 9> CATEGORY_NAMES = {"High Card",  "One Pair", "Two Pairs",
                                                       "Trips",      "Straight", "Flush",
                                                       "Full House", "Quads",    "Straight Flush"};

// One showdown's ranking: the table it ranks, each seat's category as ranked and the category
// of the cards it was dealt (what the hand's end names).
struct Ranking {
  Table& table;
  std::array<int, MAX_SEATS> categories{};
  std::array<int, MAX_SEATS> named{};

  const Player& seat(int s) const { return table.state.seats[s]; }
  bool has_second() const { return has_second_seat(table.state); }

  bool beats(int a, int b) const {
    if (categories[a] != categories[b]) return categories[a] > categories[b];
    return seat(a).points > seat(b).points;
  }

  // Equal hands: the same category and the same points.
  bool ties(int a, int b) const {
    return categories[a] == categories[b] && seat(a).points == seat(b).points;
  }
};

// A hand that ended before the river is ranked as if the board had been dealt out: the
// community cards still in the deck are added to a copy of the seat's hand, so no card of an
// earlier hand counts, and the seat keeps the cards it was dealt, which its name comes from.
Player completed_hand(const Player& seat, const Deck& deck) {
  Player completed = seat;
  const int dealt = seat.cardcount - 2 > 0 ? seat.cardcount - 2 : 0;
  for (int i = dealt; i < BOARD_SIZE && completed.cardcount < HAND_SLOTS; ++i)
    add_card(completed, deck[BOARD_POSITIONS[i]]);
  return completed;
}

// Fewer than five cards can only pair up: the category by how often the values repeat.
int category_of_few(const Player& seat, int cards) {
  std::array<int, 13> count{};
  int pairs = 0, most = 0;
  for (int i = 0; i < cards; ++i) {
    const int same = ++count[seat.hand[i].value];
    if (same == 2) ++pairs;
    if (same > most) most = same;
  }
  if (most >= 4) return QUADS;
  if (most == 3) return TRIPS;
  if (pairs >= 2) return TWO_PAIRS;
  return pairs == 1 ? ONE_PAIR : HIGH_CARD;
}

void rank_seats(Ranking& ranking) {
  TableState& state = ranking.table.state;
  state.best_seat = 0;
  state.second_seat = NO_SEAT;
  bool first = true;
  for (int s = 0; s < ranking.table.rules.seat_count; ++s) {
    Player& seat = state.seats[s];
    if (!seat.in_hand) continue;
    const Player completed = completed_hand(seat, state.deck);
    const int cards = completed.cardcount < HAND_SLOTS ? completed.cardcount : HAND_SLOTS;
    const HandValue value = value_hand(ranking.table.log, completed.hand.data(), cards);
    seat.points = value.points;
    ranking.categories[s] = value.category;
    ranking.named[s] = dealt_category(seat);
    if (first) {
      state.best_seat = s;
      first = false;
    } else if (ranking.beats(s, state.best_seat)) {
      state.second_seat = state.best_seat;
      state.best_seat = s;
    } else if (!ranking.has_second() || ranking.beats(s, state.second_seat)) {
      state.second_seat = s;
    }
  }
}

// Splits the pot among every seat in the hand that ties for the best hand. Odd chips go one
// each to the tied seats from the lowest index on, so nothing is lost. Returns who took what.
HandResult pay_out(Ranking& ranking) {
  TableState& state = ranking.table.state;
  HandResult result;
  result.pot = state.pot.total;
  result.category.fill(-1);
  for (int s = 0; s < ranking.table.rules.seat_count; ++s)
    if (state.seats[s].in_hand) result.category[s] = ranking.named[s];
  std::vector<int> winners;
  for (int s = 0; s < ranking.table.rules.seat_count; ++s)
    if (state.seats[s].in_hand && ranking.ties(s, state.best_seat)) winners.push_back(s);
  if (winners.empty()) winners.push_back(state.best_seat);  // nobody in the hand: seat 0 takes it
  const int count = static_cast<int>(winners.size());
  const int share = state.pot.total / count;
  const int odd_chips = state.pot.total % count;
  for (int i = 0; i < count; ++i) {
    const int taken = share + (i < odd_chips ? 1 : 0);
    state.seats[winners[i]].money += taken;
    result.won[winners[i]] += taken;
  }
  return result;
}

// Who the result panel shows: the human's column, and the second-best seat beside it when the
// human has the best hand, else the best seat.
ResultPanel result_panel(const Ranking& ranking) {
  const TableState& state = ranking.table.state;
  ResultPanel panel;
  panel.human_hand = category_name(ranking.named[0]);
  if (state.best_seat == 0) {
    const bool even = ranking.has_second() && ranking.ties(state.second_seat, 0);
    panel.headline = even ? "Draw!" : "You won";
    if (ranking.has_second()) panel.opponent_seat = state.second_seat;
  } else {
    panel.headline = ranking.ties(state.best_seat, 0) ? "Draw!" : "You lost!";
    panel.opponent_seat = state.best_seat;
  }
  if (panel.opponent_seat >= 0)
    panel.opponent_hand = category_name(ranking.named[panel.opponent_seat]);
  return panel;
}

bool every_opponent_broke(const Table& table) {
  for (int s = 1; s < table.rules.seat_count; ++s)
    if (table.state.seats[s].money > 0) return false;
  return true;
}

}  // namespace

int dealt_category(const Player& seat) {
  const int cards = seat.cardcount < HAND_SLOTS ? seat.cardcount : HAND_SLOTS;
  if (cards < 5) return category_of_few(seat, cards);
  return get_points(Log::muted(), seat.hand.data(), cards, true);
}

std::string category_name(int category) {
  if (category < 0 || category >= static_cast<int>(CATEGORY_NAMES.size())) return "";
  return CATEGORY_NAMES[category];
}

void showdown(Table& table) {
  TableState& state = table.state;
  Ranking ranking{table};
  rank_seats(ranking);

  // The elimination game is over for a human who holds nothing once the pot is paid (a pot won
  // from below zero still counts); at exactly 0 the others would play on without a button read.
  const HandResult result = pay_out(ranking);
  tell_hand_ended(table, result);
  const bool elimination_mode = table.rules.elimination_mode;
  if (elimination_mode && state.seats[0].money <= 0) {
    state.back_to_menu = state.game_over = true;
    tell_game_over(table);  // closed before anything is shown: a quit from here on keeps it closed
  }

  if (!state.seats[0].in_hand) return;
  view_result_shown(table, result_panel(ranking));
  if (elimination_mode && every_opponent_broke(table)) {
    state.back_to_menu = state.game_over = true;
    tell_game_over(table);
    view_final_win(table);
  }
}
