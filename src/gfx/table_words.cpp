// SPDX-License-Identifier: GPL-3.0-or-later
// The table in words: the human's buttons, cards, board, actions and results.
#include "gfx/table_words.h"

#include <array>

#include "gfx/pictures.h"
#include "gfx/text.h"
#include "platform/buttons.h"
#include "table/deal.h"
#include "table/table.h"
#include "table/turn.h"

namespace {

// By value 0 (two) to 12 (ace), and by suit as the cards carry it.
constexpr std::array<const char*, 13> RANK_WORDS = {"two",   "three", "four", "five", "six",
                                                    "seven", "eight", "nine", "ten",  "jack",
                                                    "queen", "king",  "ace"};
// Pairs the suit string a card carries with its English word; card_words looks cards up by
// comparing these strings.
struct SuitWord {
  const char* suit;
  const char* words;
};
constexpr std::array<SuitWord, 4> SUIT_WORDS = {{
    {"Pik", "spades"},
    {"Kreuz", "clubs"},
    {"Herz", "hearts"},
    {"Karo", "diamonds"},
}};

// The digits come from amount_text, so 250 gives "$250" and 1000000 gives "$1e+06".
std::string dollars(int amount) {
  return "$" + amount_text(amount);
}

// "a, b, c": the cards at these positions of the hand's deck.
std::string listed(const Deck& deck, const int* positions, int count) {
  std::string words;
  // The separator goes in front of each card but the first, so one card stands without a comma and
  // a count of 0 gives an empty string.
  for (int i = 0; i < count; ++i) words += (i ? ", " : "") + card_words(deck[positions[i]]);
  return words;
}

// A sentence ends in one mark: the panel's "You lost!" keeps its own.
std::string sentence(const std::string& words) {
  // The empty test must come first, since back() on an empty string is undefined; empty words
  // become a lone ".".
  return !words.empty() && (words.back() == '!' || words.back() == '.') ? words : words + ".";
}

}  // namespace

// Works from bets that run on through the hand: subtracting round_start_einsatz leaves what was
// bet in this round. With einsatz 40, a round start of 20, the human's bet at 20 and a step of 10,
// to_call is 20, level is 20 and bet_to is 30, so B raises.
TurnOffer turn_offer(const Table& table) {
  const Pot& pot = table.state.pot;
  const int round = table.state.betting_round;
  const int to_call = pot.einsatz - table.state.seats[0].bet;
  const int level = pot.einsatz - table.state.round_start_einsatz;
  // The fallback for when no raise is allowed; the next test overwrites it when one is. Seat 0 is
  // the human.
  BetWord bet = to_call > 0 ? BetWord::Call : BetWord::Check;
  if (raise_allowed(table, round)) bet = level > 0 ? BetWord::Raise : BetWord::Bet;
  const int step = raise_step(table, round);
  // The step and bet_to are filled in even when B calls or checks; turn_buttons reads bet_to just
  // for a bet or a raise.
  return {to_call, bet, step, level + step};
}

std::vector<PageButton> turn_buttons(const Table& table) {
  const TurnOffer offer = turn_offer(table);
  std::string bet_words;
  // Each BetWord has its case and there is no default: a new value without one would leave B's
  // label empty.
  switch (offer.bet) {
    case BetWord::Bet:
      bet_words = "Bet " + dollars(offer.bet_to);
      break;
    case BetWord::Raise:
      bet_words = "Raise to " + dollars(offer.bet_to);
      break;
    case BetWord::Call:
      bet_words = "Call";
      break;
    case BetWord::Check:
      bet_words = "Check";
      break;
  }
  return {
      {"call", offer.to_call > 0 ? "Call " + dollars(offer.to_call) : "Check", BUTTON_Y, -1},
      {"raise", bet_words, BUTTON_B, -1},
      {"fold", "Fold", BUTTON_A, -1},
  };
}

// Value 12 with "Karo" gives "ace of diamonds". A suit outside the table or a value outside 0 to
// 12 leaves its word empty, but " of " stays.
std::string card_words(const Card& card) {
  const char* suit = "";
  for (const SuitWord& entry : SUIT_WORDS)
    if (card.suit == entry.suit) suit = entry.words;
  const bool known = card.value >= 0 && card.value < static_cast<int>(RANK_WORDS.size());
  return std::string(known ? RANK_WORDS[card.value] : "") + " of " + suit;
}

std::string cards_words(const Table& table) {
  const Deck& deck = table.state.deck;
  const int round = table.state.betting_round;
  // The round indexes a table of four, so a round outside 0 to 3 counts as no board and reads
  // "none yet".
  const int board = round >= 0 && round < 4 ? BOARD_CARDS_BY_ROUND[round] : 0;
  return "You hold " + listed(deck, HOLE_CARD_POSITIONS[0], 2) +
         ". Board: " + (board ? listed(deck, BOARD_POSITIONS, board) : "none yet") + ".";
}

std::string turn_words(const Table& table) {
  const TurnOffer offer = turn_offer(table);
  const std::string call =
      offer.to_call > 0 ? dollars(offer.to_call) + " to call." : "Nothing to call.";
  return "Your turn. " + cards_words(table) + " Pot " + dollars(table.state.pot.total) + ". " +
         call;
}

// Reads the table as it stands, so it must be called before the next betting round moves
// round_start_einsatz or the seat's last_action changes; otherwise the amounts would belong to
// another round.
std::string action_words(const Table& table, int seat) {
  if (seat < 0 || seat >= MAX_SEATS) return "";
  const Player& player = table.state.seats[seat];
  const std::string& action = player.last_action;
  if (action == "Fold") return player.name + " folds.";
  if (action == "Check") return player.name + " checks.";
  // By where the round's bet stands (the seat's bet counts the earlier rounds too).
  const TableState& state = table.state;
  // With a bet of 50 and a round start of 20, the seat stands at 30 in this round.
  const int level = player.bet - state.round_start_einsatz;
  if (action == "Call") return player.name + " calls " + dollars(level) + ".";
  if (action != "Raise") return "";
  // The round's first raise after the flop is a bet.
  const int round = state.betting_round;
  // A level of exactly one step means nobody had bet before. With a step of 10, level 10 reads
  // "bets $10" and level 20 reads "raises to $20". Round 0 is left out because its blinds already
  // count as bets.
  if (round > 0 && round < 4 && level == raise_step(table, round))
    return player.name + " bets " + dollars(level) + ".";
  return player.name + " raises to " + dollars(level) + ".";
}

std::string result_words(const Table& table, const ResultPanel& panel) {
  const auto& seats = table.state.seats;
  std::string words = sentence(panel.headline) + " You: " + panel.human_hand + ".";
  // An opponent_seat outside the seats leaves the opponent's part out and keeps the index in
  // range.
  if (panel.opponent_seat >= 0 && panel.opponent_seat < MAX_SEATS)
    words += " " + seats[panel.opponent_seat].name + ": " + panel.opponent_hand + ".";
  return words + " Your money: " + dollars(seats[0].money) + ".";
}
