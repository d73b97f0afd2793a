// SPDX-License-Identifier: GPL-3.0-or-later
// The computer opponents' shared parts: the profiles, the dispatcher by betting round, and the
// corrections and the final choice every analysis ends with.
#include "ai/ai.h"

#include "ai/analysis.h"
#include "cards/random.h"
#include "eval/eval.h"
#include "log/log.h"

// The twelve playing styles, by row number.
const std::array<AiProfile, 12> AI_PROFILE_ROWS = {{
    // riskyness, starting_hands, take_best
    {2, 3, true},    // 0
    {-5, 2, true},   // 1
    {7, 3, true},    // 2
    {0, 2, true},    // 3
    {6, 1, true},    // 4
    {-5, 3, true},   // 5
    {10, 3, false},  // 6
    {4, 2, true},    // 7
    {7, 2, true},    // 8
    {8, 3, false},   // 9
    {0, 2, false},   // 10
    {6, 2, true},    // 11
}};

std::string style_name(const AiProfile& profile) {
  const int risk = profile.riskyness;
  std::string name = risk < 0    ? "Timid"
                     : risk <= 2 ? "Calm"
                     : risk <= 5 ? "Keen"
                     : risk <= 6 ? "Bold"
                     : risk <= 8 ? "Wild"
                                 : "Rash";
  if (profile.starting_hands <= 1) name += " tight";
  if (profile.starting_hands >= 3) name += " loose";
  if (!profile.take_best) name += " moody";
  return name;
}

namespace {

// The analysis of each betting round 0 to 3, with the name the log gives it.
struct RoundAnalysis {
  const char* name;
  Analysis run;
};
const std::array<RoundAnalysis, 4> ROUND_ANALYSES = {{
    {"analyze_hole", analyze_hole},
    {"analyze_flop", analyze_flop},
    {"analyze_turn", analyze_turn},
    {"analyze_river", analyze_river},
}};

// The starting chances (raise, call, fold) by handart, one column per betting round. On the
// flop and the river high card and one pair are read from the cards (low_hand_chances: at the
// river from the same slots 1 to 4 of its seven cards, which are not the highest ones, and
// slots 5 and 6 are not looked at); their cells there are never used.
constexpr int SUITED_STRAIGHT_ROW = 9;
// clang-format off
constexpr std::array<std::array<Chances, 3>, 10> STARTING_CHANCES = {{
    //  flop          turn          river
    {{{  0,  0,   0}, {  0,  0, 100}, {  0,  0,   0}}},  // 0 high card
    {{{  0,  0,   0}, {  0, 55,  45}, {  0,  0,   0}}},  // 1 one pair
    {{{ 70, 30,   0}, { 60, 40,   0}, { 60, 40,   0}}},  // 2 two pairs
    {{{ 80, 20,   0}, { 70, 30,   0}, { 70, 30,   0}}},  // 3 trips
    {{{ 30, 60,  10}, { 30, 60,  10}, { 30, 60,  10}}},  // 4 straight, hole cards of two suits
    {{{100,  0,   0}, {100,  0,   0}, {100,  0,   0}}},  // 5 flush
    {{{100,  0,   0}, {100,  0,   0}, {100,  0,   0}}},  // 6 full house
    {{{100,  0,   0}, {100,  0,   0}, {100,  0,   0}}},  // 7 quads
    {{{100,  0,   0}, {100,  0,   0}, {100,  0,   0}}},  // 8 straight flush
    {{{ 90, 10,   0}, { 90, 10,   0}, {100,  0,   0}}},  // 4 straight, hole cards of one suit
}};
// clang-format on
constexpr std::array<bool, 3> READS_CARDS = {true, false, true};

}  // namespace

std::string decide(const Log& log, Random& random, const AiProfile& profile, const AiTurn& turn,
                   bool verbose) {
  const AiSeat& seat = turn.seat;
  const int round = turn.round;
  if (verbose) {
    log.line(seat.name, " using ai ", seat.profile_row);
    log.line("Riskyness: ", profile.riskyness, " Starting Hands: ", profile.starting_hands,
             " Take best: ", profile.take_best);
    log.line("Round: ", round);
  }
  if (round < 0 || round >= static_cast<int>(ROUND_ANALYSES.size())) {
    log.line("False Round, using algorythm analyze_river();");
    return analyze_river(log, random, profile, turn, verbose);
  }
  const RoundAnalysis& analysis = ROUND_ANALYSES[round];
  log.line("Going to ", analysis.name, "(", seat.name, ", pot, ", verbose);
  return analysis.run(log, random, profile, turn, verbose);
}

void apply_riskyness(Chances& chances, int riskyness) {
  chances.fold -= 3 * riskyness;
  chances.call += 2 * riskyness;
  chances.raise += riskyness;
}

namespace {

// One chance into 0..100; one above 100 takes everything and the other two become 0.
void clamp_one(int& chance, int& other, int& third) {
  if (chance < 0) {
    chance = 0;
  } else if (chance > 100) {
    chance = 100;
    other = 0;
    third = 0;
  }
}

}  // namespace

void clamp_chances(Chances& chances) {
  clamp_one(chances.raise, chances.call, chances.fold);
  clamp_one(chances.fold, chances.raise, chances.call);
  clamp_one(chances.call, chances.raise, chances.fold);
}

std::string choose_action(Random& random, const Chances& chances, bool take_best) {
  const int raise = chances.raise;
  const int call = chances.call;
  const int fold = chances.fold;
  if (take_best) {
    if (call > raise && call > fold) return "Call";
    if (raise > call && raise > fold) return "Bet";
    if (fold > call && fold > raise) return "Fold";
  }
  // Bands of the draw: raise first, then call, then fold. A negative chance shortens the bands;
  // a draw beyond all three is "EROOR", which the player turn treats as an unknown word.
  const int w = draw(random, 100);
  if (w < raise) return "Bet";
  if (w < raise + call) return "Call";
  if (w < raise + call + fold) return "Fold";
  return "EROOR";
}

std::string answer(Random& random, const Judgement& judgement, bool take_best) {
  return judgement.word.empty() ? choose_action(random, judgement.chances, take_best)
                                : judgement.word;
}

void log_no_one_left(const Log& log) {
  log.text("\n\n\n\n");
  log.line("-----CALLED BECAUSE NO ONE'S LEFT----");
  log.text("\n\n");
}

bool suited_hole(const AiSeat& seat) {
  return seat.hole[0].suit == seat.hole[1].suit;
}

Chances starting_chances(ChanceColumn round, int handart, const AiSeat& seat) {
  if (READS_CARDS[round] && (handart == HIGH_CARD || handart == ONE_PAIR))
    return low_hand_chances(handart, seat);
  const int row = handart == STRAIGHT && suited_hole(seat) ? SUITED_STRAIGHT_ROW : handart;
  return STARTING_CHANCES[row][round];
}

// High card and one pair read from hand slots 1 to 4.
Chances low_hand_chances(int handart, const AiSeat& seat) {
  const int x1 = seat.hand[1].value;
  const int x2 = seat.hand[2].value;
  const int x3 = seat.hand[3].value;
  const int x4 = seat.hand[4].value;
  if (handart == HIGH_CARD) {
    // High card plays only with at least jack, ten, ten, eight in slots 4 down to 1.
    if (x4 >= 9 && x3 >= 8 && x2 >= 8 && x1 >= 6) return {0, x1 + 2 * x4 + 15, 85 - 2 * x4 - x1};
    return {0, 0, 100};
  }
  // One pair, judged by where it sits among slots 2 to 4.
  if (x3 == x4) return {0, 70, 30};
  if (x3 == x2) return {0, 60 + 2 * x3, 40 - 2 * x3};
  return {0, 55, 45};
}
