// SPDX-License-Identifier: GPL-3.0-or-later
// The hand evaluator: groups, suits and the lowest run of five to seven sorted cards, combined
// into a category and points, with a trace of every step in the log.
//
// These rules are this game's own definition of a hand's value. They differ from the usual
// poker conventions on purpose and must stay as they are:
//  - the run search takes the LOWEST run of five (2-3-4-5-6 beats 4-5-6-7-8 in the same hand);
//  - a run plus five cards of one suit is a straight flush even when the run's cards are not
//    the suited ones;
//  - a pair above four of a kind is a full house, not quads;
//  - with three pairs the second pair counted is the lowest one;
//  - the points of every category read the highest cards and the fixed positions of the whole
//    hand, not only the cards of the group, run or flush.
// Points are comparable only within one category; the showdown ranks by category first.
#include "eval/eval.h"

#include <array>

namespace {

// What the group search found (steps 2 and 3 of the evaluation).
enum class Finding { NONE, PAIR, TWO_PAIRS, TRIPS, FULL_HOUSE, QUADS };

struct Groups {
  Finding finding = Finding::NONE;
  int g1 = 0;  // value of the first group: the highest pair, trips or quads
  int g2 = 0;  // value of the last equal pair met below the first group
};

// The sorted values of one hand and the names the points formulas use for them.
struct Values {
  std::array<int, HAND_SLOTS> c{};  // c[0] lowest
  int n = 0;
  int h1() const { return c[n - 1]; }
  int h2() const { return c[n - 2]; }
  int h3() const { return c[n - 3]; }
};

// First group from the top, then the second group search below it, one position at a time.
Groups find_groups(const Values& v) {
  Groups groups;
  const auto& c = v.c;
  int i = v.n - 1;
  while (i >= 1 && c[i] != c[i - 1]) --i;
  if (i < 1) return groups;

  groups.g1 = c[i];
  int j;
  if (i >= 3 && c[i - 3] == c[i] && c[i - 2] == c[i]) {
    groups.finding = Finding::QUADS;
    return groups;
  } else if (i >= 2 && c[i - 2] == c[i]) {
    groups.finding = Finding::TRIPS;
    j = i - 3;
  } else {
    groups.finding = Finding::PAIR;
    j = i - 2;
  }

  for (; j >= 1; --j) {
    if (c[j] != c[j - 1]) continue;
    groups.g2 = c[j];
    if (groups.finding == Finding::PAIR)
      groups.finding = (j >= 2 && c[j - 2] == c[j]) ? Finding::FULL_HOUSE : Finding::TWO_PAIRS;
    else if (groups.finding == Finding::TRIPS)
      groups.finding = Finding::FULL_HOUSE;
  }
  return groups;
}

// Five or more cards of one suit, the suit compared by its name.
bool has_flush(const Card* hand, int n) {
  std::array<int, 4> count{};
  for (int k = 0; k < n; ++k)
    for (size_t s = 0; s < SUIT_NAMES.size(); ++s)
      if (hand[k].suit == SUIT_NAMES[s]) ++count[s];
  for (int suit_count : count)
    if (suit_count >= 5) return true;
  return false;
}

struct Run {
  bool found = false;
  std::array<int, 5> values{};
  int top = 0;  // t: the run's top value, 4 for the ace-low run
};

// The lowest run of five values; the ace counts low only when the run would start at the two.
Run find_run(const Values& v) {
  std::array<bool, 13> present{};
  for (int k = 0; k < v.n; ++k)
    if (v.c[k] >= 0 && v.c[k] <= 12) present[v.c[k]] = true;

  Run run;
  for (int s = 0; s <= 8; ++s) {
    if (present[s] && present[s + 1] && present[s + 2] && present[s + 3] && present[s + 4]) {
      run = {true, {s, s + 1, s + 2, s + 3, s + 4}, s + 4};
      return run;
    }
    if (s == 0 && present[0] && present[1] && present[2] && present[3] && present[12]) {
      run = {true, {0, 1, 2, 3, 12}, 4};
      return run;
    }
  }
  return run;
}

// The points of each category (signed 32 bits; no sum can overflow).
int high_card_points(const Values& v) {
  const auto& c = v.c;
  return v.h1() * 10000 + v.h2() * 1000 + c[4] * 100 + c[3] * 10 + c[2] - 1000000000;
}
int pair_points(const Values& v, const Groups& g) {
  const auto& c = v.c;
  return g.g1 * 140000 + v.h1() * 10000 + v.h2() * 1000 + c[4] * 100 + c[3] * 10 + c[2] - 100000000;
}
int two_pairs_points(const Values& v, const Groups& g) {
  const auto& c = v.c;
  return g.g1 * 15000000 + g.g2 * 1400000 + v.h1() * 10000 + v.h2() * 1000 + c[4] * 100 +
         c[3] * 10 + c[2];
}
int trips_points(const Values& v, const Groups& g) {
  const auto& c = v.c;
  return g.g1 * 14000000 + v.h1() * 100000 + v.h2() * 10000 + c[4] * 1000 + c[3] * 100 + c[2] * 10 +
         c[1] + 1200000000;
}
int straight_points(const Values& v, const Run& run) {
  const auto& c = v.c;
  return run.top * 1000000 + v.h1() * 100000 + v.h2() * 10000 + v.h3() * 1000 + c[2] * 100 +
         c[1] * 10 + c[0] + 1300000000;
}
int flush_points(const Values& v) {
  const auto& c = v.c;
  return v.h1() * 1000000 + v.h2() * 100000 + c[4] * 10000 + c[3] * 1000 + c[2] * 100 + c[1] * 10 +
         c[0] + 1400000000;
}
int full_house_points(const Values& v, const Groups& g) {
  const auto& c = v.c;
  return g.g2 * 15000000 + g.g1 * 1400000 + v.h1() * 10000 + v.h2() * 1000 + c[4] * 100 +
         c[3] * 10 + c[2] + 1623145804;
}
int quads_points(const Groups& g) {
  return g.g1 * 1400000 + 2000000000;
}
int straight_flush_points(const Values& v) {
  return v.h1() + 210000000;
}

// One finding of the fixed order: when it holds it replaces the category and points before it.
struct Step {
  bool holds;
  const char* line;
  std::array<const char*, 2> closing;  // null where there is no (second) closing line
  HandCategory category;
  int points;
};

// Everything the evaluation found, which its trace tells.
struct Evaluation {
  Values v;
  Run run;
  std::array<Step, 8> steps;
  HandValue value;  // that of the last step that holds, or high card
};

Evaluation evaluate(const Card* hand, int n) {
  Evaluation e;
  Values& v = e.v;
  v.n = n;
  for (int k = 0; k < n; ++k) v.c[k] = hand[k].value;
  const Groups groups = find_groups(v);
  e.run = find_run(v);
  const bool suited = has_flush(hand, n);
  const bool flush = suited && !e.run.found;
  const bool straight = e.run.found && !suited;
  const bool straight_flush = e.run.found && suited;

  const Finding f = groups.finding;
  e.steps = {{
      {f == Finding::PAIR,
       "Paare found",
       {"Vor Hande", "Nach Hande"},
       ONE_PAIR,
       pair_points(v, groups)},
      {f == Finding::TWO_PAIRS,
       "2 Paare found",
       {nullptr, nullptr},
       TWO_PAIRS,
       two_pairs_points(v, groups)},
      {f == Finding::TRIPS, "Trips found", {"Nach Hande", nullptr}, TRIPS, trips_points(v, groups)},
      {straight, "Straight found", {"Nach Hande", nullptr}, STRAIGHT, straight_points(v, e.run)},
      {flush, "Flush found", {"Nach Hande", nullptr}, FLUSH, flush_points(v)},
      {f == Finding::FULL_HOUSE,
       "FullHouse found",
       {"Nach Hande", nullptr},
       FULL_HOUSE,
       full_house_points(v, groups)},
      {f == Finding::QUADS, "Quads found", {"Nach Hande", nullptr}, QUADS, quads_points(groups)},
      {straight_flush,
       "Straight Flush found!",
       {"Nach Hande", nullptr},
       STRAIGHT_FLUSH,
       straight_flush_points(v)},
  }};
  e.value = {HIGH_CARD, high_card_points(v)};
  for (const Step& step : e.steps)
    if (step.holds) e.value = {step.category, step.points};
  return e;
}

// The trace of one evaluation, as a call for the points or for the category writes it.
void trace(const Log& log, const Evaluation& e, const Card* hand, bool category_mode) {
  if (!log.on()) return;
  log.line("Reached Get Points");
  log.line("Reached Paare suchen");
  log.line("Reached Flush suchen");
  log.line("Reached Strasse suchen");
  if (e.run.found) {
    log.text("Strasse: ");
    for (int value : e.run.values) log.text(value, ",");
    log.line();
    log.line();
  }

  log.line("Reached Punkte berechnend");
  log.line("Kicker: ", e.v.h1());
  if (!category_mode) log.line("Returning points, not type");
  for (const Step& step : e.steps) {
    if (!step.holds) continue;
    log.line(step.line);
    if (!category_mode) log.line("Returning points, not type");
    for (const char* closing : step.closing)
      if (closing) log.line(closing);
  }

  log.line();
  log.line(e.value.category);
  const int n = e.v.n;
  const std::array<int, 7> shown = {0, 1, 2, 3, 4, n - 2, n - 1};
  for (size_t k = 0; k < shown.size(); ++k) {
    const Card& card = hand[shown[k]];
    log.text(k == 0 ? "" : " | ", card.suit, " ", card.name);
  }
  log.line();
}

}  // namespace

int get_points(const Log& log, const Card* hand, int n, bool category_mode) {
  const Evaluation e = evaluate(hand, n);
  trace(log, e, hand, category_mode);
  return category_mode ? e.value.category : e.value.points;
}

HandValue value_hand(const Log& log, const Card* hand, int n) {
  const Evaluation e = evaluate(hand, n);
  trace(log, e, hand, false);
  trace(log, e, hand, true);
  return e.value;
}
