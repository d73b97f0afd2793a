// SPDX-License-Identifier: GPL-3.0-or-later
// The computer opponents: profiles, the dispatcher by betting round and the four analyses.
#pragma once

#include <array>
#include <string>

#include "cards/cards.h"

class Log;
class Random;

// One opponent's playing style.
struct AiProfile {
  int riskyness = 0;
  int starting_hands = 0;
  bool take_best = false;
};

// The twelve playing styles; a seat's profile is its row here (never changed in play).
extern const std::array<AiProfile, 12> AI_PROFILE_ROWS;

// The deciding seat as the table hands it over: its cards, what it has put into the pot this
// hand, and its name and profile row for the log.
struct AiSeat {
  std::string name;
  int profile_row = 0;
  std::array<Card, HAND_SLOTS> hand{};  // sorted by value, as the table keeps it
  std::array<Card, 2> hole{};           // the first two cards, in the order they came
  int bet = 0;
};

// Everything an opponent decides from, besides its profile, its generator and its log.
struct AiTurn {
  AiSeat seat;
  int einsatz = 0;  // the bet level of the whole hand
  int round = 0;    // the betting round, 0 pre-flop to 3 river
  int players = 0;  // seats still in the hand, the deciding one included
};

// A short name of a profile's playing style, from its settings, the same on every view: the
// risk it takes ("Timid", "Calm", "Keen", "Bold", "Wild", "Rash"), "tight" when it plays
// few starting hands and "loose" when it plays many, "moody" when it draws its choice by chance
// instead of taking the likeliest. Each of AI_PROFILE_ROWS has a name of its own.
std::string style_name(const AiProfile& profile);

// An analysis's judgement in percent. Values may leave 0..100 between the steps.
struct Chances {
  int raise = 0;
  int call = 0;
  int fold = 0;
};

// Picks the analysis of the turn's betting round (river for any round outside 0..3) and returns
// its word: "Bet", "Call", "Fold" or "EROOR". Every draw comes from `random`.
std::string decide(const Log& log, Random& random, const AiProfile& profile, const AiTurn& turn,
                   bool verbose);

// One analysis each, with the same arguments as decide.
using Analysis = std::string (*)(const Log& log, Random& random, const AiProfile& profile,
                                 const AiTurn& turn, bool verbose);
std::string analyze_hole(const Log& log, Random& random, const AiProfile& profile,
                         const AiTurn& turn, bool verbose);
std::string analyze_flop(const Log& log, Random& random, const AiProfile& profile,
                         const AiTurn& turn, bool verbose);
std::string analyze_turn(const Log& log, Random& random, const AiProfile& profile,
                         const AiTurn& turn, bool verbose);
std::string analyze_river(const Log& log, Random& random, const AiProfile& profile,
                          const AiTurn& turn, bool verbose);

// fold -= 3r, call += 2r, raise += r.
void apply_riskyness(Chances& chances, int riskyness);
// raise, then fold, then call: negative -> 0; above 100 -> 100 and the other two 0.
void clamp_chances(Chances& chances);
// The final choice: the single largest chance when take_best, else a draw of 100 on the bands.
std::string choose_action(Random& random, const Chances& chances, bool take_best);

// Two-letter hand code: rank letter of the first card given, then of the second ("AK", "77").
std::string cpp_to_int(const Card& higher, const Card& lower);
// Starting-hand group 0 (best) to 8 of a hand code.
int hand_group(const std::string& code);
