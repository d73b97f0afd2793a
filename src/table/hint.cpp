// SPDX-License-Identifier: GPL-3.0-or-later
// The hint at the human's turn: the human's spot read from the table, its estimate, its words.
#include "table/hint.h"

#include <cmath>
#include <string>

#include "table/deal.h"
#include "table/showdown.h"
#include "table/table.h"

Spot human_spot(const Table& table) {
  const TableState& state = table.state;
  Spot spot;
  spot.hole = {card_code(state.seats[0].hole[0]), card_code(state.seats[0].hole[1])};
  const int round = state.betting_round;
  // A betting round outside 0 to BETTING_ROUNDS - 1 gives an empty board, so the table of board
  // sizes is not read past its ends.
  spot.board_count = round >= 0 && round < BETTING_ROUNDS ? BOARD_CARDS_BY_ROUND[round] : 0;
  for (int k = 0; k < spot.board_count; ++k)
    spot.board[k] = card_code(state.deck[BOARD_POSITIONS[k]]);
  spot.opponents = 0;
  for (int s = 1; s < table.rules.seat_count && s < MAX_SEATS; ++s)
    spot.opponents += state.seats[s].in_hand ? 1 : 0;
  return spot;
}

Hint hint_for(const Table& table, int samples, long exact_budget) {
  const Spot spot = human_spot(table);
  Hint hint;
  hint.shown = true;
  hint.category = spot_category(spot);
  // The seed depends only on the spot and the hand's number, so asking again at an unchanged spot
  // starts from the same seed.
  HintRandom random(spot_seed(spot, table.state.hands_played));
  hint.chance = estimate_chance(spot, samples, exact_budget, random);
  return hint;
}

namespace {

// The chance and its margin in whole percentage points.
long percent_of(const Hint& hint) {
  // lround takes halves away from zero: a share of 0.625 becomes 63.
  return std::lround(hint.chance.share * 100);
}
long margin_of(const Hint& hint) {
  // An exact chance gives 0 here, which is how both texts below come to leave its margin out.
  return hint.chance.exact ? 0 : std::lround(hint.chance.margin * 100);
}

}  // namespace

std::string hint_line(const Hint& hint) {
  std::string line = "Hint: " + category_name(hint.category) + ", " +
                     std::to_string(percent_of(hint)) + "% to win";
  // The test is on the rounded margin: 0.014 becomes 1 and stays hidden, 0.016 becomes 2 and is
  // written as (+-2).
  if (margin_of(hint) > 1) line += " (+-" + std::to_string(margin_of(hint)) + ")";
  return line;
}

std::string hint_chance_text(const Hint& hint) {
  if (margin_of(hint) > 1)
    return std::to_string(percent_of(hint)) + "% \xB1" + std::to_string(margin_of(hint));
  return std::to_string(percent_of(hint)) + "% to win";
}

void show_hint(Table& table) {
  // With hints off, table.hint keeps whatever it held before.
  if (!table.hints.on) return;
  table.hint = hint_for(table, table.hints.samples, table.hints.exact_evaluations);
  table.log.line(hint_line(table.hint));
}
