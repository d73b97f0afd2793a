// SPDX-License-Identifier: GPL-3.0-or-later
// A player's own view of the table in the terminal.
#include "terminal/player_view.h"

#include <cctype>
#include <string>

#include "table/deal.h"
#include "table/hint.h"
#include "table/showdown.h"
#include "table/table.h"
#include "table/turn.h"

namespace {

// Turns what the table reports into plain English lines on the player's stream. hand_opened resets
// the view's account of the hand, round_dealt notes the bet level at which the round begins, and
// the lines about actions and the prompt take their amounts relative to that level. Finished lines
// go through line(), which folds them to COLUMNS and drops them while quiet. The account itself is
// kept up while quiet too, so that going_on can pick up in the middle of a hand.
constexpr int HUMAN = 0;

// Indexed by a card's value: 0 is "2", 8 is "10" and 12 is "A".
constexpr std::array<const char*, 13> RANKS = {"2", "3",  "4", "5", "6", "7", "8",
                                               "9", "10", "J", "Q", "K", "A"};
// By the suits' order in the card table ("Pik", "Kreuz", "Herz", "Karo"): spades, clubs, hearts,
// diamonds.
constexpr std::array<const char*, 4> SUIT_SYMBOLS = {"\u2660", "\u2663", "\u2665", "\u2666"};
constexpr std::array<const char*, 4> SUIT_LETTERS = {"s", "c", "h", "d"};
// card_text uses a suit's position in SUIT_NAMES as the index into both tables, so a shorter table
// would be read past its end.
static_assert(SUIT_SYMBOLS.size() == SUIT_NAMES.size() && SUIT_LETTERS.size() == SUIT_NAMES.size(),
              "one symbol and one letter per suit");

// Indexed by betting round. Round 0 has no name because round_dealt returns before it uses one.
constexpr std::array<const char*, 4> STREETS = {"", "Flop", "Turn", "River"};

// The sign goes before the dollar, so -20 reads "-$20". A seat's money can fall below zero, since
// bet_to takes the full difference whatever the seat owns.
std::string money(int amount) {
  return amount < 0 ? "-$" + std::to_string(-amount) : "$" + std::to_string(amount);
}

// "You raise" or "Ruby raises": the human is "You", with the verb's plain form.
std::string says(const Table& table, int seat, const char* you, const char* others) {
  const std::string name = table.state.seats[seat].name;
  return seat == HUMAN ? name + " " + you : name + " " + others;
}

int seats_in_hand(const Table& table) {
  int in = 0;
  for (int s = 0; s < table.rules.seat_count; ++s) in += table.state.seats[s].in_hand;
  return in;
}

// Hyphens are dropped and letters lowered before the search, so "en_US.UTF-8" is compared as
// "en_us.utf8".
bool names_utf8(const char* locale) {
  std::string name;
  for (const char* c = locale; *c; ++c)
    if (*c != '-') name += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
  return name.find("utf8") != std::string::npos;
}

// Columns a line takes: each UTF-8 character one column (the suit symbols are narrow).
std::size_t columns(const std::string& text) {
  std::size_t n = 0;
  // Bytes of the form 10xxxxxx continue a character and are not counted: "A♠" is four bytes but
  // two columns.
  for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

}  // namespace

// Cuts one line off the front at a time until the rest fits. With width 10, "aaaa bbbb cccc" is
// cut at its second space and gives "aaaa bbbb" and "  cccc". The width must be greater than the
// indent's two columns, or the rest would never get shorter.
std::vector<std::string> fit_columns(const std::string& line, std::size_t width) {
  std::vector<std::string> lines;
  std::string rest = line;
  const std::string indent = "  ";
  while (columns(rest) > width) {
    // The last space at which the part before it still fits; none: cut at the width.
    std::size_t cut = std::string::npos, shown = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
      // A cut is only considered at the first byte of a character, so no UTF-8 character is split.
      if ((static_cast<unsigned char>(rest[i]) & 0xC0) == 0x80) continue;
      if (shown == width) {
        if (cut == std::string::npos) cut = i;
        break;
      }
      // Spaces within the indent's width don't count as a break: cutting there would put the same
      // indent back and make no progress.
      if (rest[i] == ' ' && shown > indent.size()) cut = i;
      ++shown;
    }
    if (cut == std::string::npos) cut = rest.size();
    std::size_t kept = cut;
    while (kept > 0 && rest[kept - 1] == ' ') --kept;
    lines.push_back(rest.substr(0, kept));
    std::size_t next = cut;
    while (next < rest.size() && rest[next] == ' ') ++next;
    rest = indent + rest.substr(next);
  }
  lines.push_back(rest);
  return lines;
}

std::string card_text(const Card& card, bool utf8) {
  const auto& suits = utf8 ? SUIT_SYMBOLS : SUIT_LETTERS;
  std::string suit = "?";
  for (std::size_t i = 0; i < SUIT_NAMES.size(); ++i)
    if (card.suit == SUIT_NAMES[i]) suit = suits[i];
  // A value outside the table shows as "?", as does an unknown suit, instead of indexing past the
  // end.
  const bool known = card.value >= 0 && card.value < static_cast<int>(RANKS.size());
  return (known ? RANKS[card.value] : "?") + suit;
}

// The first variable with a value decides alone: LC_ALL "C" gives false even when LANG is
// "en_US.UTF-8".
bool locale_is_utf8(const char* lc_all, const char* lc_ctype, const char* lang) {
  for (const char* value : {lc_all, lc_ctype, lang})
    if (value && *value) return names_utf8(value);
  return false;
}

std::string PlayerView::cards(const Card* first, int count) const {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i ? " " : "") + card_text(first[i], utf8_);
  return text;
}

void PlayerView::line(const std::string& text) {
  if (quiet_) return;
  for (const std::string& part : fit_columns(text, COLUMNS)) out_ << part << "\n";
  out_ << std::flush;
  // The text has just ended the prompt's line, so end_prompt must not add another line break.
  prompt_open_ = false;
}

void PlayerView::lines(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) line(text);
}

void PlayerView::end_prompt() {
  if (prompt_open_) out_ << std::endl;
  prompt_open_ = false;
}

// The pot's level runs over the whole hand. If it stood at 20 when the round began and is now 60,
// the level in this round is 40.
int PlayerView::round_level(const Table& table) const {
  return table.state.pot.einsatz - round_base_;
}

void PlayerView::hand_opened(const Table& table) {
  const TableState& state = table.state;
  round_base_ = 0;
  in_hand_ = true;
  // No round is dealt yet, which keeps going_on from showing a board left over from the hand
  // before.
  round_ = -1;
  line("");
  line("== Hand " + std::to_string(state.hands_played + 1) + ": " +
       state.seats[state.dealer_seat].name + " deal" + (state.dealer_seat == HUMAN ? "" : "s") +
       "; blinds " + says(table, state.small_blind_seat, "post", "posts") + " " +
       money(state.small_blind) + ", " + says(table, state.big_blind_seat, "post", "posts") + " " +
       money(state.big_blind) + " ==");
}

void PlayerView::round_dealt(const Table& table, int round) {
  const TableState& state = table.state;
  // Before the flop the base stays 0 so that the blinds, already posted, count as a bet to be
  // raised.
  round_base_ = round == 0 ? 0 : state.pot.einsatz;
  round_ = round;
  if (round == 0) {
    if (state.seats[HUMAN].in_hand) line("Your cards: " + cards(state.seats[HUMAN].hole.data(), 2));
    return;
  }
  if (round < 1 || round >= BETTING_ROUNDS) return;
  Card board[BOARD_SIZE];
  const int shown = BOARD_CARDS_BY_ROUND[round];
  // The board is not stored apart: its cards are read from fixed positions in the deck, and only
  // as many as this round has turned up.
  for (int i = 0; i < shown; ++i) board[i] = state.deck[BOARD_POSITIONS[i]];
  line(std::string(STREETS[round]) + ": " + cards(board, shown) + "   (pot " +
       money(state.pot.total) + ")");
}

// With a step of 10 and nothing bet in the round this gives "bet $10", and once that bet stands,
// "raise to $20".
std::string PlayerView::bet_words(const Table& table) const {
  const int round = table.state.betting_round;
  if (!raise_allowed(table, round)) return "";
  const int to = round_level(table) + raise_step(table, round);
  return round_level(table) > 0 ? "raise to " + money(to) : "bet " + money(to);
}

void PlayerView::human_asked(const Table& table) {
  // Set even while quiet, so that going_on can ask again for a turn that was reached silently.
  asked_ = true;
  const TableState& state = table.state;
  const Player& human = state.seats[HUMAN];
  const int to_call = state.pot.einsatz - human.bet > 0 ? state.pot.einsatz - human.bet : 0;
  if (table.hints.on && table.hint.shown) line(hint_line(table.hint));
  const std::string standing =
      "Pot " + money(state.pot.total) + ", you have " + money(human.money) + ".";
  if (!typed_) {
    line(standing + " To call: " + money(to_call) + ".");
    return;
  }
  // The turn's letters (table/human.cpp): k facing a bet calls too. Each part fits the prompt
  // line within 80 columns, the pot's line stands above it.
  line("Your turn. " + standing);
  const std::string call = to_call > 0 ? "call " + money(to_call) : "check";
  const std::string bet = bet_words(table);
  // The prompt goes straight to the stream because it must stay on an open line, so it needs its
  // own test for quiet.
  if (quiet_) return;
  // When the cap is reached b is described by the call or check it turns into, as apply_action
  // does with a refused "Bet".
  out_ << "c/k: " << call << ", b: " << (bet.empty() ? call + " (no more raises)" : bet)
       << ", f: fold, q: stop > " << std::flush;
  prompt_open_ = true;
}

void PlayerView::human_chose(const Table&, const DeviceChoice& choice) {
  asked_ = false;
  prompt_open_ = false;  // the player's Enter ended the prompt's line
  // No Enter came from the player here, so the prompt's line is ended by this view.
  if (choice.letter == 0) {
    if (!quiet_) out_ << "\n";
    line("Nothing more can be read: the game ends.");
    return;
  }
  if (choice.letter == NUMBERS_LETTER && typed_) {
    if (numbers_) lines(numbers_());
    return;
  }
  const std::string known = "bcfkq";
  if (known.find(choice.letter) == std::string::npos)
    line(std::string("'") + choice.letter +
         "' is no move here: type b, c, k, f or q (n: numbers), then Enter.");
}

void PlayerView::letters_dropped(const Table&, const std::string& dropped) {
  out_ << "One letter a turn: \"" << dropped << "\" after it was dropped." << std::endl;
}

// The order of the tests matters. A quit is told first, and a fold is recognised by the seat
// having left the hand, since its result is TURN_DONE like that of a call or check. Those two are
// told apart by what was paid, so a "Bet" that the cap turned into a call reads as a call.
void PlayerView::action_taken(const Table& table, const ActionTaken& action) {
  const int s = action.seat;
  if (action.result == TURN_QUIT) {
    line(says(table, s, "stop", "stops") + " the betting: the hand goes to the showdown.");
    return;
  }
  if (!table.state.seats[s].in_hand) {
    line(says(table, s, "fold", "folds"));
    return;
  }
  if (action.result == TURN_RAISED) {
    const int level = round_level(table);
    // After the flop a level of exactly one step means nobody had bet in the round: with a step of
    // 20, level 20 reads "bets $20" and level 40 "raises to $40". Before the flop it is always a
    // raise, over the blinds.
    const bool first_bet = action.round > 0 && level == raise_step(table, action.round);
    line((first_bet ? says(table, s, "bet", "bets") + " "
                    : says(table, s, "raise", "raises") + " to ") +
         money(level));
    return;
  }
  if (action.paid > 0) {
    line(says(table, s, "call", "calls") + " " + money(action.paid));
    return;
  }
  line(says(table, s, "check", "checks"));
}

void PlayerView::hand_ended(const Table& table, const HandResult& result) {
  const TableState& state = table.state;
  const int seat_count = table.rules.seat_count;
  // Cards are shown only when at least two seats are left to compare. Otherwise the winner just
  // takes the pot and no hand is named.
  const bool shown = state.hand_end != HandEnd::OneLeft && seats_in_hand(table) > 1;
  in_hand_ = false;
  if (shown) {
    if (state.hand_end == HandEnd::Stopped)
      line("The rest of the board, not dealt, decides who wins.");
    for (int s = 0; s < seat_count; ++s) {
      if (!state.seats[s].in_hand) continue;
      line(says(table, s, "show", "shows") + " " + cards(state.seats[s].hole.data(), 2) + " (" +
           category_name(result.category[s]) + ")");
    }
  }
  for (int s = 0; s < seat_count; ++s) {
    // Each seat that was paid gets its own line, so a split pot names every winner with its share.
    if (result.won[s] <= 0) continue;
    if (shown)
      line(says(table, s, "win", "wins") + " " + money(result.won[s]) + " with " +
           category_name(result.category[s]));
    else
      line(says(table, s, "take", "takes") + " the pot of " + money(result.won[s]) +
           (state.seats[s].in_hand ? ": everybody else folded" : ""));
  }
  line("You have " + money(state.seats[HUMAN].money) + ".");
  if (table.rules.elimination_mode && state.seats[HUMAN].money <= 0)
    line("You are out of money: the game is over.");
}

// Quiet must be switched off before this call, or line() drops all of it. The hand, the round and
// the open question come from what the view noted while quiet.
void PlayerView::going_on(const Table& table, int game_number) {
  const TableState& state = table.state;
  line("Game " + std::to_string(game_number) + " goes on " + (in_hand_ ? "in" : "at") + " hand " +
       std::to_string(state.hands_played + 1) + ", " + std::to_string(table.rules.seat_count) +
       " seats: you have " + money(state.seats[HUMAN].money) + ".");
  if (!in_hand_) return;
  // Where the hand stands: the human's cards and the board so far.
  if (state.seats[HUMAN].in_hand) line("Your cards: " + cards(state.seats[HUMAN].hole.data(), 2));
  if (round_ >= 1 && round_ < BETTING_ROUNDS) {
    Card board[BOARD_SIZE];
    const int shown = BOARD_CARDS_BY_ROUND[round_];
    for (int i = 0; i < shown; ++i) board[i] = state.deck[BOARD_POSITIONS[i]];
    line("Board: " + cards(board, shown) + "   (pot " + money(state.pot.total) + ")");
  }
  if (asked_) human_asked(table);  // the turn it went live at, asked while quiet
}
