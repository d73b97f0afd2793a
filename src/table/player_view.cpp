// A player's own view of the table in the terminal.
#include "table/player_view.h"

#include <cctype>
#include <string>

#include "table/deal.h"
#include "table/showdown.h"
#include "table/table.h"
#include "table/turn.h"

namespace {

// Turns the table's events into lines of text for the human in seat 0. A hand opens, then each
// betting round brings its deal, questions and actions, and the hand's end closes it. The handlers
// only read the table. What they carry from one call to the next is round_base_, which hand_opened
// and round_dealt set and round_level subtracts, so a round's bets print wrong if its deal is not
// announced first.
constexpr int HUMAN = 0;
constexpr int ROUND_QUIT = 5;  // betting_round after the human stopped the betting with q

constexpr std::array<const char*, 13> RANKS = {"2", "3",  "4", "5", "6", "7", "8",
                                               "9", "10", "J", "Q", "K", "A"};
// By the suits' order in the card table ("Pik", "Kreuz", "Herz", "Karo"): spades, clubs, hearts,
// diamonds.
constexpr std::array<const char*, 4> SUIT_SYMBOLS = {"\u2660", "\u2663", "\u2665", "\u2666"};
constexpr std::array<const char*, 4> SUIT_LETTERS = {"s", "c", "h", "d"};
// card_text uses an index found in SUIT_NAMES on either suit array, so a shorter array would be
// read past its end.
static_assert(SUIT_SYMBOLS.size() == SUIT_NAMES.size() && SUIT_LETTERS.size() == SUIT_NAMES.size(),
              "one symbol and one letter per suit");

constexpr std::array<const char*, 4> STREETS = {"", "Flop", "Turn", "River"};

// The sign goes before the dollar. Negative money does occur: a seat with $3 that posts a $5 blind
// shows as -$2.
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

// Hyphens are dropped and case is folded, so "en_US.UTF-8" becomes "en_us.utf8" and one search
// covers both spellings.
bool names_utf8(const char* locale) {
  std::string name;
  for (const char* c = locale; *c; ++c)
    if (*c != '-') name += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
  return name.find("utf8") != std::string::npos;
}

}  // namespace

// Value 0 is "2" and 12 is "A". A suit or value outside the tables prints as "?" instead of
// indexing out of range.
std::string card_text(const Card& card, bool utf8) {
  const auto& suits = utf8 ? SUIT_SYMBOLS : SUIT_LETTERS;
  std::string suit = "?";
  for (std::size_t i = 0; i < SUIT_NAMES.size(); ++i)
    if (card.suit == SUIT_NAMES[i]) suit = suits[i];
  const bool known = card.value >= 0 && card.value < static_cast<int>(RANKS.size());
  return (known ? RANKS[card.value] : "?") + suit;
}

bool locale_is_utf8(const char* lc_all, const char* lc_ctype, const char* lang) {
  // The first non-empty value decides even when it says no: LC_ALL "C" beats LANG "en_US.UTF-8".
  for (const char* value : {lc_all, lc_ctype, lang})
    if (value && *value) return names_utf8(value);
  return false;
}

std::string PlayerView::cards(const Card* first, int count) const {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i ? " " : "") + card_text(first[i], utf8_);
  return text;
}

// `einsatz` grows over the whole hand, so the level at the round's start is taken off: 20 at the
// flop and 30 now means this round's bet is $10.
int PlayerView::round_level(const Table& table) const {
  return table.state.pot.einsatz - round_base_;
}

void PlayerView::hand_opened(const Table& table) {
  const TableState& state = table.state;
  round_base_ = 0;
  out_ << "\n== Hand " << state.hands_played + 1 << ": " << state.seats[state.dealer_seat].name
       << " deal" << (state.dealer_seat == HUMAN ? "" : "s") << "; blinds "
       << says(table, state.small_blind_seat, "post", "posts") << " " << money(state.small_blind)
       << ", " << says(table, state.big_blind_seat, "post", "posts") << " "
       << money(state.big_blind) << " ==" << std::endl;
}

void PlayerView::round_dealt(const Table& table, int round) {
  const TableState& state = table.state;
  // Set before the early returns, so every round gets its base. Before the flop it is 0, which
  // makes the blinds count as that round's bets.
  round_base_ = round == 0 ? 0 : state.pot.einsatz;
  if (round == 0) {
    if (state.seats[HUMAN].in_hand)
      out_ << "Your cards: " << cards(state.seats[HUMAN].hole.data(), 2) << std::endl;
    return;
  }
  if (round < 1 || round > 3) return;
  Card board[BOARD_SIZE];
  const int shown = BOARD_CARDS_BY_ROUND[round];
  // The board is read from the deck in dealing order; a seat's hand is sorted by value and has
  // lost that order.
  for (int i = 0; i < shown; ++i) board[i] = state.deck[BOARD_POSITIONS[i]];
  out_ << STREETS[round] << ": " << cards(board, shown) << "   (pot " << money(state.pot.total)
       << ")" << std::endl;
}

void PlayerView::human_asked(const Table& table) {
  const TableState& state = table.state;
  const Player& human = state.seats[HUMAN];
  // Both figures cover the whole hand, so round_base_ plays no part: level 30 with 20 already put
  // in leaves $10 to call.
  const int to_call = state.pot.einsatz - human.bet > 0 ? state.pot.einsatz - human.bet : 0;
  const int round = state.betting_round;
  out_ << "Pot " << money(state.pot.total) << ", you have " << money(human.money) << ".";
  if (!typed_) {
    out_ << " To call: " << money(to_call) << "." << std::endl;
    return;
  }
  // One line with every letter the turn takes (table/human.cpp): k facing a bet calls too.
  const std::string call = to_call > 0 ? "call " + money(to_call) : "check";
  // With no raise allowed, b is described as the call or check it amounts to.
  std::string bet = call + " (no more raises)";
  if (raise_allowed(table, round)) {
    // Bets are named by the round's level, not by the chips owed: level 20 and step 20 give "raise
    // to $40", while level 0 gives "bet $20".
    const int to = round_level(table) + raise_step(table, round);
    bet = round_level(table) > 0 ? "raise to " + money(to) : "bet " + money(to);
  }
  // The prompt ends without a newline, so it is flushed to be visible while the human types.
  out_ << " c/k: " << call << ", b: " << bet << ", f: fold, q: stop betting > " << std::flush;
}

void PlayerView::human_chose(const Table&, const DeviceChoice& choice) {
  // Letter 0 means the input has ended. It is handled first because it would otherwise be printed
  // as an unknown letter.
  if (choice.letter == 0) {
    out_ << "\nNothing more can be read: the game ends." << std::endl;
    return;
  }
  const std::string known = "bcfkq";
  if (known.find(choice.letter) == std::string::npos)
    out_ << "'" << choice.letter << "' is no move here: type b, c, k, f or q, then Enter."
         << std::endl;
}

void PlayerView::letters_dropped(const Table&, const std::string& dropped) {
  out_ << "One letter a turn: \"" << dropped << "\" after it was dropped." << std::endl;
}

void PlayerView::action_taken(const Table& table, const ActionTaken& action) {
  const int s = action.seat;
  if (action.result == TURN_QUIT) {
    out_ << says(table, s, "stop", "stops") << " the betting: the hand goes to the showdown."
         << std::endl;
    return;
  }
  // A fold is recognised by the seat having left the hand, not by the action's result.
  if (!table.state.seats[s].in_hand) {
    out_ << says(table, s, "fold", "folds") << std::endl;
    return;
  }
  if (action.result == TURN_RAISED) {
    const int level = round_level(table);
    // After the flop, a level of exactly one step means nobody had bet yet in the round. Before
    // the flop the blinds are already a bet, so it is always a raise.
    const bool first_bet = action.round > 0 && level == raise_step(table, action.round);
    out_ << (first_bet ? says(table, s, "bet", "bets") + " "
                       : says(table, s, "raise", "raises") + " to ")
         << money(level) << std::endl;
    return;
  }
  // Tested after the raise, since a raise can cost chips too and would read as a call.
  if (action.paid > 0) {
    out_ << says(table, s, "call", "calls") << " " << money(action.paid) << std::endl;
    return;
  }
  out_ << says(table, s, "check", "checks") << std::endl;
}

void PlayerView::hand_ended(const Table& table, const HandResult& result) {
  const TableState& state = table.state;
  const int seat_count = table.rules.seat_count;
  // Cards are shown only when at least two seats are left; a lone winner's hand stays hidden.
  const bool shown = seats_in_hand(table) > 1;
  if (shown) {
    if (state.betting_round == ROUND_QUIT)
      out_ << "The rest of the board, not dealt, decides who wins." << std::endl;
    for (int s = 0; s < seat_count; ++s) {
      if (!state.seats[s].in_hand) continue;
      out_ << says(table, s, "show", "shows") << " " << cards(state.seats[s].hole.data(), 2) << " ("
           << category_name(result.category[s]) << ")" << std::endl;
    }
  }
  for (int s = 0; s < seat_count; ++s) {
    // Seats that tie each get a line with their own share: a pot of $25 split two ways prints $13
    // and $12.
    if (result.won[s] <= 0) continue;
    if (shown)
      out_ << says(table, s, "win", "wins") << " " << money(result.won[s]) << " with "
           << category_name(result.category[s]) << std::endl;
    else
      out_ << says(table, s, "take", "takes") << " the pot of " << money(result.won[s])
           << (state.seats[s].in_hand ? ": everybody else folded" : "") << std::endl;
  }
  out_ << "You have " << money(state.seats[HUMAN].money) << "." << std::endl;
  if (table.rules.elimination_mode && state.seats[HUMAN].money <= 0)
    out_ << "You are out of money: the game is over." << std::endl;
}
