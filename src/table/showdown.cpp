// Ranking, payout, the game-over rule, the result panel and the final-win picture.
#include "table/showdown.h"

#include <array>
#include <vector>

#include "app/globals.h"
#include "eval/eval.h"
#include "gfx/draw.h"
#include "input/buttons.h"
#include "input/wait.h"
#include "log/log.h"
#include "table/cards.h"

namespace {

constexpr int NO_SEAT = 20;  // any second_seat above 19 means there is none
bool has_second() {
  return second_seat <= 19;
}

constexpr std::array<const char*, 9> CATEGORY_NAMES = {"High Card",  "One Pair", "Two Pairs",
                                                       "Trips",      "Straight", "Flush",
                                                       "Full House", "Quads",    "Straight Flush"};

// Deck positions of the five community cards: flop, turn, river.
constexpr int FIRST_COMMUNITY = 10;
constexpr int COMMUNITY_COUNT = 5;

// The result panel and what is written on it.
constexpr int PANEL_X = 75, PANEL_Y = 20;
constexpr int HEADLINE_X = 135, HEADLINE_Y = 25;
constexpr int LEFT_X = 90, RIGHT_X = 175;
constexpr int NAME_Y = 41, HAND_NAME_Y = 53, CARDS_Y = 70;
constexpr int SECOND_CARD_DX = 30;

// How long the result stays without a joystick.
constexpr Uint32 RESULT_PAUSE_MS = 5000;

std::array<int, MAX_SEATS> categories{};

// A hand that ended before the river is ranked as if the board had been dealt out: the
// community cards still in the deck are added first, so no card of an earlier hand counts.
void complete_board(Player& seat) {
  const int dealt = seat.cardcount - 2 > 0 ? seat.cardcount - 2 : 0;
  for (int i = dealt; i < COMMUNITY_COUNT && seat.cardcount < HAND_SLOTS; ++i)
    add_card(seat, deck[FIRST_COMMUNITY + i]);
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

void draw_hole_cards(const Player& seat, int x) {
  for (int i = 0; i < 2; ++i) {
    SDL_Rect clip = seat.hole[i].clip;
    blit_at(x + i * SECOND_CARD_DX, CARDS_Y, cards_image, screen, &clip);
  }
}

void draw_column(int s, int x, TTF_Font* font_oblique) {
  draw_text(seats[s].name, x, NAME_Y, font_oblique);
  draw_text(category_name(categories[s]), x, HAND_NAME_Y, font_oblique);
  log_line("Art of hand blitted.");
  draw_hole_cards(seats[s], x);
  log_line("Cards blitted.");
}

void draw_opponent_column(int s, TTF_Font* font_oblique) {
  log_line("Enemy got ", category_name(categories[s]));
  draw_column(s, RIGHT_X, font_oblique);
}

void show_result(TTF_Font* font_oblique, TTF_Font* font_bold) {
  blit_at(PANEL_X, PANEL_Y, results_image, screen);
  if (best_seat == 0) {
    const bool even = has_second() && ties(second_seat, 0);
    draw_text(even ? "Draw!" : "You won", HEADLINE_X, HEADLINE_Y, font_bold);
    draw_column(0, LEFT_X, font_oblique);
    if (has_second()) draw_opponent_column(second_seat, font_oblique);
  } else {
    draw_text(ties(best_seat, 0) ? "Draw!" : "You lost!", HEADLINE_X, HEADLINE_Y, font_bold);
    draw_column(0, LEFT_X, font_oblique);
    draw_opponent_column(best_seat, font_oblique);
  }
  log_line("Before Delay");
  if (screen) SDL_Flip(screen);
  if (joystick_present)
    wait_for_any_button(WaitSite::Result);
  else
    pause_ms(RESULT_PAUSE_MS);
}

bool every_opponent_broke() {
  for (int s = 1; s < seat_count; ++s)
    if (seats[s].money > 0) return false;
  return true;
}

// The human owns the table. Only START leaves the picture; without a joystick it stays a while
// and the game ends, since there is no menu to go back to.
void show_final_win() {
  SDL_Surface* won = load_picture(WON_PATH);
  blit_at(0, 0, won, screen);
  if (screen) SDL_Flip(screen);
  if (won) SDL_FreeSurface(won);
  if (joystick_present) {
    bool start = false;
    while (!start) {
      wait_pass(WaitSite::FinalWin, [&](const SDL_Event& event) {
        if (event.type == SDL_JOYBUTTONDOWN && event.jbutton.button == BUTTON_START) start = true;
      });
    }
  } else {
    pause_ms(static_cast<Uint32>(game_speed * 100));
  }
  back_to_menu = true;
}

}  // namespace

std::string category_name(int category) {
  if (category < 0 || category >= static_cast<int>(CATEGORY_NAMES.size())) return "";
  return CATEGORY_NAMES[category];
}

void showdown(TTF_Font* font_oblique, TTF_Font* font_bold) {
  categories.fill(0);
  rank_seats();

  // The elimination game is over for a human who holds nothing once the pot is paid (a pot won
  // from below zero still counts); at exactly 0 the others would play on without a button read.
  pay_out();
  if (elimination_mode && seats[0].money <= 0) back_to_menu = true;

  if (!seats[0].in_hand) return;
  show_result(font_oblique, font_bold);
  if (elimination_mode && every_opponent_broke()) show_final_win();
}
