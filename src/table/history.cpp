// The hand history, written hand by hand from what the table tells.
#include "table/history.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "table/deal.h"
#include "table/hand.h"
#include "table/setup.h"
#include "table/table.h"
#include "table/turn.h"

namespace {

constexpr char RANK_LETTERS[] = "23456789TJQKA";

// The game's suits and the letters the history writes for them.
struct SuitLetter {
  const char* suit;
  char letter;
};
constexpr SuitLetter SUIT_LETTERS[] = {{"Pik", 's'}, {"Kreuz", 'c'}, {"Herz", 'h'}, {"Karo", 'd'}};

// The streets as the summary names them, by betting round.
constexpr const char* STREET_NAMES[] = {"Flop", "Turn", "River"};
constexpr const char* STREET_MARKS[] = {"*** FLOP ***", "*** TURN ***", "*** RIVER ***"};

// The game's categories (high card .. straight flush) in the words the shown hands take. The
// ranks are left out: this game ranks some hands by its own rules (a full house by its lower
// group, a flush by all its cards), so a name with ranks could disagree with who won.
constexpr const char* CATEGORY_WORDS[] = {"high card",       "a pair",         "two pair",
                                          "three of a kind", "a straight",     "a flush",
                                          "a full house",    "four of a kind", "a straight flush"};

// The hand's state after the betting: betting_round went one past the last round it played.
// All but one seat folded (7, then one more); a betting the human stopped (5, then one more)
// goes to the showdown as a river played to its end does.
constexpr int ENDED_ONE_LEFT = 8;

std::string category_words(int category) {
  if (category < 0 || category >= static_cast<int>(std::size(CATEGORY_WORDS))) return "";
  return CATEGORY_WORDS[category];
}

std::string two_digits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

std::string hole_cards(const Player& seat) {
  return "[" + history_card(seat.hole[0]) + " " + history_card(seat.hole[1]) + "]";
}

}  // namespace

HandTime local_time_now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::string history_name(const Table& table, int seat) {
  const std::string& name = table.state.seats[seat].name;
  for (int s = 0; s < seat; ++s)
    if (table.state.seats[s].name == name) return name + "_" + std::to_string(seat + 1);
  return name;
}

std::string history_card(const Card& card) {
  std::string text(1, card.value >= 0 && card.value < 13 ? RANK_LETTERS[card.value] : '?');
  char suit = '?';
  for (const SuitLetter& known : SUIT_LETTERS)
    if (card.suit == known.suit) suit = known.letter;
  return text + suit;
}

HandHistory::HandHistory(std::ostream& out, long long game_number, HandClock clock)
    : out_(out), game_number_(game_number), clock_(clock) {}

// The hand setup shuffles first, then seats those with money: what each seat owns now is what
// it brings to the hand.
void HandHistory::deck_seeded(const Table& table, unsigned) {
  for (int s = 0; s < MAX_SEATS; ++s) {
    const Player& seat = table.state.seats[s];
    chips_[s] = seat.money;
    seated_[s] = s < table.rules.seat_count && (!table.rules.elimination_mode || seat.money > 0);
  }
}

void HandHistory::hand_opened(const Table& table) {
  const TableState& state = table.state;
  hand_.str("");
  folded_in_.fill(-1);
  level_ = state.pot.einsatz;
  street_start_ = 0;  // the blinds count as bets of the first street
  board_cards_ = 0;

  const HandTime time = clock_();
  number_ = game_number_ * HANDS_PER_GAME_NUMBER + state.hands_played + 1;
  hand_ << "PokerStars Hand #" << number_ << ": Hold'em Limit (" << state.small_bet << "/"
        << state.big_bet << ") - " << time.year << "/" << two_digits(time.month) << "/"
        << two_digits(time.day) << " " << two_digits(time.hour) << ":" << two_digits(time.minute)
        << ":" << two_digits(time.second) << "\n";
  hand_ << "Table 'Velvet Limit' " << table.rules.seat_count << "-max (Play Money) Seat #"
        << state.dealer_seat + 1 << " is the button\n";
  for (int s = 0; s < table.rules.seat_count; ++s)
    if (seated_[s])
      hand_ << "Seat " << s + 1 << ": " << history_name(table, s) << " (" << chips_[s]
            << " in chips)\n";
  // The opponents' playing styles, for the numbers kept per style; trackers skip the line.
  hand_ << "Velvet Limit profiles:";
  for (int s = 1; s < table.rules.seat_count; ++s)
    if (seated_[s]) hand_ << " " << s + 1 << "=" << state.seats[s].profile;
  hand_ << "\n";
  hand_ << history_name(table, state.small_blind_seat) << ": posts small blind "
        << state.small_blind << "\n";
  hand_ << history_name(table, state.big_blind_seat) << ": posts big blind " << state.big_blind
        << "\n";
}

std::string HandHistory::board(int from, int to, const Table& table) const {
  std::string text = "[";
  for (int i = from; i < to; ++i) {
    if (i > from) text += " ";
    text += history_card(table.state.deck[BOARD_POSITIONS[i]]);
  }
  return text + "]";
}

void HandHistory::round_dealt(const Table& table, int round) {
  if (round == 0) {
    hand_ << "*** HOLE CARDS ***\n";
    if (seated_[0])
      hand_ << "Dealt to " << history_name(table, 0) << " " << hole_cards(table.state.seats[0])
            << "\n";
    return;
  }
  if (round < 1 || round > 3) return;
  street_start_ = level_;
  const int before = board_cards_;
  board_cards_ = BOARD_CARDS_BY_ROUND[round];
  hand_ << STREET_MARKS[round - 1];
  if (round > 1) hand_ << " " << board(0, before, table);
  hand_ << " " << board(before, board_cards_, table) << "\n";
}

void HandHistory::action_taken(const Table& table, const ActionTaken& action) {
  hand_ << history_name(table, action.seat) << ": ";
  if (action.result == TURN_QUIT) {
    // The typed 'q' (or START): no more betting, the seats in the hand go to the showdown.
    hand_ << "stops the betting\n";
    return;
  }
  if (action.word == "Fold") {
    folded_in_[action.seat] = action.round;
    hand_ << "folds\n";
    return;
  }
  const int now = action.bet_before + action.paid;
  if (action.result == TURN_RAISED) {
    // In the file's words a street's amounts count from the street's start; the game counts
    // the bet level over the whole hand.
    if (level_ == street_start_)
      hand_ << "bets " << now - level_ << "\n";
    else
      hand_ << "raises " << now - level_ << " to " << now - street_start_ << "\n";
    level_ = now;
  } else if (action.paid > 0) {
    hand_ << "calls " << action.paid << "\n";
  } else {
    hand_ << "checks\n";
  }
}

void HandHistory::hand_ended(const Table& table, const HandResult& result) {
  const TableState& state = table.state;
  const int seat_count = table.rules.seat_count;
  int in_hand = 0, winners = 0, winner = -1;
  for (int s = 0; s < seat_count; ++s) {
    if (result.category[s] >= 0) ++in_hand;
    if (result.won[s] > 0) {
      ++winners;
      winner = s;
    }
  }
  const bool showdown = state.betting_round != ENDED_ONE_LEFT && in_hand >= 2;

  // A last bet nobody called: the game pays it back with the pot, the file returns it first.
  returned_to_ = -1;
  returned_ = 0;
  if (!showdown && winners == 1 && state.betting_round == ENDED_ONE_LEFT) {
    int called = 0;
    for (int s = 0; s < seat_count; ++s)
      if (s != winner && seated_[s]) called = std::max(called, state.seats[s].bet);
    returned_ = std::max(0, state.seats[winner].bet - called);
    returned_to_ = winner;
    if (returned_ > 0)
      hand_ << "Uncalled bet (" << returned_ << ") returned to " << history_name(table, winner)
            << "\n";
  }

  // The cards the game turns up: the human's, and the result panel's opponent beside them.
  int shown_opponent = -1;
  if (showdown) {
    hand_ << "*** SHOW DOWN ***\n";
    if (state.seats[0].in_hand)
      shown_opponent = state.best_seat == 0 ? (state.second_seat <= 19 ? state.second_seat : -1)
                                            : state.best_seat;
    for (int s = 0; s < seat_count; ++s) {
      if (result.category[s] < 0) continue;
      hand_ << history_name(table, s) << ": ";
      if ((s == 0 || s == shown_opponent) && state.seats[0].in_hand)
        hand_ << "shows " << hole_cards(state.seats[s]) << " ("
              << category_words(result.category[s]) << ")\n";
      else
        hand_ << (result.won[s] > 0 ? "doesn't show hand\n" : "mucks hand\n");
    }
  }
  for (int s = 0; s < seat_count; ++s)
    if (result.won[s] > 0)
      hand_ << history_name(table, s) << " collected "
            << result.won[s] - (s == returned_to_ ? returned_ : 0) << " from pot\n";
  if (!showdown && winner >= 0) hand_ << history_name(table, winner) << ": doesn't show hand\n";

  hand_ << "*** SUMMARY ***\n";
  hand_ << "Total pot " << result.pot - returned_ << " | Rake 0\n";
  if (board_cards_ > 0) hand_ << "Board " << board(0, board_cards_, table) << "\n";
  write_summary(table, result, showdown, shown_opponent);

  if (number_ > written_through_) {
    out_ << hand_.str() << "\n";
    out_.flush();
  }
  hand_.str("");
}

void HandHistory::write_summary(const Table& table, const HandResult& result, bool showdown,
                                int shown_opponent) {
  const TableState& state = table.state;
  for (int s = 0; s < table.rules.seat_count; ++s) {
    if (!seated_[s]) continue;
    const Player& seat = state.seats[s];
    hand_ << "Seat " << s + 1 << ": " << history_name(table, s);
    if (s == state.dealer_seat) hand_ << " (button)";
    if (s == state.small_blind_seat) hand_ << " (small blind)";
    if (s == state.big_blind_seat) hand_ << " (big blind)";
    const int category = result.category[s];
    const bool shown =
        showdown && category >= 0 && state.seats[0].in_hand && (s == 0 || s == shown_opponent);
    if (shown) {
      hand_ << " showed " << hole_cards(seat);
      if (result.won[s] > 0)
        hand_ << " and won (" << result.won[s] << ")";
      else
        hand_ << " and lost";
      hand_ << " with " << category_words(category) << "\n";
    } else if (result.won[s] > 0) {
      // The one seat left took the pot less what went back to it.
      hand_ << " collected (" << result.won[s] - (s == returned_to_ ? returned_ : 0) << ")\n";
    } else if (showdown && category >= 0) {
      hand_ << " mucked\n";
    } else if (folded_in_[s] > 0) {
      hand_ << " folded on the " << STREET_NAMES[folded_in_[s] - 1] << "\n";
    } else {
      // Folded before the flop, or put out by a blind that took its last money.
      hand_ << " folded before Flop" << (seat.bet == 0 ? " (didn't bet)" : "") << "\n";
    }
  }
}

long long last_hand_number(std::istream& history) {
  long long last = 0, number = 0;
  std::string line;
  // A number past any game's (a file the game did not write) is not taken: the next hand's
  // number would not fit.
  constexpr long long LARGEST_HAND_NUMBER = 1000000000LL * HANDS_PER_GAME_NUMBER;
  while (std::getline(history, line))
    if (std::sscanf(line.c_str(), "PokerStars Hand #%lld:", &number) == 1 && number >= 0 &&
        number < LARGEST_HAND_NUMBER)
      last = number;
  return last;
}

std::string play_recorded_game(Table& table, const std::string& letters, long long game_number,
                               HandClock clock) {
  std::istringstream typed(letters);
  std::istream* const letters_before = table.letters;
  table.letters = &typed;
  std::ostringstream file;
  HandHistory history(file, game_number, clock);
  table.listeners.push_back(&history);
  open_game(table);
  play_hands(table);
  table.listeners.pop_back();
  table.letters = letters_before;
  return file.str();
}
