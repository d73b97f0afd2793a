// The table snapshot written to the log before the human's turn.
#include "table/dump.h"

#include <string>

#include "log/log.h"
#include "table/cards.h"
#include "table/deal.h"
#include "table/state.h"

namespace {

std::string card_text(const Card& card) {
  return card.suit + " " + card.name;
}

}  // namespace

void dump_state(int seat, int round) {
  if (round < 0 || round > 3) return;
  if (seat < 0 || seat >= MAX_SEATS) return;
  const Player& player = seats[seat];
  const std::string hole = card_text(player.hole[0]) + " | " + card_text(player.hole[1]);

  log_line("PL", seat);
  if (round == 0) {
    log_line("Your cards: ");
    log_line(hole);
  } else {
    log_line("Your cards: ", hole);
    std::string community;
    for (int i = 0; i < BOARD_CARDS_BY_ROUND[round]; ++i) {
      if (i > 0) community += " | ";
      community += card_text(deck[BOARD_POSITIONS[i]]);
    }
    log_line("Community cards: ");
    log_line(community);
  }
  log_line("");
  log_line("Money in pot: ", pot.total, " | Money to bet: ", pot.einsatz - player.bet);

  const int seated = seat_count < MAX_SEATS ? seat_count : MAX_SEATS;
  for (int i = 0; i < seated; ++i) {
    const Player& each = seats[i];
    log_line("   ", each.in_hand ? "      " : "(OUT!)", "   Bet & Money of Player Nr.", i, ": ",
             each.bet, "/", each.money, "    ", each.name);
  }
}
