// SPDX-License-Identifier: GPL-3.0-or-later
// How many river spots of four opponents and more the hint counts exactly: computer seats only
// (as in bot_match), and at every river each seat still in with four or more others in is a
// spot, estimated with the desktop's and with the handheld's samples and budget. Prints the
// spots, the share of them counted exactly on each, and the dearest exact count's work (in
// evaluations' time). Repeatable for a seed.
//   river_hints [--hands N] [--seed S]
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "table/deal.h"
#include "table/hand.h"
#include "table/hint.h"
#include "table/setup.h"
#include "table/table.h"
#include "table/view.h"

namespace {

struct Budget {
  const char* name;
  int samples;
  long exact_budget;
};
constexpr Budget BUDGETS[] = {{"desktop", HINT_SAMPLES, EXACT_EVALUATIONS},
                              {"handheld", HANDHELD_HINT_SAMPLES, HANDHELD_EXACT_EVALUATIONS}};
constexpr int BUDGET_COUNT = sizeof BUDGETS / sizeof BUDGETS[0];

struct Tally {
  long spots = 0;
  long exact[BUDGET_COUNT] = {};
  long dearest[BUDGET_COUNT] = {};
  Spot dearest_spot[BUDGET_COUNT];
};

void river_dealt(void* context, const Table& table, int round) {
  if (round != BETTING_ROUNDS - 1) return;
  Tally& tally = *static_cast<Tally*>(context);
  const TableState& state = table.state;
  int in_hand = 0;
  for (int s = 0; s < table.rules.seat_count; ++s) in_hand += state.seats[s].in_hand ? 1 : 0;
  if (in_hand < 5) return;
  for (int s = 0; s < table.rules.seat_count; ++s) {
    if (!state.seats[s].in_hand) continue;
    Spot spot;
    spot.hole = {card_code(state.seats[s].hole[0]), card_code(state.seats[s].hole[1])};
    spot.board_count = BOARD_SIZE;
    for (int k = 0; k < BOARD_SIZE; ++k) spot.board[k] = card_code(state.deck[BOARD_POSITIONS[k]]);
    spot.opponents = in_hand - 1;
    ++tally.spots;
    for (int b = 0; b < BUDGET_COUNT; ++b) {
      HintRandom random(spot_seed(spot, state.hands_played));
      const Chance chance =
          estimate_chance(spot, BUDGETS[b].samples, BUDGETS[b].exact_budget, random);
      if (!chance.exact) continue;
      ++tally.exact[b];
      if (chance.work <= tally.dearest[b]) continue;
      tally.dearest[b] = chance.work;
      tally.dearest_spot[b] = spot;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  long hands = 20000;
  unsigned seed = 1;
  for (int i = 1; i < argc; i += 2) {
    char* end = nullptr;
    const long value = i + 1 < argc ? std::strtol(argv[i + 1], &end, 10) : -1;
    const bool number = end && *end == 0 && value >= 0 && value <= 100000000;
    if (number && std::strcmp(argv[i], "--hands") == 0) {
      hands = value;
    } else if (number && std::strcmp(argv[i], "--seed") == 0) {
      seed = static_cast<unsigned>(value);
    } else {
      std::fprintf(stderr, "usage: river_hints [--hands N] [--seed S]\n");
      return 2;
    }
  }
  Tally tally;
  TableView view;
  view.context = &tally;
  view.round_dealt = river_dealt;
  Table table;
  table.rules.elimination_mode = false;
  table.deck_seeds = {seed, 1};
  table.log = Log::muted();
  table.view = &view;
  open_game(table);
  for (int s = 0; s < table.rules.seat_count; ++s) table.state.seats[s].is_ai = true;
  for (long hand = 0; hand < hands; ++hand) {
    setup_hand(table);
    play_hand(table, false);
    ++table.state.hands_played;
  }
  std::printf("%ld hands, %d seats, seed %u: %ld river spots with four opponents or more\n", hands,
              table.rules.seat_count, seed, tally.spots);
  for (int b = 0; b < BUDGET_COUNT; ++b) {
    const Spot& dearest = tally.dearest_spot[b];
    std::printf(
        "%-9s exact %6ld (%5.1f%%), the dearest exact count %ld evaluations (card codes"
        " %d %d | %d %d %d %d %d, %d opponents)\n",
        BUDGETS[b].name, tally.exact[b], tally.spots ? 100.0 * tally.exact[b] / tally.spots : 0.0,
        tally.dearest[b], dearest.hole[0], dearest.hole[1], dearest.board[0], dearest.board[1],
        dearest.board[2], dearest.board[3], dearest.board[4], dearest.opponents);
  }
  return 0;
}
