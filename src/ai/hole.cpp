// SPDX-License-Identifier: GPL-3.0-or-later
// The decision before the flop: the two hole cards' starting-hand group, the group's chances and
// calling limit, corrected for the profile and the bet on the table.
#include <array>
#include <climits>

#include "ai/ai.h"
#include "ai/analysis.h"
#include "cards/cards.h"
#include "cards/random.h"

namespace {

// Rank letters by card value: 0 is the deuce, 12 the ace.
constexpr char RANK_LETTERS[] = "23456789TJQKA";
static_assert(sizeof(RANK_LETTERS) == 13 + 1, "one letter per value");

// Starting-hand group (0 best .. 8 worst) by the two letters: row = one card, column = the
// other, both from the ace down. Suits play no part, so the grid is symmetric; read the lower
// left half against the group lists. Irregular on purpose: A9..A2 are 7 while K9..K2 are 8;
// Q9 and T8 are 7 while J8, T7 and 97 are 8; every unpaired code of 8 and below is 7.
// clang-format off
constexpr int GROUP_GRID[13][13] = {
    //       A  K  Q  J  T  9  8  7  6  5  4  3  2
    /* A */ {0, 2, 3, 4, 4, 7, 7, 7, 7, 7, 7, 7, 7},
    /* K */ {2, 1, 4, 5, 5, 8, 8, 8, 8, 8, 8, 8, 8},
    /* Q */ {3, 4, 1, 5, 5, 7, 8, 8, 8, 8, 8, 8, 8},
    /* J */ {4, 5, 5, 1, 5, 6, 8, 8, 8, 8, 8, 8, 8},
    /* T */ {4, 5, 5, 5, 2, 6, 7, 8, 8, 8, 8, 8, 8},
    /* 9 */ {7, 8, 7, 6, 6, 3, 6, 8, 8, 8, 8, 8, 8},
    /* 8 */ {7, 8, 8, 8, 7, 6, 5, 7, 7, 7, 7, 7, 7},
    /* 7 */ {7, 8, 8, 8, 8, 8, 7, 5, 7, 7, 7, 7, 7},
    /* 6 */ {7, 8, 8, 8, 8, 8, 7, 7, 5, 7, 7, 7, 7},
    /* 5 */ {7, 8, 8, 8, 8, 8, 7, 7, 7, 5, 7, 7, 7},
    /* 4 */ {7, 8, 8, 8, 8, 8, 7, 7, 7, 7, 5, 7, 7},
    /* 3 */ {7, 8, 8, 8, 8, 8, 7, 7, 7, 7, 7, 5, 7},
    /* 2 */ {7, 8, 8, 8, 8, 8, 7, 7, 7, 7, 7, 7, 5},
};
// clang-format on

constexpr bool grid_is_symmetric() {
  for (int r = 0; r < 13; ++r)
    for (int c = 0; c < 13; ++c)
      if (GROUP_GRID[r][c] != GROUP_GRID[c][r]) return false;
  return true;
}
static_assert(grid_is_symmetric(), "a code and its reverse are the same hand");

constexpr int WEAKEST_GROUP = 8;

// A group's chances in percent and Mitgehen_bis, the highest Pot.einsatz it goes along with.
struct StartingRow {
  int raise, call, fold, limit;
};

// Groups 5 to 7 are played only by profiles with at least `needs` starting_hands; the others
// take the `otherwise` row. ANY marks the groups with a single row.
constexpr int ANY = INT_MIN;
struct GroupStart {
  int needs;
  StartingRow plays;
  StartingRow otherwise;
};

// clang-format off
constexpr std::array<GroupStart, 9> GROUP_STARTS = {{
    // group    needs  {raise, call, fold, Mitgehen_bis}  the same below `needs`
    /* 0 */ {ANY,  {100,   0,   0, 100}, {100,   0,   0, 100}},
    /* 1 */ {ANY,  {100,   0,   0, 100}, {100,   0,   0, 100}},
    /* 2 */ {ANY,  { 80,  20,   0, 100}, { 80,  20,   0, 100}},
    /* 3 */ {ANY,  { 60,  40,   0, 100}, { 60,  40,   0, 100}},
    /* 4 */ {ANY,  { 50,  50,   0, 100}, { 50,  50,   0, 100}},
    /* 5 */ {1,    { 15,  60,  25,  70}, {  0,  25,  75,  60}},
    /* 6 */ {2,    {  0,  50,  50,  40}, {  0,   0, 100,  20}},
    /* 7 */ {3,    {  0,  50,  50,  30}, {  0,   0, 100,  10}},
    /* 8 */ {ANY,  {  0,   0, 100,   0}, {  0,   0, 100,   0}},
}};
// clang-format on

StartingRow starting_row(int group, int starting_hands) {
  const GroupStart& start = GROUP_STARTS[group];
  return starting_hands >= start.needs ? start.plays : start.otherwise;
}

int letter_index(char letter) {
  for (int value = 0; value < 13; ++value)
    if (RANK_LETTERS[value] == letter) return 12 - value;
  return -1;
}

}  // namespace

std::string cpp_to_int(const Card& higher, const Card& lower) {
  std::string code;
  for (const Card* card : {&higher, &lower})
    code += (card->value >= 0 && card->value <= 12) ? RANK_LETTERS[card->value] : '?';
  return code;
}

int hand_group(const std::string& code) {
  if (code.size() != 2) return WEAKEST_GROUP;
  const int row = letter_index(code[0]);
  const int column = letter_index(code[1]);
  if (row < 0 || column < 0) return WEAKEST_GROUP;
  return GROUP_GRID[row][column];
}

Judgement judge_hole(const Log& log, Random& random, const AiProfile& profile, const AiTurn& turn,
                     bool verbose) {
  const AiSeat& seat = turn.seat;
  const int einsatz = turn.einsatz;
  const int risk = profile.riskyness;
  const std::string code = cpp_to_int(seat.hand[1], seat.hand[0]);
  if (verbose) log.text("Analyzing hand...", code, "...");
  const int group = hand_group(code);
  if (verbose) log.text("finished. Give it a group...");

  const StartingRow row = starting_row(group, profile.starting_hands);
  Chances c{row.raise, row.call, row.fold};
  int mitgehen_bis = row.limit;
  if (verbose) {
    log.line("..finished");
    log.line();
    log.line("Cards: ", code);
    log.line("Group: ", group, " with chances:   Raise ", c.raise, " | Call ", c.call, " | Fold ",
             c.fold);
  }

  const int players = turn.players;
  if (players <= 1) {
    if (verbose) log_no_one_left(log);
    return {"Call", c};
  }
  if (players <= 3 && draw(random, 10) <= 4) return {"Call", c};

  const bool nothing_to_call = seat.bet == einsatz;
  if (nothing_to_call) {
    c.call += c.fold;
    c.fold = 0;
  }
  if (risk != 0 && c.fold < 100) mitgehen_bis += 3 * risk;

  if (verbose) log.text("Pot.einsatz = ", einsatz, " | Mitgehen_bis = ", mitgehen_bis, "  ");
  if (mitgehen_bis < einsatz) {
    if (verbose) log.text("Too high risk - Out of here.");
    c = {0, 0, 100};
  }
  if (verbose) log.line();

  if (einsatz / 1.5 < mitgehen_bis && risk != 0 && c.fold < 100) {
    c.raise += 2 * risk - 25;
    c.call += 25 - 2 * risk;
  }

  if (c.fold < 90 && nothing_to_call) {
    if (verbose) log.line("No Bet in - Raises chances for call and bet.");
    if (c.call <= 25) {
      if (c.raise > 0) {
        c.raise += c.call;
        c.call = 0;
      } else {
        c.call = 100;
        c.fold = 0;
      }
    } else if (c.raise <= 0) {
      c.call += 25;
      c.fold -= 25;
    } else {
      c.call -= 25;
      c.raise += 25;
    }
  }

  clamp_chances(c);
  if (verbose)
    log.line("New chances after correcting <0 / >100:  Raise ", c.raise, " | Call ", c.call,
             " | Fold ", c.fold);
  if (risk != 0 && c.fold > 0 && c.fold < 100) {
    if (verbose) log.line(" Old Chances ( c,r,f ) : ", c.call, " ", c.raise, " ", c.fold, " ");
    apply_riskyness(c, risk);
  }
  clamp_chances(c);
  if (verbose) log.line("Definite Chances ( c,r,f ) : ", c.call, " ", c.raise, " ", c.fold, " ");
  return {"", c};
}

std::string analyze_hole(const Log& log, Random& random, const AiProfile& profile,
                         const AiTurn& turn, bool verbose) {
  return answer(random, judge_hole(log, random, profile, turn, verbose), profile.take_best);
}
