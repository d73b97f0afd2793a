// SPDX-License-Identifier: GPL-3.0-or-later
// The table snapshot written to the log before the human's turn.
#include "table/dump.h"

#include <string>

#include "table/seats.h"
#include "table/deal.h"
#include "table/table.h"

namespace {

// Logs the table as one seat sees it: its hole cards, the board so far, the pot, what it still has
// to pay and a line for each seat. Nothing is changed, and a round or seat out of range, or a log
// that is off, ends it before a line is built.
std::string card_text(const Card& card) {
  return card.suit + " " + card.name;
}

}  // namespace

void dump_state(const Table& table, int seat, int round) {
  if (round < 0 || round > 3) return;
  if (seat < 0 || seat >= MAX_SEATS) return;
  const Log& log = table.log;
  if (!log.on()) return;  // nothing to build the lines for
  const TableState& state = table.state;
  const Player& player = state.seats[seat];
  // Read from `hole` because `hand` is sorted by value and mixes in the board's cards from round 1
  // on.
  const std::string hole = card_text(player.hole[0]) + " | " + card_text(player.hole[1]);

  log.line("PL", seat);
  if (round == 0) {
    log.line("Your cards: ");
    log.line(hole);
  } else {
    log.line("Your cards: ", hole);
    std::string community;
    // The board is read from the deck by position: round 2 shows four cards, positions 10 to 13.
    for (int i = 0; i < BOARD_CARDS_BY_ROUND[round]; ++i) {
      if (i > 0) community += " | ";
      community += card_text(state.deck[BOARD_POSITIONS[i]]);
    }
    log.line("Community cards: ");
    log.line(community);
  }
  log.line("");
  // The bet level covers the whole hand, so the seat's own bet comes off: level 40 with 10 already
  // in leaves 30.
  log.line("Money in pot: ", state.pot.total, " | Money to bet: ", state.pot.einsatz - player.bet);

  const int seat_count = table.rules.seat_count;
  const int seated = seat_count < MAX_SEATS ? seat_count : MAX_SEATS;
  for (int i = 0; i < seated; ++i) {
    const Player& each = state.seats[i];
    log.line("   ", each.in_hand ? "      " : "(OUT!)", "   Bet & Money of Player Nr.", i, ": ",
             each.bet, "/", each.money, "    ", each.name);
  }
}
