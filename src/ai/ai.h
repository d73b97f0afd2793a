// SPDX-License-Identifier: GPL-3.0-or-later
// The computer opponents: profiles, the dispatcher by betting round and the four analyses.
#pragma once

#include <array>
#include <string>

#include "table/seats.h"

class Random;
struct Table;

// One opponent's playing style.
struct AiProfile {
  int riskyness = 0;
  int starting_hands = 0;
  bool take_best = false;
};

// The values the seating writes into the table's ai_profiles (never changed in play).
extern const std::array<AiProfile, 12> AI_PROFILE_ROWS;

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

// Picks the analysis of the betting round (river for any round outside 0..3) and returns its
// word: "Bet", "Call", "Fold" or "EROOR". pot_total plays no part in the decision. The table is
// only read (its seats in the hand, its log); every draw comes from `random`.
std::string decide(const Table& table, Random& random, const AiProfile& profile, const Player& seat,
                   int pot_total, int einsatz, int round, bool verbose);

// One analysis each, with the same arguments as decide after the profile and seat.
using Analysis = std::string (*)(const Table& table, Random& random, const AiProfile& profile,
                                 const Player& seat, int einsatz, bool verbose);
std::string analyze_hole(const Table& table, Random& random, const AiProfile& profile,
                         const Player& seat, int einsatz, bool verbose);
std::string analyze_flop(const Table& table, Random& random, const AiProfile& profile,
                         const Player& seat, int einsatz, bool verbose);
std::string analyze_turn(const Table& table, Random& random, const AiProfile& profile,
                         const Player& seat, int einsatz, bool verbose);
std::string analyze_river(const Table& table, Random& random, const AiProfile& profile,
                          const Player& seat, int einsatz, bool verbose);

// Seats among the table's first seat_count with in_hand set (the deciding seat included).
int players_in_hand(const Table& table);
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
