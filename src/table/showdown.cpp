// Ranking, payout, the game-over rule, the result panel and the final-win picture.
#include "table/showdown.h"

#include <array>
#include <vector>

#include "eval/eval.h"
#include "table/cards.h"
#include "table/deal.h"
#include "table/state.h"
#include "table/view.h"

namespace {

constexpr int NO_SEAT = 20;  // any second_seat above 19 means there is none
bool has_second() {
  return second_seat <= 19;
}

constexpr std::array<const char*, 9> CATEGORY_NAMES = {"High Card",  "One Pair", "Two Pairs",
                                                       "Trips",      "Straight", "Flush",
                                                       "Full House", "Quads",    "Straight Flush"};

std::array<int, MAX_SEATS> categories{};

// A hand that ended before the river is ranked as if the board had been dealt out: the
// community cards still in the deck are added first, so no card of an earlier hand counts.
void complete_board(Player& seat) {
  const int dealt = seat.cardcount - 2 > 0 ? seat.cardcount - 2 : 0;
  for (int i = dealt; i < BOARD_SIZE && seat.cardcount < HAND_SLOTS; ++i)
    add_card(seat, deck[BOARD_POSITIONS[i]]);
}

bool beats(int a, int b) {
  if (categories[a] != categories[b]) return categories[a] > categories[b];
  return seats[a].points > seats[b].points;
}

// Equal hands: the same category and the same points.
bool ties(int a, int b) {
  return categories[a] == categories[b] && seats[a].points == seats[b].points;
}

void rank_seats() {
  best_seat = 0;
  second_seat = NO_SEAT;
  bool first = true;
  for (int s = 0; s < seat_count; ++s) {
    Player& seat = seats[s];
    if (!seat.in_hand) continue;
    complete_board(seat);
    const int cards = seat.cardcount < HAND_SLOTS ? seat.cardcount : HAND_SLOTS;
    seat.points = get_points(seat.hand.data(), cards, false);
    categories[s] = get_points(seat.hand.data(), cards, true);
    if (first) {
      best_seat = s;
      first = false;
    } else if (beats(s, best_seat)) {
      second_seat = best_seat;
      best_seat = s;
    } else if (!has_second() || beats(s, second_seat)) {
      second_seat = s;
    }
  }
}

// Splits the pot among every seat in the hand that ties for the best hand. Odd chips go one
// each to the tied seats from the lowest index on, so nothing is lost.
void pay_out() {
  std::vector<int> winners;
  for (int s = 0; s < seat_count; ++s)
    if (seats[s].in_hand && ties(s, best_seat)) winners.push_back(s);
  if (winners.empty()) winners.push_back(best_seat);  // nobody in the hand: seat 0 takes it
  const int count = static_cast<int>(winners.size());
  const int share = pot.total / count;
  const int odd_chips = pot.total % count;
  for (int i = 0; i < count; ++i) seats[winners[i]].money += share + (i < odd_chips ? 1 : 0);
}

// Who the result panel shows: the human's column, and the second-best seat beside it when the
// human has the best hand, else the best seat.
ResultPanel result_panel() {
  ResultPanel panel;
  panel.human_hand = category_name(categories[0]);
  if (best_seat == 0) {
    const bool even = has_second() && ties(second_seat, 0);
    panel.headline = even ? "Draw!" : "You won";
    if (has_second()) panel.opponent_seat = second_seat;
  } else {
    panel.headline = ties(best_seat, 0) ? "Draw!" : "You lost!";
    panel.opponent_seat = best_seat;
  }
  if (panel.opponent_seat >= 0)
    panel.opponent_hand = category_name(categories[panel.opponent_seat]);
  return panel;
}

bool every_opponent_broke() {
  for (int s = 1; s < seat_count; ++s)
    if (seats[s].money > 0) return false;
  return true;
}

}  // namespace

std::string category_name(int category) {
  if (category < 0 || category >= static_cast<int>(CATEGORY_NAMES.size())) return "";
  return CATEGORY_NAMES[category];
}

void showdown() {
  categories.fill(0);
  rank_seats();

  // The elimination game is over for a human who holds nothing once the pot is paid (a pot won
  // from below zero still counts); at exactly 0 the others would play on without a button read.
  pay_out();
  if (elimination_mode && seats[0].money <= 0) back_to_menu = true;

  if (!seats[0].in_hand) return;
  view_result_shown(result_panel());
  if (elimination_mode && every_opponent_broke()) {
    view_final_win();
    back_to_menu = true;
  }
}
