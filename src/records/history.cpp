// SPDX-License-Identifier: GPL-3.0-or-later
// The hand history, written hand by hand from what the table tells.
#include "records/history.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "table/deal.h"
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

constexpr long long HOUR = 3600, DAY = 24 * HOUR;
constexpr size_t MAX_ZONE_LETTERS = 6;

bool leap_year(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int days_in_month(int year, int month) {
  constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && leap_year(year) ? 29 : DAYS[month - 1];
}

// Days from 1970/01/01 to the date.
long long days_since_1970(int year, int month, int day) {
  long long days = 0;
  for (int y = 1970; y < year; ++y) days += leap_year(y) ? 366 : 365;
  for (int y = year; y < 1970; ++y) days -= leap_year(y) ? 366 : 365;
  for (int m = 1; m < month; ++m) days += days_in_month(year, m);
  return days + day - 1;
}

// The day of the month of the first Sunday (1970/01/01 was a Thursday).
int first_sunday(int year, int month) {
  const long long weekday = (days_since_1970(year, month, 1) % 7 + 7 + 4) % 7;  // 0: Sunday
  return 1 + static_cast<int>((7 - weekday) % 7);
}

// The calendar's fields as seconds from 1970, as if they were UTC.
long long seconds_of(const HandTime& time) {
  return days_since_1970(time.year, time.month, time.day) * DAY + time.hour * HOUR +
         time.minute * 60 + time.second;
}

HandTime fields_of(const std::tm& tm) {
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// The moment `utc` (seconds from 1970) on a clock `offset_minutes` from UTC.
HandTime time_at(long long utc, int offset_minutes, const std::string& zone) {
  long long seconds = utc + offset_minutes * 60LL;
  long long days = seconds >= 0 ? seconds / DAY : -((-seconds + DAY - 1) / DAY);
  seconds -= days * DAY;
  HandTime time;
  time.year = 1970;
  for (;;) {
    const int length = leap_year(time.year) ? 366 : 365;
    if (days < 0) {
      --time.year;
      days += leap_year(time.year) ? 366 : 365;
    } else if (days >= length) {
      days -= length;
      ++time.year;
    } else {
      break;
    }
  }
  time.month = 1;
  while (days >= days_in_month(time.year, time.month))
    days -= days_in_month(time.year, time.month++);
  time.day = static_cast<int>(days) + 1;
  time.hour = static_cast<int>(seconds / HOUR);
  time.minute = static_cast<int>(seconds % HOUR / 60);
  time.second = static_cast<int>(seconds % 60);
  time.utc_offset_minutes = offset_minutes;
  time.zone = zone;
  return time;
}

std::string calendar_text(const HandTime& time) {
  return std::to_string(time.year) + "/" + two_digits(time.month) + "/" + two_digits(time.day) +
         " " + two_digits(time.hour) + ":" + two_digits(time.minute) + ":" +
         two_digits(time.second);
}

}  // namespace

HandTime local_time_now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{}, utc{};
  localtime_r(&now, &local);
  gmtime_r(&now, &utc);
  char zone[16] = "";
  std::strftime(zone, sizeof zone, "%Z", &local);
  const bool named =
      std::strlen(zone) >= 1 && std::strlen(zone) <= MAX_ZONE_LETTERS &&
      std::all_of(zone, zone + std::strlen(zone), [](char c) { return c >= 'A' && c <= 'Z'; });
  const std::tm& shown = named ? local : utc;
  HandTime time{shown.tm_year + 1900, shown.tm_mon + 1, shown.tm_mday,
                shown.tm_hour,        shown.tm_min,     shown.tm_sec};
  if (named) {
    time.zone = zone;
    time.utc_offset_minutes =
        static_cast<int>((seconds_of(time) - seconds_of(fields_of(utc))) / 60);
  }
  return time;
}

HandTime eastern_time(const HandTime& local) {
  const long long utc = seconds_of(local) - local.utc_offset_minutes * 60LL;
  const int year = time_at(utc, 0, "").year;
  // 2:00 standard time on the second Sunday of March, 2:00 daylight time on the first of November.
  const long long summer_from =
      days_since_1970(year, 3, first_sunday(year, 3) + 7) * DAY + 7 * HOUR;
  const long long summer_to = days_since_1970(year, 11, first_sunday(year, 11)) * DAY + 6 * HOUR;
  const bool summer = utc >= summer_from && utc < summer_to;
  return time_at(utc, summer ? -4 * 60 : -5 * 60, "ET");
}

std::string header_time(const HandTime& local) {
  return calendar_text(local) + " " + local.zone + " [" + calendar_text(eastern_time(local)) +
         " ET]";
}

long long hand_number(const Table& table, long long game_number) {
  return game_number * HANDS_PER_GAME_NUMBER + table.state.hands_played + 1;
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

void HandHistory::deck_seeded(const Table& table, unsigned seed) {
  books_.deck_seeded(table, seed);
}

void HandHistory::hand_opened(const Table& table) {
  books_.hand_opened(table);
  const TableState& state = table.state;
  play_.str("");
  level_ = state.pot.einsatz;
  street_start_ = 0;  // the blinds count as bets of the first street
  board_cards_ = 0;
  time_ = clock_();
  number_ = hand_number(table, game_number_);

  // The game's dealer can stand on a seat its last hand put out, which the file does not list:
  // the button is then where it stood before, on the nearest listed seat behind it.
  button_ = state.dealer_seat;
  for (int step = 0; step < table.rules.seat_count && !books_.seat(button_).listed; ++step)
    button_ = (button_ + table.rules.seat_count - 1) % table.rules.seat_count;

  play_ << history_name(table, state.small_blind_seat) << ": posts small blind "
        << state.small_blind << "\n";
  play_ << history_name(table, state.big_blind_seat) << ": posts big blind " << state.big_blind
        << "\n";
}

void HandHistory::write_head(std::ostream& out, const Table& table) const {
  const TableState& state = table.state;
  out << "PokerStars Hand #" << number_ << ": Hold'em Limit (" << state.small_bet << "/"
      << state.big_bet << ") - " << header_time(time_) << "\n";
  out << "Table 'Velvet Limit' " << table.rules.seat_count << "-max (Play Money) Seat #"
      << button_ + 1 << " is the button\n";
  for (int s = 0; s < table.rules.seat_count; ++s) {
    const SeatBooks& seat = books_.seat(s);
    if (!seat.listed) continue;
    out << "Seat " << s + 1 << ": " << history_name(table, s) << " (" << seat.stack()
        << " in chips)" << (seat.dealt ? "" : " is sitting out") << "\n";
  }
  // The opponents' playing styles, for a reader who wants them; trackers skip the line.
  out << "Velvet Limit profiles:";
  for (int s = 1; s < table.rules.seat_count; ++s)
    if (books_.seat(s).listed) out << " " << s + 1 << "=" << state.seats[s].profile;
  out << "\n";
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
  books_.round_dealt(table, round);
  if (round == 0) {
    play_ << "*** HOLE CARDS ***\n";
    if (books_.seat(0).dealt)
      play_ << "Dealt to " << history_name(table, 0) << " " << hole_cards(table.state.seats[0])
            << "\n";
    // A seat its blind put out sits out the hand: it folds before anyone acts.
    for (int s = 0; s < table.rules.seat_count; ++s)
      if (books_.seat(s).listed && !books_.seat(s).dealt)
        play_ << history_name(table, s) << ": folds\n";
    return;
  }
  if (round < 1 || round >= BETTING_ROUNDS) return;
  street_start_ = level_;
  const int before = board_cards_;
  board_cards_ = BOARD_CARDS_BY_ROUND[round];
  play_ << STREET_MARKS[round - 1];
  if (round > 1) play_ << " " << board(0, before, table);
  play_ << " " << board(before, board_cards_, table) << "\n";
}

void HandHistory::action_taken(const Table& table, const ActionTaken& action) {
  books_.action_taken(table, action);
  play_ << history_name(table, action.seat) << ": ";
  if (action.result == TURN_QUIT) {
    // The typed 'q' (or START): no more betting, the seats in the hand go to the showdown as
    // they stand. Each seat the betting had still to ask puts in nothing more: it checks, so a
    // reader keeps it in the hand and at the showdown.
    play_ << "stops the betting\n";
    const int seat_count = table.rules.seat_count;
    for (int step = 1; step < seat_count; ++step) {
      const int s = (action.seat + step) % seat_count;
      const Player& seat = table.state.seats[s];
      if (seat.in_hand && !seat.acted) play_ << history_name(table, s) << ": checks\n";
    }
    return;
  }
  if (action.word == "Fold") {
    play_ << "folds\n";
    return;
  }
  const int now = action.bet_before + action.paid;
  if (action.result == TURN_RAISED) {
    // In the file's words a street's amounts count from the street's start; the game counts
    // the bet level over the whole hand.
    if (level_ == street_start_)
      play_ << "bets " << now - level_ << "\n";
    else
      play_ << "raises " << now - level_ << " to " << now - street_start_ << "\n";
    level_ = now;
  } else if (action.paid > 0) {
    play_ << "calls " << action.paid << "\n";
  } else {
    play_ << "checks\n";
  }
}

void HandHistory::hand_ended(const Table& table, const HandResult& result) {
  books_.hand_ended(table, result);
  const TableState& state = table.state;
  const int seat_count = table.rules.seat_count;
  const bool showdown = books_.showdown();
  const int returned_to = books_.returned_to();

  // A last bet nobody called: the game pays it back with the pot, the file returns it first.
  if (returned_to >= 0 && books_.seat(returned_to).returned > 0)
    play_ << "Uncalled bet (" << books_.seat(returned_to).returned << ") returned to "
          << history_name(table, returned_to) << "\n";

  // The cards the game turns up: the human's, and the result panel's opponent beside them.
  int shown_opponent = NO_SEAT;
  if (showdown) {
    play_ << "*** SHOW DOWN ***\n";
    if (state.seats[0].in_hand)
      shown_opponent = state.best_seat != 0 ? state.best_seat : state.second_seat;
    for (int s = 0; s < seat_count; ++s) {
      if (!books_.seat(s).at_showdown) continue;
      play_ << history_name(table, s) << ": ";
      if ((s == 0 || s == shown_opponent) && state.seats[0].in_hand)
        play_ << "shows " << hole_cards(state.seats[s]) << " ("
              << category_words(result.category[s]) << ")\n";
      else
        play_ << (result.won[s] > 0 ? "doesn't show hand\n" : "mucks hand\n");
    }
  }
  int winner = -1;
  for (int s = 0; s < seat_count; ++s)
    if (result.won[s] > 0) {
      play_ << history_name(table, s) << " collected " << books_.seat(s).collected()
            << " from pot\n";
      winner = s;
    }
  if (!showdown && winner >= 0) play_ << history_name(table, winner) << ": doesn't show hand\n";

  play_ << "*** SUMMARY ***\n";
  play_ << "Total pot " << books_.pot() << " | Rake 0\n";
  if (board_cards_ > 0) play_ << "Board " << board(0, board_cards_, table) << "\n";
  write_summary(play_, table, shown_opponent);

  if (number_ > written_through_) {
    write_head(out_, table);
    out_ << play_.str() << "\n\n\n";
    out_.flush();
  }
  play_.str("");
}

void HandHistory::write_summary(std::ostream& out, const Table& table, int shown_opponent) const {
  const TableState& state = table.state;
  for (int s = 0; s < table.rules.seat_count; ++s) {
    const SeatBooks& books = books_.seat(s);
    if (!books.listed) continue;
    const Player& seat = state.seats[s];
    out << "Seat " << s + 1 << ": " << history_name(table, s);
    if (s == button_) out << " (button)";
    if (s == state.small_blind_seat) out << " (small blind)";
    if (s == state.big_blind_seat) out << " (big blind)";
    const bool shown =
        books.at_showdown && state.seats[0].in_hand && (s == 0 || s == shown_opponent);
    if (shown) {
      out << " showed " << hole_cards(seat);
      if (books.won > 0)
        out << " and won (" << books.won << ")";
      else
        out << " and lost";
      out << " with " << category_words(books.category) << "\n";
    } else if (books.won > 0) {
      out << " collected (" << books.collected() << ")\n";
    } else if (books.at_showdown) {
      out << " mucked\n";
    } else if (books.folded_in > 0) {
      out << " folded on the " << STREET_NAMES[books.folded_in - 1] << "\n";
    } else {
      // Folded before the flop, or sat out the hand its blind put it out of.
      out << " folded before Flop" << (books.put_in == 0 ? " (didn't bet)" : "") << "\n";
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
