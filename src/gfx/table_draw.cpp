// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the poker table: background, cards, panels, dealer marker and action icons.
#include "gfx/table_draw.h"

#include <array>

#include "gfx/display.h"
#include "gfx/layout.h"
#include "gfx/pictures.h"
#include "gfx/table_words.h"
#include "gfx/text.h"
#include "log/log.h"
#include "platform/platform.h"
#include "table/deal.h"
#include "table/table.h"

namespace {

// The card regions of each betting round, in drawing order.
constexpr int ROUND_COUNT = 4;
// A null entry is padding that draw_regions_of_round skips. Each later row repeats the board cards
// of the one before, so round 3 alone draws all five; the opponents' card backs belong to round 0
// only.
constexpr const char* ROUND_REGIONS[ROUND_COUNT][4] = {
    {"Hole Cards", "Enemy Cards", nullptr, nullptr},
    {"Hole Cards", "Flop", nullptr, nullptr},
    {"Hole Cards", "Flop", "Turn", nullptr},
    {"Hole Cards", "Flop", "Turn", "River"},
};

// The offset from a seat's card to its action icon, and from a bet text to the dealer marker.
constexpr Point ICON_OFFSET = {-14, 30};
constexpr Point DEALER_OFFSET = {20, 5};

// The turn's mark: a gold rim, TURN_MARK_WIDTH pixels wide, TURN_MARK_GAP outside the plates.
constexpr Uint8 TURN_MARK[3] = {255, 200, 40};
constexpr Uint16 TURN_MARK_WIDTH = 2;
constexpr int TURN_MARK_GAP = 1;

// Seats beyond the table's 8 are never drawn, whatever seat_count says.
int seats_at_table(const Table& table) {
  // A seat_count of 10 gives 8, so loops from seat 1 stop at 7 and their k - 1 lookups at index 6.
  const int seat_count = table.rules.seat_count;
  return seat_count < MAX_SEATS ? seat_count : MAX_SEATS;
}

void draw_card(SDL_Surface* cards_image, const Card& card, Point at) {
  SDL_Rect clip = card_clip(card);
  blit_at(at.x, at.y, cards_image, screen, &clip);
}

// Both ends are included, and one index picks the card's place in the deck and its place on the
// screen: 0 to 2 are the flop, 3 the turn, 4 the river.
void draw_community(SDL_Surface* cards_image, const Deck& cards, int first, int last) {
  for (int i = first; i <= last; ++i)
    draw_card(cards_image, cards[BOARD_POSITIONS[i]], community_card_pos[i]);
}

// The faces come from `cards`, while `table` only tells which opponents still hold a hand. An
// unknown name draws nothing.
void draw_region_of(const Display& display, const Table& table, const std::string& name,
                    const Deck& cards) {
  if (name == "Background") {
    blit_at(0, 0, display.background_image, screen);
  } else if (name == "Hole Cards") {
    draw_card(display.cards_image, cards[HOLE_CARD_POSITIONS[0][0]], human_card_pos[0]);
    draw_card(display.cards_image, cards[HOLE_CARD_POSITIONS[0][1]], human_card_pos[1]);
  } else if (name == "Flop") {
    draw_community(display.cards_image, cards, 0, 2);
  } else if (name == "Turn") {
    draw_community(display.cards_image, cards, 3, 3);
  } else if (name == "River") {
    draw_community(display.cards_image, cards, 4, 4);
  } else if (name == "Enemy Cards") {
    for (int k = 1; k < seats_at_table(table); ++k) {
      if (!table.state.seats[k].in_hand) continue;
      SDL_Rect clip = card_back_clip;
      // Seat 0 is the human, who has no entry in the opponent tables, so seat k is found at k - 1
      // here and in the loops below.
      const Point at = opponent_card_pos[k - 1];
      blit_at(at.x, at.y, display.cards_image, screen, &clip);
    }
  }
}

void draw_regions_of_round(const Display& display, const Table& table, const Deck& cards,
                           int round) {
  // The round is an index into ROUND_REGIONS, so one outside 0 to 3 must stop here; it draws no
  // cards.
  if (round < 0 || round >= ROUND_COUNT) return;
  for (const char* region : ROUND_REGIONS[round])
    if (region) draw_region_of(display, table, region, cards);
}

// B's label for each BetWord, and how far left of its place it starts.
struct BetLabel {
  const char* text;
  int dx;
};
// Picked by the integer value of the offer's BetWord, so the rows must stay in the order of that
// enum.
constexpr std::array<BetLabel, 4> BET_LABELS = {{
    {"B-Bet", -1},
    {"B-Raise", -7},
    {"B-Call", -7},
    {"B-Check", -7},
}};

// The labels say what the turn would do with the current blind level (gfx/table_words.h).
void draw_buttons(const Table& table, TTF_Font* font) {
  const TurnOffer offer = turn_offer(table);
  const Point y_label = button_label_pos[0];
  const Point a_label = button_label_pos[1];
  const Point b_label = button_label_pos[2];

  // With nothing to call the button reads as a check, and a negative amount is never shown.
  if (offer.to_call <= 0)
    draw_text("Y-Check", y_label.x - 1, y_label.y, font);
  else
    draw_text("Y-Call $" + amount_text(offer.to_call), y_label.x - 4, y_label.y, font);

  const BetLabel& bet = BET_LABELS[static_cast<int>(offer.bet)];
  draw_text(bet.text, b_label.x + bet.dx, b_label.y, font);

  draw_text("A-Fold", a_label.x - 7, a_label.y, font);
}

// The third position holds the bet and also anchors the dealer marker in draw_enemy_stats, so
// moving it moves both.
void draw_player_stats(const Table& table, TTF_Font* font) {
  const Player& human = table.state.seats[0];
  draw_text(table.state.human_name, player_stats_pos[0].x, player_stats_pos[0].y, font);
  draw_text("$" + amount_text(human.money), player_stats_pos[1].x, player_stats_pos[1].y, font);
  draw_text("$" + amount_text(human.bet), player_stats_pos[2].x, player_stats_pos[2].y, font);
}

void draw_money_in_pot(const Table& table, TTF_Font* font) {
  const TableState& state = table.state;
  draw_text("Pot:  $" + amount_text(state.pot.total), pot_text_pos.x, pot_text_pos.y, font);
  // Placed relative to the pot text, 5 pixels left and 12 down, so the two lines move together.
  draw_text("Hands: " + amount_text(state.hands_played), pot_text_pos.x - 5, pot_text_pos.y + 12,
            font);
}

void draw_enemy_stats(const Display& display, const Table& table, TTF_Font* font) {
  const int dealer_seat = table.state.dealer_seat;
  for (int i = 1; i < seats_at_table(table); ++i) {
    const Player& seat = table.state.seats[i];
    const Point name = opponent_name_pos[i - 1];
    const Point money = opponent_money_pos[i - 1];
    const Point bet = opponent_bet_pos[i - 1];
    const std::string shown_name = fitted_text(seat.name, font, opponent_name_width[i - 1]);
    // Outside elimination mode a seat with no money still shows its name, $0 and its bet. In
    // elimination mode the same seat shows "Out!" once it has left the hand.
    if (!table.rules.elimination_mode || seat.money > 0) {
      draw_text(shown_name, name.x, name.y, font);
      draw_text("$" + amount_text(seat.money), money.x, money.y, font);
      draw_text("$" + amount_text(seat.bet), bet.x, bet.y, font);
    } else if (!seat.in_hand) {
      draw_text(shown_name, name.x, name.y, font);
      draw_text("Out!", money.x, money.y, font);
    }
    // Broke but still in the hand (its last money is in the pot): nothing.
  }

  // The human's bet lies in player_stats_pos, not in the opponent tables, so seat 0 is handled
  // apart and returns before the log line below.
  if (dealer_seat == 0) {
    const Point human_bet = player_stats_pos[2];
    blit_at(human_bet.x + DEALER_OFFSET.x, human_bet.y + DEALER_OFFSET.y, display.dealer_image,
            screen);
    return;
  }
  // Checked against the position table, as dealer_seat - 1 indexes it; a bet text at (200, 50)
  // puts the marker at (220, 55).
  if (dealer_seat >= 1 && dealer_seat <= static_cast<int>(opponent_bet_pos.size())) {
    const Point bet = opponent_bet_pos[dealer_seat - 1];
    blit_at(bet.x + DEALER_OFFSET.x, bet.y + DEALER_OFFSET.y, display.dealer_image, screen);
  }
  log_line("Dealer: ", dealer_seat);
}

// The order of the tests matters. A blank action wins over everything, so a seat out of the hand
// with " " gets no icon; being out then wins over the last action, so a folded seat whose last
// action was "Raise" gets the out icon. Any other action gives null, which draw_action_icons
// skips.
const SDL_Rect* icon_for(const Player& seat) {
  if (seat.last_action == " ") return nullptr;
  if (!seat.in_hand) return &icon_out_clip;
  if (seat.last_action == "Check") return &icon_check_clip;
  if (seat.last_action == "Call") return &icon_call_clip;
  if (seat.last_action == "Raise") return &icon_raise_clip;
  return nullptr;
}

}  // namespace

void draw_region(const Display& display, const Table& table, const std::string& name) {
  draw_region_of(display, table, name, table.state.deck);
}

// An unknown name draws nothing. Only "Enemy Stats" uses `display`, for the dealer marker's
// picture.
void draw_panel(const Display& display, const Table& table, const std::string& name,
                TTF_Font* font) {
  if (name == "Buttons")
    draw_buttons(table, font);
  else if (name == "Player Stats")
    draw_player_stats(table, font);
  else if (name == "Money in Pot")
    draw_money_in_pot(table, font);
  else if (name == "Enemy Stats")
    draw_enemy_stats(display, table, font);
}

void draw_round_cards(const Display& display, const Table& table) {
  draw_regions_of_round(display, table, table.state.deck, table.state.betting_round);
}

// Paints straight onto `screen`, which must already exist since its format is read first. Anything
// drawn over the plates' edges later covers the rim.
void draw_turn_mark() {
  const Uint32 lit = SDL_MapRGB(screen->format, TURN_MARK[0], TURN_MARK[1], TURN_MARK[2]);
  for (const Area& plate : {human_plate, buttons_plate}) {
    // The rim starts one pixel outside the plate and runs inwards: a plate at x 10, 50 wide, gives
    // x 9 and w 52, so the left side covers columns 9 and 10 and the right side 59 and 60.
    const int x = plate.x - TURN_MARK_GAP, y = plate.y - TURN_MARK_GAP;
    const int w = plate.w + 2 * TURN_MARK_GAP, h = plate.h + 2 * TURN_MARK_GAP;
    // Top, bottom, left, right. The sides overlap at the corners, which does no harm as all are
    // filled with one solid colour.
    SDL_Rect sides[] = {
        {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w), TURN_MARK_WIDTH},
        {static_cast<Sint16>(x), static_cast<Sint16>(y + h - TURN_MARK_WIDTH),
         static_cast<Uint16>(w), TURN_MARK_WIDTH},
        {static_cast<Sint16>(x), static_cast<Sint16>(y), TURN_MARK_WIDTH, static_cast<Uint16>(h)},
        {static_cast<Sint16>(x + w - TURN_MARK_WIDTH), static_cast<Sint16>(y), TURN_MARK_WIDTH,
         static_cast<Uint16>(h)},
    };
    // SDL_FillRect may clip the rectangle it is given in place, so the sides are a local array
    // that is not const.
    for (SDL_Rect& side : sides) SDL_FillRect(screen, &side, lit);
  }
}

void draw_action_icons(const Display& display, const Table& table) {
  const auto& seats = table.state.seats;
  for (int k = 1; k < seats_at_table(table); ++k) {
    const Player& seat = seats[k];
    if (seat.name == table.state.human_name) continue;  // the human's seat never shows an icon
    const SDL_Rect* icon = icon_for(seat);
    if (!icon) continue;
    // blit_at takes a clip that is not const, so the shared icon rectangle is copied first.
    SDL_Rect clip = *icon;
    const Point card = opponent_card_pos[k - 1];
    // A card at (100, 40) puts its icon at (86, 70), so draw the icons after the cards or the
    // overlap is hidden.
    blit_at(card.x + ICON_OFFSET.x, card.y + ICON_OFFSET.y, display.action_icons_image, screen,
            &clip);
  }
}
