// SPDX-License-Identifier: GPL-3.0-or-later
// The chance to win, by sampling the unseen cards.
#include "table/hint.h"

#include <cmath>
#include <string>

#include "eval/eval.h"
#include "table/deal.h"
#include "table/showdown.h"
#include "table/table.h"

namespace {

uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

HintRandom::HintRandom(uint64_t seed) {
  for (uint32_t& word : state_) word = static_cast<uint32_t>(splitmix(seed) >> 32) | 1;
}

uint32_t HintRandom::next() {
  uint32_t t = state_[3];
  const uint32_t s = state_[0];
  state_[3] = state_[2];
  state_[2] = state_[1];
  state_[1] = s;
  t ^= t << 11;
  t ^= t >> 8;
  return state_[0] = t ^ s ^ (s >> 19);
}

Chance sample_chance(const Spot& spot, int samples, HintRandom& random) {
  const FastEval& fast = FastEval::tables();
  std::array<bool, CARD_CODES> seen{};
  HandKey known_board = FastEval::EMPTY_KEY;
  for (int k = 0; k < spot.board_count; ++k) {
    seen[spot.board[k]] = true;
    known_board += fast.card_key(spot.board[k]);
  }
  seen[spot.hole[0]] = seen[spot.hole[1]] = true;
  const HandKey hole = fast.card_key(spot.hole[0]) + fast.card_key(spot.hole[1]);

  // The unseen cards' keys; each sample shuffles the ones it needs to the front.
  std::array<HandKey, CARD_CODES> unseen{};
  int unseen_count = 0;
  for (int card = 0; card < CARD_CODES; ++card)
    if (!seen[card]) unseen[unseen_count++] = fast.card_key(card);
  const int to_deal = BOARD_SIZE - spot.board_count;

  double sum = 0, sum_of_squares = 0;
  for (int s = 0; s < samples; ++s) {
    int dealt = 0;
    auto deal = [&] {
      const int k = dealt + random.below(unseen_count - dealt);
      const HandKey key = unseen[k];
      unseen[k] = unseen[dealt];
      unseen[dealt++] = key;
      return key;
    };
    HandKey board = known_board;
    for (int k = 0; k < to_deal; ++k) board += deal();
    const Strength mine = fast.strength7(board + hole);
    int sharing = 1;
    bool beaten = false;
    for (int o = 0; o < spot.opponents && !beaten; ++o) {
      const HandKey theirs_cards = deal();
      const Strength theirs = fast.strength7(board + theirs_cards + deal());
      beaten = theirs > mine;
      sharing += theirs == mine;
    }
    const double share = beaten ? 0.0 : 1.0 / sharing;
    sum += share;
    sum_of_squares += share * share;
  }
  Chance chance;
  chance.samples = samples;
  if (samples <= 0) return chance;
  chance.share = sum / samples;
  const double variance = sum_of_squares / samples - chance.share * chance.share;
  chance.margin = 1.96 * std::sqrt((variance > 0 ? variance : 0) / samples);
  return chance;
}

Spot human_spot(const Table& table) {
  const TableState& state = table.state;
  Spot spot;
  spot.hole = {card_code(state.seats[0].hole[0]), card_code(state.seats[0].hole[1])};
  const int round = state.betting_round;
  spot.board_count = round >= 0 && round <= 3 ? BOARD_CARDS_BY_ROUND[round] : 0;
  for (int k = 0; k < spot.board_count; ++k)
    spot.board[k] = card_code(state.deck[BOARD_POSITIONS[k]]);
  spot.opponents = 0;
  for (int s = 1; s < table.rules.seat_count && s < MAX_SEATS; ++s)
    spot.opponents += state.seats[s].in_hand ? 1 : 0;
  return spot;
}

Hint hint_for(const Table& table, int samples) {
  const Spot spot = human_spot(table);
  Hint hint;
  hint.shown = true;
  if (spot.board_count == 0) {
    hint.category = spot.hole[0] % 13 == spot.hole[1] % 13 ? ONE_PAIR : HIGH_CARD;
  } else {
    std::array<CardCode, HAND_SLOTS> cards{spot.hole[0], spot.hole[1]};
    for (int k = 0; k < spot.board_count; ++k) cards[2 + k] = spot.board[k];
    hint.category = FastEval::tables().value(cards.data(), 2 + spot.board_count).category;
  }
  // The same turn gives the same hint: the seed is the hand's number and the cards the human sees.
  uint64_t seed = static_cast<uint64_t>(table.state.hands_played) << 40;
  seed ^= static_cast<uint64_t>(spot.hole[0] * CARD_CODES + spot.hole[1]) << 24;
  for (int k = 0; k < spot.board_count; ++k)
    seed = seed * 61 + static_cast<uint64_t>(spot.board[k]);
  seed = seed * 11 + static_cast<uint64_t>(spot.opponents);
  HintRandom random(seed);
  if (spot.opponents > 0) {
    hint.chance = sample_chance(spot, samples, random);
  } else {
    hint.chance.share = 1;  // everybody else folded: the pot is the human's
  }
  return hint;
}

namespace {

// The chance and its margin in whole percentage points.
long percent_of(const Hint& hint) {
  return std::lround(hint.chance.share * 100);
}
long margin_of(const Hint& hint) {
  return std::lround(hint.chance.margin * 100);
}

}  // namespace

std::string hint_line(const Hint& hint) {
  std::string line = "Hint: " + category_name(hint.category) + ", " +
                     std::to_string(percent_of(hint)) + "% to win";
  if (margin_of(hint) > 1) line += " (+-" + std::to_string(margin_of(hint)) + ")";
  return line;
}

std::string hint_chance_text(const Hint& hint) {
  if (margin_of(hint) > 1)
    return std::to_string(percent_of(hint)) + "% \xB1" + std::to_string(margin_of(hint));
  return std::to_string(percent_of(hint)) + "% to win";
}

void show_hint(Table& table) {
  if (!table.hints.on) return;
  table.hint = hint_for(table, table.hints.samples);
  table.log.line(hint_line(table.hint));
}
