// The hand-history reader of the tests: the format's published examples, line by line.
#include "history_reader.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>

namespace {

// Parses a text of poker hand histories into ReadHand records and replays the bookkeeping of each
// hand to see whether the text agrees with itself. read_hand_histories splits the text at blank
// lines, gives each block a fresh HandReader, then compares neighbouring hands for chips that do
// not carry over. Within a block the order matters: header, table line and seat lines set up the
// stacks and the seats in the hand, the play lines move chips against them, and settle adds up the
// result last. Problems go as text into one shared fault list and reading goes on, so one bad line
// can bring further faults after it.
bool starts_with(const std::string& text, const std::string& head) {
  return text.compare(0, head.size(), head) == 0;
}

bool ends_with(const std::string& text, const std::string& tail) {
  // The size test comes first because the subtraction below would wrap round for a text shorter
  // than the tail.
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A sign, a space or an empty text fails, so a number that passes here reaches atoi without a
// minus or stray characters.
bool all_digits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// "[Ah Kd 2c]" -> {"Ah", "Kd", "2c"}; empty when it is not a card list.
std::vector<std::string> cards_in(const std::string& text) {
  std::vector<std::string> cards;
  // "[]" and a malformed list both come back empty; callers notice either by the number of cards
  // they expect. The words themselves are not checked here, see_cards does that.
  if (text.size() < 2 || text.front() != '[' || text.back() != ']') return cards;
  std::istringstream words(text.substr(1, text.size() - 2));
  std::string card;
  while (words >> card) cards.push_back(card);
  return cards;
}

// Rank then suit, with T for the ten: "Td" passes, "10d" fails on its length. The length test also
// guards the two index reads.
bool is_card(const std::string& card) {
  return card.size() == 2 && std::string("23456789TJQKA").find(card[0]) != std::string::npos &&
         std::string("cdhs").find(card[1]) != std::string::npos;
}

// Zones the published examples name, by their distance from UTC in minutes. The bracket's ET
// is 5 hours behind UTC, or 4 in the American summer.
struct KnownZone {
  const char* name;
  // Positive east of UTC: CET is 60, EST is -300.
  int offset;
};
// ET is not in the table, because header() compares it with the bracket directly. A zone missing
// here gets the looser whole-quarter-hour test.
constexpr KnownZone KNOWN_ZONES[] = {
    {"UTC", 0},    {"GMT", 0},   {"WET", 0},    {"BST", 60},   {"WEST", 60},  {"CET", 60},
    {"CEST", 120}, {"EET", 120}, {"EEST", 180}, {"MSK", 180},  {"EST", -300}, {"EDT", -240},
    {"CT", -360},  {"PT", -480}, {"AEST", 600}, {"AEDT", 660}, {"JST", 540}};

// The zeros are no valid date: month 0 fails sound_clock.
struct Clock {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// Turns a clock into a count of minutes, so that two clocks can be subtracted across midnight, a
// month's end or a year's end. Seconds are left out; header() compares them on their own. The
// month must be 1 to 12, since it indexes the table.
long long minutes_of(const Clock& c) {
  // Days from a fixed origin; months of the Gregorian calendar.
  const int days_before_month[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  // The three divisions count the leap days of the years before this one; this year's own leap day
  // is added below.
  long long days = 365LL * c.year + (c.year - 1) / 4 - (c.year - 1) / 100 + (c.year - 1) / 400 +
                   days_before_month[c.month - 1] + c.day;
  const bool leap = (c.year % 4 == 0 && c.year % 100 != 0) || c.year % 400 == 0;
  // From March on the leap day has passed. In 2024, 29 February gives 31 + 29 = 60 and 1 March
  // gives 59 + 1 + 1 = 61, so the days stay consecutive.
  if (leap && c.month > 2) ++days;
  return days * 1440 + c.hour * 60 + c.minute;
}

// Must pass before minutes_of is called, because it keeps the month within that function's table.
// The day is held to 1 to 31 whatever the month.
bool sound_clock(const Clock& c) {
  return c.year >= 2000 && c.month >= 1 && c.month <= 12 && c.day >= 1 && c.day <= 31 &&
         c.hour >= 0 && c.hour < 24 && c.minute >= 0 && c.minute < 60 && c.second >= 0 &&
         c.second < 60;
}

// Pads with zeros, so a header's "9:05:07" is stored as "09:05:07" and times compare as text.
std::string clock_text(const Clock& c) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour,
                c.minute, c.second);
  return text;
}

// Indexed by street_, which runs from 0 to 3.
constexpr const char* STREETS[] = {"before the flop", "on the flop", "on the turn", "on the river"};

// Reads one hand and is then thrown away: the street, stacks and card sets start empty and are
// never reset for a second hand. It writes through references, so the hand and the fault list must
// outlive it.
class HandReader {
 public:
  HandReader(ReadHand& hand, std::vector<std::string>& faults) : hand_(hand), faults_(faults) {}

  void read(const std::vector<std::string>& lines) {
    hand_.lines = lines;
    if (lines.size() < 2) return fault("too short");
    header(lines[0]);
    table_line(lines[1]);
    size_t at = 2;
    // Seat lines count as seats only while they stand together at the top; the "Seat" lines of the
    // summary are reached later and go to summary_line.
    for (; at < lines.size() && starts_with(lines[at], "Seat "); ++at) seat_line(lines[at]);
    if (hand_.seats.size() < 2) fault("fewer than two seats");
    bool button_listed = false;
    for (const ReadSeat& seat : hand_.seats) button_listed |= seat.seat == hand_.button;
    if (!button_listed) fault("the button stands on a seat the hand does not list");
    bool summary = false;
    for (; at < lines.size(); ++at) {
      const std::string& line = lines[at];
      if (line == "*** SUMMARY ***") {
        // A hand may reach its summary without a line that ends play, so the last street is closed
        // here; end_of_play does nothing if it was already closed.
        end_of_play();
        summary = true;
      }
      // The flag stays set, so everything from the summary mark down goes to summary_line, which
      // passes over lines it does not know, the mark included.
      if (summary)
        summary_line(line);
      else
        play_line(line);
    }
    if (!summary) fault("no summary");
    // Comes last because it compares totals gathered over the whole block with the pot named in
    // the summary.
    settle();
  }

 private:
  ReadHand& hand_;
  std::vector<std::string>& faults_;
  // Moves up by one at each board line, also after a fault about the order.
  int street_ = 0;  // 0 before the flop .. 3 river
  // What a seat must have in on this street to stay in. The blinds raise it before the flop; later
  // streets start from 0.
  int level_ = 0;   // the street's highest total
  bool cards_dealt_ = false;
  bool play_over_ = false;  // the pot is being paid
  // street_total_ is cleared at each new street, while stack_left_ runs through the hand.
  std::map<std::string, int> street_total_, stack_left_;
  // in_hand_ starts with the seats not sitting out and loses a name when it folds; the showdown
  // and the last pot check rely on it.
  std::set<std::string> in_hand_, acted_on_street_, showed_down_;
  std::set<std::string> cards_seen_;

  void fault(const std::string& what) {
    faults_.push_back("hand #" + std::to_string(hand_.number) + ": " + what);
  }

  const ReadSeat* seated(const std::string& name) const { return hand_.seat_of(name); }

  // Covers the hero's cards, the board and the hands shown by others in one set, so a card that
  // turns up in two places is caught.
  void see_cards(const std::vector<std::string>& cards) {
    for (const std::string& card : cards) {
      if (!is_card(card)) fault("not a card: " + card);
      if (!cards_seen_.insert(card).second) fault("card seen twice: " + card);
    }
  }

  // Splits the first line and checks that the two times it carries are the same moment. When the
  // pattern does not fit, the hand keeps its old number and bet sizes, and the following lines are
  // still read.
  void header(const std::string& line) {
    long long number = 0;
    int small = 0, big = 0, used = 0;
    Clock local, eastern;
    char zone[16] = "";
    // The 16 counts the stored values without %n. A line cut off before "ET]" could still reach
    // 16, but then `used` stays 0; text after the bracket makes `used` shorter than the line.
    if (std::sscanf(line.c_str(),
                    "PokerStars Hand #%lld: Hold'em Limit (%d/%d) - %d/%d/%d %d:%d:%d %15[A-Z] "
                    "[%d/%d/%d %d:%d:%d ET]%n",
                    &number, &small, &big, &local.year, &local.month, &local.day, &local.hour,
                    &local.minute, &local.second, zone, &eastern.year, &eastern.month, &eastern.day,
                    &eastern.hour, &eastern.minute, &eastern.second, &used) != 16 ||
        used != static_cast<int>(line.size()))
      return fault("header without a time zone and the room's time: " + line);
    // Stored before the checks below so that their faults carry the right hand number.
    hand_.number = number;
    hand_.small_bet = small;
    hand_.big_bet = big;
    hand_.zone = zone;
    hand_.local_time = clock_text(local);
    hand_.eastern_time = clock_text(eastern);
    if (big != 2 * small) fault("the big bet is not twice the small bet");
    // Returning here keeps a month such as 13 away from minutes_of.
    if (!sound_clock(local) || !sound_clock(eastern)) return fault("no such time: " + line);
    if (local.second != eastern.second) fault("the room's time is not the same moment: " + line);
    const long long ahead = minutes_of(local) - minutes_of(eastern);  // local less ET
    if (hand_.zone == "ET") {
      if (ahead != 0) fault("the room's time is not the local ET: " + line);
      return;
    }
    for (const KnownZone& known : KNOWN_ZONES)
      if (hand_.zone == known.name) {
        // ET is 300 minutes behind UTC in winter and 240 in summer, and the header does not say
        // which, so both are tried. For 18:00 CET against 12:00 ET, 360 - 300 = 60 fits at once;
        // the same clocks in CEST give 60 and need the extra 60 to reach 120.
        const long long utc_ahead = ahead + (-300);  // local less UTC when ET is standard time
        if (utc_ahead != known.offset && utc_ahead + 60 != known.offset)
          fault("the room's time does not follow from " + hand_.zone + ": " + line);
        return;
      }
    // An unlisted zone cannot be checked by name, so its distance from ET need only be whole
    // quarter hours, at most 26 hours either way.
    if (ahead % 15 != 0 || ahead < -26 * 60 || ahead > 26 * 60)
      fault("the room's time is not a zone away: " + line);
  }

  void table_line(const std::string& line) {
    int size = 0, button = 0, used = 0;
    // As in the header, %n proves that the line ends where the pattern does.
    if (std::sscanf(line.c_str(),
                    "Table 'Velvet Limit' %d-max (Play Money) Seat #%d is the button%n", &size,
                    &button, &used) != 2 ||
        used != static_cast<int>(line.size()))
      return fault("table line: " + line);
    if (size < 2 || size > 10) fault("table size: " + line);
    hand_.button = button;
  }

  // Seat 3: Big Al (40 in chips)   or   Seat 3: Big Al (40 in chips) is sitting out
  void seat_line(const std::string& line) {
    const size_t colon = line.find(": ");
    std::string rest = line;
    ReadSeat seat;
    if (ends_with(rest, " is sitting out")) {
      seat.sitting_out = true;
      // 15 is the length of " is sitting out"; with it cut off, both forms of the line end in " in
      // chips)".
      rest.resize(rest.size() - 15);
    }
    // Searched from the right, so a name that itself holds " (" stays whole.
    const size_t open = rest.rfind(" (");
    if (colon == std::string::npos || open == std::string::npos || open < colon ||
        !ends_with(rest, " in chips)") || !all_digits(line.substr(5, colon - 5)))
      return fault("seat line: " + line);
    // Takes off the 2 characters of " (" and the 10 of " in chips)". For "Seat 3: Big Al (40 in
    // chips)" the length is 28 and open is 14, which leaves 28 - 10 - 14 - 2 = 2 characters, "40".
    const std::string chips = rest.substr(open + 2, rest.size() - 10 - open - 2);
    if (!all_digits(chips)) return fault("a stack that is not a count of chips: " + line);
    seat.seat = std::atoi(line.c_str() + 5);
    seat.name = line.substr(colon + 2, open - colon - 2);
    seat.chips = std::atoi(chips.c_str());
    // Seat numbers must rise strictly, which also catches the same number listed twice.
    if (!hand_.seats.empty() && seat.seat <= hand_.seats.back().seat)
      fault("seats out of order: " + line);
    // Asked before the seat is added, or it would find itself. Names must be unique because the
    // books are kept by name.
    if (seated(seat.name)) fault("a name seated twice: " + line);
    hand_.seats.push_back(seat);
    stack_left_[seat.name] = seat.chips;
    // A seat sitting out gets a stack but is not in the hand, so no line is demanded of it on any
    // street.
    if (!seat.sitting_out) in_hand_.insert(seat.name);
  }

  // Moves chips from the stack into the hand's and the street's books. Faults do not stop the
  // move, so a stack may fall below zero while the totals still match what the text says.
  void pay(const std::string& name, int amount, const std::string& line) {
    if (amount <= 0) fault("nothing paid: " + line);
    if (amount > stack_left_[name]) fault("a bet beyond the stack: " + line);
    stack_left_[name] -= amount;
    hand_.put_in[name] += amount;
    street_total_[name] += amount;
  }

  // Limit betting: the small bet before the flop and on the flop, the big bet on the turn and
  // river.
  int step() const { return street_ < 2 ? hand_.small_bet : hand_.big_bet; }

  // Every seat still in the hand has a line on the street that ends: a reader drops a seat
  // that never acts, and takes one that sat a street out for one that left. Only the one seat
  // left when all the others folded may end the hand without a word, as in the room's files.
  void street_ended(bool hand_over) {
    if (!(hand_over && in_hand_.size() == 1))
      for (const std::string& name : in_hand_)
        if (!acted_on_street_.count(name))
          fault(name + " is in the hand but has no line " + STREETS[street_]);
    // Each street asks for its own lines; a name kept from the last one would hide a seat that was
    // skipped.
    acted_on_street_.clear();
  }

  // Closes the last street once. An uncalled bet, the showdown mark, a collected pot and the
  // summary all call it, and whichever comes first does the work.
  void end_of_play() {
    if (play_over_) return;
    play_over_ = true;
    street_ended(true);
  }

  // Starts street `number` from its board line. `earlier` is 0 on the flop, where one card group
  // is expected; otherwise the line first repeats the board and then adds the new card.
  void street(const std::string& line, const char* mark, int number, size_t earlier) {
    if (street_ != number - 1) fault("street out of order: " + line);
    if (hand_.stopped) fault("a street after the betting stopped: " + line);
    // Runs before street_ changes, so that a missing line is reported under the street it belongs
    // to.
    street_ended(false);
    street_ = number;
    level_ = 0;
    street_total_.clear();
    std::istringstream parts(line.substr(std::string(mark).size()));
    std::string part, all;
    std::vector<std::string> groups;
    // Joins words until one ends in a bracket: "[Ah Kd 2c] [9s]" becomes the two groups "[Ah Kd
    // 2c]" and "[9s]".
    while (parts >> part) {
      all += (all.empty() ? "" : " ") + part;
      if (part.back() == ']') {
        groups.push_back(all);
        all.clear();
      }
    }
    const size_t expected_groups = earlier == 0 ? 1 : 2;
    if (groups.size() != expected_groups) return fault("street cards: " + line);
    // Compared before the new card is added, in the same order as the cards were dealt.
    if (earlier && cards_in(groups[0]) != hand_.board) fault("the earlier board differs: " + line);
    const std::vector<std::string> fresh = cards_in(groups.back());
    if (fresh.size() != (number == 1 ? 3u : 1u)) fault("new cards: " + line);
    see_cards(fresh);
    hand_.board.insert(hand_.board.end(), fresh.begin(), fresh.end());
  }

  // Applies one action of a seat to the books and checks it against the street's level. The name
  // must be seated, as the lookup is used without a null test; play_line sees to that.
  void action(const std::string& name, const std::string& what, const std::string& line) {
    const ReadSeat& seat = *seated(name);
    int n = 0, m = 0;
    const bool preflop = street_ == 0;
    const bool money = starts_with(what, "posts ") || starts_with(what, "calls ") ||
                       starts_with(what, "bets ") || starts_with(what, "raises ");
    if (play_over_ && what != "mucks hand" && what != "doesn't show hand" &&
        !starts_with(what, "shows "))
      fault("an action after the pot was paid: " + line);
    // A seat sitting out may still post a blind and fold, nothing else.
    if (seat.sitting_out && !starts_with(what, "posts ") && what != "folds")
      fault("a seat sitting out acts: " + line);
    if (hand_.stopped && money) fault("money after the betting stopped: " + line);
    if (!starts_with(what, "posts ") && !seat.sitting_out && !in_hand_.count(name) &&
        what != "mucks hand" && what != "doesn't show hand")
      fault("a seat that is out of the hand acts: " + line);
    if (starts_with(what, "posts ") && cards_dealt_) fault("a blind after the cards: " + line);
    // Any action counts as the seat's line on this street, a posted blind included.
    acted_on_street_.insert(name);

    if (starts_with(what, "posts small blind ") || starts_with(what, "posts big blind ")) {
      const std::string amount = what.substr(what.rfind(' ') + 1);
      if (!all_digits(amount)) fault("post: " + line);
      pay(name, std::atoi(amount.c_str()), line);
      // Keeps the highest post, so a smaller one that follows a larger one does not lower what the
      // others must match.
      if (street_total_[name] > level_) level_ = street_total_[name];
    } else if (what == "folds") {
      in_hand_.erase(name);
      hand_.folded[name] = true;
    } else if (what == "stops the betting") {
      // This game's own line: the human ends the betting, the seats in go to the showdown as
      // they stand; those the betting had still to ask check.
      hand_.stopped = true;
    } else if (what == "checks") {
      // The big blind may check before the flop when nobody raised, since its total already equals
      // the level. After the betting stopped, a check behind a bet is accepted.
      if (street_total_[name] != level_ && !hand_.stopped) fault("checks facing a bet: " + line);
    } else if (std::sscanf(what.c_str(), "calls %d", &n) == 1) {
      // A call names the chips added, not the total: with 5 posted and the level at 10 the line
      // reads "calls 5".
      pay(name, n, line);
      if (street_total_[name] != level_) fault("a call that does not match: " + line);
      if (preflop) hand_.voluntary_preflop[name] = true;
    } else if (std::sscanf(what.c_str(), "bets %d", &n) == 1) {
      // A bet opens a street, so before the flop, where the blinds have set a level, the line has
      // to be a raise.
      if (level_ != 0) fault("bets into a bet: " + line);
      if (n != step()) fault("a bet that is not the street's step: " + line);
      pay(name, n, line);
      level_ = street_total_[name];
    } else if (std::sscanf(what.c_str(), "raises %d to %d", &n, &m) == 2) {
      if (n != step()) fault("a raise that is not the street's step: " + line);
      // "raises 10 to 20" means a step of 10 on a level of 10, so 20 - 10 must give the old level.
      if (m - n != level_) fault("a raise not from the street's level: " + line);
      // Pays only what is missing: a seat with 5 already in that raises to 20 puts in 15.
      pay(name, m - street_total_[name], line);
      level_ = m;
      if (preflop) hand_.voluntary_preflop[name] = hand_.raised_preflop[name] = true;
    } else if (what == "mucks hand" || what == "doesn't show hand") {
      // Outside a showdown these lines are accepted without being recorded; at one, each seat may
      // have a single line.
      if (hand_.showdown && !showed_down_.insert(name).second) fault("two showdown lines: " + line);
    } else if (starts_with(what, "shows ")) {
      const size_t close = what.find(']');
      // Cuts out the brackets with their cards: in "shows [Ah Kd]" the closing one is at 12, and
      // 12 - 5 = 7 characters from position 6 give "[Ah Kd]".
      const std::vector<std::string> cards = cards_in(what.substr(6, close - 5));
      if (!hand_.showdown) fault("shows outside a showdown: " + line);
      if (!showed_down_.insert(name).second) fault("two showdown lines: " + line);
      if (cards.size() != 2) fault("shows: " + line);
      if (name == hand_.dealt_to) {
        // The hero's cards were recorded when they were dealt, so see_cards would report them as
        // seen twice; the text is compared instead.
        if (what.substr(6, close - 5) != hand_.dealt_cards) fault("the hero shows other cards");
      } else {
        see_cards(cards);
      }
      hand_.shown[name] = what.substr(6, close - 5);
    } else {
      fault("unknown action: " + line);
    }
  }

  // Tries the fixed forms of a line first and takes "name: action" last. A line that fits none of
  // them and has no ": " is a fault.
  void play_line(const std::string& line) {
    int n = 0;
    char who[64];
    if (line == "*** HOLE CARDS ***") {
      cards_dealt_ = true;
      return;
    }
    // The two numbers are the street's index and the cards already on the board.
    if (starts_with(line, "*** FLOP *** ")) return street(line, "*** FLOP ***", 1, 0);
    if (starts_with(line, "*** TURN *** ")) return street(line, "*** TURN ***", 2, 3);
    if (starts_with(line, "*** RIVER *** ")) return street(line, "*** RIVER ***", 3, 4);
    if (line == "*** SHOW DOWN ***") {
      end_of_play();
      hand_.showdown = true;
      if (in_hand_.size() < 2) fault("a showdown with fewer than two seats in the hand");
      // Keeps who reached the showdown, apart from whether the seat later shows or mucks.
      for (const std::string& name : in_hand_) hand_.at_showdown[name] = true;
      return;
    }
    if (starts_with(line, "Dealt to ")) {
      const size_t open = line.rfind(" [");
      hand_.dealt_to = line.substr(9, open - 9);
      hand_.dealt_cards = line.substr(open + 1);
      see_cards(cards_in(hand_.dealt_cards));
      const ReadSeat* seat = seated(hand_.dealt_to);
      if (!seat) fault("dealt to nobody seated: " + line);
      if (seat && seat->sitting_out) fault("cards dealt to a seat sitting out: " + line);
      return;
    }
    // The name may hold spaces, so it is read to the end of the line; 63 characters and the
    // closing zero fill `who`.
    if (std::sscanf(line.c_str(), "Uncalled bet (%d) returned to %63[^\n]", &n, who) == 2) {
      end_of_play();
      if (!seated(who)) fault("returned to nobody seated: " + line);
      // Noted apart from put_in, which keeps the full bet; settle subtracts the one from the
      // other.
      hand_.returned[who] += n;
      return;
    }
    const size_t collected = line.find(" collected ");
    if (collected != std::string::npos && ends_with(line, " from pot")) {
      end_of_play();
      const std::string name = line.substr(0, collected);
      if (!seated(name)) fault("collected by nobody seated: " + line);
      if (!in_hand_.count(name)) fault("collected by a seat out of the hand: " + line);
      // The pot may be paid only after each seat still in has shown or mucked, so the check
      // belongs to the moment of payment.
      if (hand_.showdown)
        for (const std::string& in : in_hand_)
          if (!showed_down_.count(in)) fault(in + " has no line at the showdown");
      // Added up, because a seat may collect more than once. 11 is the length of " collected ",
      // and atoi stops at the space after the number.
      hand_.collected[name] += std::atoi(line.c_str() + collected + 11);
      return;
    }
    const size_t colon = line.find(": ");
    if (colon == std::string::npos) return fault("unknown line: " + line);
    const std::string name = line.substr(0, colon);
    if (!seated(name)) {
      // A note of the room is passed over; a player's action from a name not seated would
      // lose its money.
      const std::string what = line.substr(colon + 2);
      for (const char* verb : {"posts ", "folds", "checks", "calls ", "bets ", "raises ", "shows "})
        if (starts_with(what, verb)) fault("an action of a seat not listed: " + line);
      return;
    }
    action(name, line.substr(colon + 2), line);
  }

  void summary_line(const std::string& line) {
    int total = 0, rake = 0;
    if (std::sscanf(line.c_str(), "Total pot %d | Rake %d", &total, &rake) == 2) {
      hand_.total_pot = total;
      if (rake != 0) fault("rake in play chips");
    } else if (starts_with(line, "Board ")) {
      if (cards_in(line.substr(6)) != hand_.board) fault("summary board differs: " + line);
    } else if (starts_with(line, "Seat ")) {
      const std::string button = " (button)";
      const size_t mark = line.find(button);
      const int seat = std::atoi(line.c_str() + 5);
      // Both directions are checked: the button's seat must carry the mark and no other listed
      // seat may.
      if ((mark != std::string::npos) != (seat == hand_.button))
        fault("the summary's button differs: " + line);
    }
  }

  // The books of one hand: what went in stayed in the pot or went back, and the pot went out.
  void settle() {
    // With blinds of 5 and 10 and the small blind folding, 15 went in, 5 goes back uncalled, and
    // both the pot and the amount collected must be 10.
    int in = 0, back = 0, out = 0;
    for (const auto& [name, amount] : hand_.put_in) in += amount;
    for (const auto& [name, amount] : hand_.returned) back += amount;
    for (const auto& [name, amount] : hand_.collected) out += amount;
    if (hand_.total_pot < 0) fault("no total pot");
    if (in - back != hand_.total_pot)
      fault("put in " + std::to_string(in - back) + ", pot " + std::to_string(hand_.total_pot));
    if (out != hand_.total_pot)
      fault("collected " + std::to_string(out) + ", pot " + std::to_string(hand_.total_pot));
    // Without a showdown the pot can only go to the one seat that did not fold.
    if (!hand_.showdown && in_hand_.size() != 1)
      fault("no showdown, yet " + std::to_string(in_hand_.size()) + " seats in the hand");
    bool anyone_out = false;
    for (const ReadSeat& seat : hand_.seats) anyone_out |= seat.sitting_out;
    // With a seat sitting out, the missing cards may be the hero's, so their absence is no fault.
    if (hand_.dealt_to.empty() && !anyone_out) fault("no hero cards");
    // Looks through the whole block for the game's own note, which the line readers pass over. It
    // holds pairs such as "2=4", seat then profile; words of another form are skipped.
    for (const std::string& line : hand_.lines)
      if (starts_with(line, "Velvet Limit profiles:")) {
        std::istringstream pairs(line.substr(22));
        std::string pair;
        int seat = 0, profile = 0;
        while (pairs >> pair)
          if (std::sscanf(pair.c_str(), "%d=%d", &seat, &profile) == 2)
            hand_.profiles[seat] = profile;
      }
  }
};

}  // namespace

// The pointer goes into `seats` and holds only until that list changes.
const ReadSeat* ReadHand::seat_of(const std::string& name) const {
  for (const ReadSeat& seat : seats)
    if (seat.name == name) return &seat;
  return nullptr;
}

// Looks a name up without adding it, so a player with no entry simply counts as 0.
int ReadHand::get(const std::map<std::string, int>& books, const std::string& name) const {
  const auto found = books.find(name);
  return found == books.end() ? 0 : found->second;
}

ReadFile read_hand_histories(const std::string& text) {
  ReadFile file;
  std::istringstream in(text);
  std::string line;
  // Starts with one empty block so that back() is valid from the first line on.
  std::vector<std::vector<std::string>> blocks(1);
  std::vector<int> blank_runs;  // blank lines after each block
  int blanks = 0;
  while (std::getline(in, line)) {
    if (line.empty()) {
      ++blanks;
      continue;
    }
    // A new block opens at the first text line after a gap, not at the gap itself, so blank lines
    // before the first hand make no empty block and those at the end stay in `blanks`.
    if (blanks > 0 && !blocks.back().empty()) {
      blank_runs.push_back(blanks);
      blocks.emplace_back();
    }
    blanks = 0;
    blocks.back().push_back(line);
  }
  // Still empty only when the text had no line with content; no hand is read then.
  if (blocks.back().empty()) blocks.pop_back();
  for (size_t i = 0; i < blocks.size(); ++i) {
    file.hands.emplace_back();
    // The reader is gone by the end of this statement, before another hand is added to the list it
    // refers into.
    HandReader(file.hands.back(), file.faults).read(blocks[i]);
    // The last block has no entry in blank_runs; its gap is checked after the loop, where no blank
    // line at all is allowed too.
    if (i < blank_runs.size() && blank_runs[i] != 3)
      file.faults.push_back("hand #" + std::to_string(file.hands.back().number) + ": " +
                            std::to_string(blank_runs[i]) +
                            " blank lines after it; the room's files have three");
  }
  if (!blocks.empty() && blanks != 0 && blanks != 3)
    file.faults.push_back("the file ends in " + std::to_string(blanks) + " blank lines");
  // Each seat's chips at a hand follow from the hand before; a player who is gone had none left.
  // Where this game lets a seat put in more than it has (no all-in), the file's stack covers
  // what it puts in: a stack grows to what its hand takes of it, and a seat that put its whole
  // stack in comes back with what the game says it has.
  for (size_t i = 1; i < file.hands.size(); ++i) {
    const ReadHand& last = file.hands[i - 1];
    const ReadHand& next = file.hands[i];
    if (next.number <= last.number) file.faults.push_back("hand numbers do not grow");
    for (const ReadSeat& seat : last.seats) {
      // What was left behind the bets. At 0 or below the whole stack went in, and the next hand's
      // stack is not compared.
      const int spent_to = seat.chips - last.get(last.put_in, seat.name);
      const int after =
          spent_to + last.get(last.returned, seat.name) + last.get(last.collected, seat.name);
      const ReadSeat* later = next.seat_of(seat.name);
      // With 100 chips, 30 put in and 10 returned, 80 are expected. Fewer is a fault; more, say
      // 90, passes only if the seat puts in exactly 90 in the next hand.
      if (later && spent_to > 0 && later->chips != after &&
          (later->chips < after || later->chips != next.get(next.put_in, seat.name)))
        file.faults.push_back("hand #" + std::to_string(next.number) + ": " + seat.name + " has " +
                              std::to_string(later->chips) + ", expected " + std::to_string(after));
      // A name missing from the next hand is accepted when nothing was left to it.
      if (!later && after > 0)
        file.faults.push_back("hand #" + std::to_string(next.number) + ": " + seat.name +
                              " left with chips");
    }
  }
  return file;
}
