// SPDX-License-Identifier: GPL-3.0-or-later
// The player's numbers, counted hand by hand from the table's events.
#include "records/numbers.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "ai/ai.h"
#include "records/history.h"
#include "table/hand.h"
#include "table/table.h"

namespace {

// Bounds a numbers file's figures are read within: a hand has at most MAX_SEATS seats, and no
// hand moves more money than this.
constexpr long long MOST_MONEY = 1000000000000LL;

// Adds one seat's hand to a running total, so seats of one profile can share it: two of them dealt
// in give hands 2. Whether a win counts as a showdown win depends on the whole hand's books, not
// on the seat.
void count_seat(PlayerNumbers& numbers, const HandBooks& books, const SeatBooks& seat) {
  numbers.hands += seat.dealt ? 1 : 0;
  if (seat.won > 0) ++(books.showdown() ? numbers.won_at_showdown : numbers.won_without_showdown);
  numbers.vpip += seat.vpip ? 1 : 0;
  numbers.pfr += seat.pfr ? 1 : 0;
  numbers.biggest_pot = std::max(numbers.biggest_pot, seat.collected());
  numbers.net += seat.net();
}

void write_figures(std::ostringstream& out, const PlayerNumbers& n) {
  out << " " << n.hands << " " << n.won_at_showdown << " " << n.won_without_showdown << " "
      << n.vpip << " " << n.pfr << " " << n.biggest_pot << " " << n.net;
}

// Takes the seven figures in the order write_figures puts them. On false, n may be partly filled;
// read_game_numbers stops there without adding it.
bool read_figures(std::istringstream& in, PlayerNumbers& n) {
  long long net = 0;
  if (!(in >> n.hands >> n.won_at_showdown >> n.won_without_showdown >> n.vpip >> n.pfr >>
        n.biggest_pot >> net))
    return false;
  n.net = net;
  // A seat wins once a hand at most; a pot is at most an int (the read stops beyond it).
  const auto seats = [](int count) { return count >= 0 && count <= MAX_SEATS; };
  // The counts nest: a raise before the flop is also money put in by choice, and both need a seat
  // dealt in. Hands 2, VPIP 1, PFR 2 is refused because 2 > 1.
  return seats(n.hands) && seats(n.won_at_showdown) && seats(n.won_without_showdown) &&
         n.won_at_showdown + n.won_without_showdown <= MAX_SEATS && n.vpip >= 0 &&
         n.vpip <= n.hands && n.pfr >= 0 && n.pfr <= n.vpip && n.biggest_pot >= 0 &&
         net >= -MOST_MONEY && net <= MOST_MONEY;
}

void json_player(std::ostringstream& out, const PlayerNumbers& numbers) {
  out << "{\"hands\": " << numbers.hands << ", \"won_at_showdown\": " << numbers.won_at_showdown
      << ", \"won_without_showdown\": " << numbers.won_without_showdown
      << ", \"vpip\": " << numbers.vpip << ", \"pfr\": " << numbers.pfr
      << ", \"biggest_pot\": " << numbers.biggest_pot << ", \"net\": " << numbers.net << "}";
}

void json_game(std::ostringstream& out, const GameNumbers& game) {
  out << "{\"game\": " << game.game << ", \"you\": ";
  json_player(out, game.you);
  out << ", \"money\": [";
  for (size_t i = 0; i < game.money.size(); ++i) out << (i ? ", " : "") << game.money[i];
  out << "], \"profiles\": [";
  bool first = true;
  for (int p = 0; p < PROFILE_COUNT; ++p) {
    // Profiles without hands are left out, so the comma hangs on `first` and not on p: if only
    // profiles 2 and 4 played, it comes before 4 alone.
    if (game.profiles[p].hands == 0) continue;
    out << (first ? "" : ", ") << "{\"profile\": " << p << ", \"style\": \""
        << style_name(AI_PROFILE_ROWS[p]) << "\", \"numbers\": ";
    json_player(out, game.profiles[p]);
    out << "}";
    first = false;
  }
  out << "]}";
}

std::string player_line(const char* who, const PlayerNumbers& numbers) {
  char line[200];
  // snprintf cuts the text to the buffer and still ends it. The strings percent returns live until
  // the whole call is done, so their c_str() pointers hold; %+lld writes a gain of 40 as +40.
  std::snprintf(line, sizeof line,
                "%s: %d hands, won %d at showdown and %d without, VPIP %s, PFR %s, biggest pot "
                "%d, net %+lld",
                who, numbers.hands, numbers.won_at_showdown, numbers.won_without_showdown,
                percent(numbers.vpip, numbers.hands).c_str(),
                percent(numbers.pfr, numbers.hands).c_str(), numbers.biggest_pot, numbers.net);
  return line;
}

}  // namespace

// All figures are sums but the biggest pot, which is a maximum: 300 and 120 stay 300.
void PlayerNumbers::add(const PlayerNumbers& other) {
  hands += other.hands;
  won_at_showdown += other.won_at_showdown;
  won_without_showdown += other.won_without_showdown;
  vpip += other.vpip;
  pfr += other.pfr;
  biggest_pot = std::max(biggest_pot, other.biggest_pot);
  net += other.net;
}

// Leaves game, money and last_hand alone, since they have no plain sum; all_games builds the
// joined money itself.
void GameNumbers::add(const GameNumbers& other) {
  you.add(other.you);
  for (int p = 0; p < PROFILE_COUNT; ++p) profiles[p].add(other.profiles[p]);
}

// Seat 0 is the human, and the other listed seats are counted under their profile. The money after
// the hand is worked out from the books: 500 before and a net of -20 give 480.
HandNumbers count_hand(const Table& table, const HandBooks& books, long long number) {
  HandNumbers hand;
  hand.number = number;
  for (int s = 0; s < table.rules.seat_count; ++s) {
    const SeatBooks& seat = books.seat(s);
    if (!seat.listed) continue;
    if (s == 0) {
      hand.human_listed = true;
      hand.money_before = seat.money_before;
      hand.money_after = seat.money_before + seat.net();
      count_seat(hand.you, books, seat);
      continue;
    }
    const int profile = table.state.seats[s].profile;
    // The range test guards the array index; a seat whose profile is outside the table of profiles
    // is not counted.
    if (profile >= 0 && profile < PROFILE_COUNT) count_seat(hand.profiles[profile], books, seat);
  }
  return hand;
}

void add_hand(GameNumbers& game, const HandNumbers& hand) {
  game.last_hand = hand.number;
  game.you.add(hand.you);
  for (int p = 0; p < PROFILE_COUNT; ++p) game.profiles[p].add(hand.profiles[p]);
  if (!hand.human_listed) return;
  // Money holds one value more than the hands the human was listed in. After 500 to 480 it is 500,
  // 480; a next hand from 480 to 530 drops the last 480, then adds 480 and 530, giving 500, 480,
  // 530.
  if (!game.money.empty()) game.money.pop_back();  // the chips after the hand before
  game.money.push_back(hand.money_before);
  game.money.push_back(hand.money_after);
}

NumbersCounter::NumbersCounter(long long game_number, std::ostream* kept)
    : game_number_(game_number), kept_(kept) {
  numbers_.game = static_cast<int>(game_number);
}

void NumbersCounter::deck_seeded(const Table& table, unsigned seed) {
  books_.deck_seeded(table, seed);
}

void NumbersCounter::hand_opened(const Table& table) {
  books_.hand_opened(table);
}

void NumbersCounter::round_dealt(const Table& table, int round) {
  books_.round_dealt(table, round);
}

void NumbersCounter::action_taken(const Table& table, const ActionTaken& action) {
  books_.action_taken(table, action);
}

void NumbersCounter::hand_ended(const Table& table, const HandResult& result) {
  // The books must take in the result before count_hand reads them, or the hand's winnings would
  // be missing from its figures.
  books_.hand_ended(table, result);
  const HandNumbers hand = count_hand(table, books_, hand_number(table, game_number_));
  add_hand(numbers_, hand);
  // Hands replayed on a resume still count in numbers_ but are not written twice: with
  // written_through_ at 12, hand 13 is the first one added to the file.
  if (kept_ && hand.number > written_through_) {
    *kept_ << numbers_line(hand) << "\n";
    kept_->flush();
  }
}

GameNumbers play_counted_game(Table& table, const std::string& letters, long long game_number) {
  NumbersCounter counter(game_number);
  play_listened_game(table, letters, counter);
  return counter.numbers();
}

// hand <number> <human listed> <money before> <money after> you <figures> [p<profile> <figures>]...
// Figures: hands, won at showdown, won without, VPIP, PFR, biggest pot, net.
std::string numbers_line(const HandNumbers& hand) {
  std::ostringstream out;
  out << "hand " << hand.number << " " << (hand.human_listed ? 1 : 0) << " " << hand.money_before
      << " " << hand.money_after << " you";
  write_figures(out, hand.you);
  for (int p = 0; p < PROFILE_COUNT; ++p) {
    const PlayerNumbers& n = hand.profiles[p];
    // A profile left out here reads back as zeros, because read_numbers_line starts from an empty
    // HandNumbers.
    if (n.hands == 0 && n.net == 0) continue;
    out << " p" << p;
    write_figures(out, n);
  }
  return out.str();
}

// Reads a line such as "hand 7 1 500 480 you 1 0 0 1 0 0 -20 p2 1 0 1 1 1 30 20". The hand is
// cleared first, so nothing of the line before stays in it; after false its contents are not to be
// used.
bool read_numbers_line(const std::string& line, HandNumbers& hand) {
  hand = HandNumbers();
  std::istringstream in(line);
  std::string word;
  int listed = 0;
  if (!(in >> word) || word != "hand") return false;
  if (!(in >> hand.number >> listed >> hand.money_before >> hand.money_after >> word)) return false;
  if (hand.number <= 0 || (listed != 0 && listed != 1) || word != "you") return false;
  if (std::llabs(hand.money_before) > MOST_MONEY || std::llabs(hand.money_after) > MOST_MONEY)
    return false;
  hand.human_listed = listed == 1;
  // The human has a single seat, so more than one hand dealt cannot be right for one line.
  if (!read_figures(in, hand.you) || hand.you.hands > 1) return false;
  std::array<bool, PROFILE_COUNT> seen{};
  while (in >> word) {
    int p = -1, used = 0;
    // %n gives how many characters were matched, which must be the whole word: "p3x" matches 2 of
    // its 3 and is refused.
    if (std::sscanf(word.c_str(), "p%d%n", &p, &used) != 1 || used != static_cast<int>(word.size()))
      return false;
    // The range is tested before seen[p] is read. A profile named twice is refused, as its second
    // figures would overwrite the first.
    if (p < 0 || p >= PROFILE_COUNT || seen[p]) return false;
    seen[p] = true;
    if (!read_figures(in, hand.profiles[p])) return false;
  }
  return true;
}

GameNumbers read_game_numbers(std::istream& file, int game) {
  GameNumbers numbers;
  numbers.game = game;
  std::string line;
  HandNumbers hand;
  while (std::getline(file, line)) {
    // A line that meets the end of the file has no newline and may be cut short: -20 cut to -2
    // would still parse. Numbers must grow, so a repeated hand also stops the reading and is never
    // counted twice.
    if (file.eof() || !read_numbers_line(line, hand) || hand.number <= numbers.last_hand) break;
    add_hand(numbers, hand);
  }
  return numbers;
}

long long last_counted_hand(std::istream& file) {
  return read_game_numbers(file, 0).last_hand;
}

GameNumbers all_games(const std::vector<GameNumbers>& games) {
  GameNumbers all;
  all.money.push_back(0);
  for (const GameNumbers& game : games) {
    all.add(game);
    // Joins the games by their changes, not their chips: 500, 480, 530 followed by a game of 500,
    // 450 gives 0, -20, 30, -20. Starting at 1 skips games with no money values.
    for (size_t i = 1; i < game.money.size(); ++i)
      all.money.push_back(all.money.back() + game.money[i] - game.money[i - 1]);
  }
  return all;
}

std::string numbers_json(const std::vector<GameNumbers>& games) {
  std::ostringstream out;
  out << "{\"games\": [";
  for (size_t i = 0; i < games.size(); ++i) {
    out << (i ? ",\n  " : "\n  ");
    json_game(out, games[i]);
  }
  out << "],\n\"all\": ";
  // The total goes out in the same shape as a game, with its game number left at 0.
  json_game(out, all_games(games));
  out << "}\n";
  return out.str();
}

std::vector<std::string> numbers_lines(const GameNumbers& game, const GameNumbers& all) {
  std::vector<std::string> lines = {player_line("This game", game.you),
                                    player_line("All games", all.you)};
  for (int p = 0; p < PROFILE_COUNT; ++p) {
    // The choice rests on all games, so a profile absent from this game is still listed if it
    // played in another.
    if (all.profiles[p].hands == 0) continue;
    const std::string who = style_name(AI_PROFILE_ROWS[p]);
    lines.push_back(player_line(who.c_str(), all.profiles[p]));
  }
  return lines;
}

std::string percent(int part, int whole) {
  // Multiplying before dividing keeps the fraction: 3 of 13 is 300 / 13, so 23%, where 3 / 13
  // alone would give 0.
  return std::to_string(whole > 0 ? part * 100 / whole : 0) + "%";
}
