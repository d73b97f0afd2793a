// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the fast evaluator's tables (src/eval/fast_eval_tables.h and .cpp) from the game's own
// evaluator: the strength of every seven-card value multiset without a flush, placed by the
// value sum of its cards (FastEval's value codes) into rows of a row-displaced table.
//
// Usage: make_eval_tables HEADER SOURCE   (CTest writes them to a folder of its own and compares
// them with the ones in src/eval; after a change of the rules or the weights, write them there)
#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <vector>

#include "eval/eval.h"
#include "eval/fast_eval.h"
#include "table/seats.h"

namespace {

constexpr int VALUES = 13;

struct Multiset {
  std::array<int, VALUES> count{};
  uint32_t sum = 0;  // of the value codes, as a hand key holds it
};

void each_multiset(int value, int left, Multiset& m, std::vector<Multiset>& all) {
  if (value == VALUES) {
    if (left != 0) return;
    HandKey key = 0;
    for (int v = 0; v < VALUES; ++v) key += m.count[v] * FastEval::tables().card_key(v);
    m.sum = static_cast<uint32_t>(key >> FastEval::SUM_SHIFT);
    all.push_back(m);
    return;
  }
  for (int k = 0; k <= 4 && k <= left; ++k) {
    m.count[value] = k;
    each_multiset(value + 1, left - k, m, all);
  }
  m.count[value] = 0;
}

// The multiset's strength by the game's evaluator, its cards sorted and their suits taken in
// turn, so no suit holds more than two.
Strength strength_of(const Multiset& m, const Deck& table) {
  std::array<Card, HAND_SLOTS> hand;
  int n = 0;
  for (int v = 0; v < VALUES; ++v)
    for (int k = 0; k < m.count[v]; ++k, ++n) hand[n] = table[13 * (n % 4) + v];
  const HandValue value = value_hand(Log::muted(), hand.data(), HAND_SLOTS);
  return FastEval::strength_of(value);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_eval_tables HEADER SOURCE\n";
    return 2;
  }
  Deck table;
  build_card_table(table);
  std::vector<Multiset> all;
  Multiset m;
  each_multiset(0, HAND_SLOTS, m, all);

  // The sums by row; rows placed fullest first, each at the first place where all its sums
  // meet free slots.
  constexpr int SHIFT = FastEval::ROW_BITS;
  uint32_t top = 0;
  for (const Multiset& each : all) top = std::max(top, each.sum);
  const int rows = static_cast<int>(top >> SHIFT) + 1;
  std::vector<std::vector<const Multiset*>> by_row(rows);
  for (const Multiset& each : all) by_row[each.sum >> SHIFT].push_back(&each);
  std::vector<int> order(rows);
  for (int r = 0; r < rows; ++r) order[r] = r;
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return by_row[a].size() > by_row[b].size(); });
  std::vector<bool> taken;
  std::vector<int32_t> offsets(rows, 0);
  std::vector<Strength> plain;
  for (int r : order) {
    const auto& row = by_row[r];
    if (row.empty()) break;
    const uint32_t row_start = static_cast<uint32_t>(r) << SHIFT;
    for (uint32_t base = 0;; ++base) {
      bool fits = true;
      for (const Multiset* each : row) {
        const uint32_t slot = base + (each->sum - row_start);
        if (slot < taken.size() && taken[slot]) {
          fits = false;
          break;
        }
      }
      if (!fits) continue;
      offsets[r] = static_cast<int32_t>(base) - static_cast<int32_t>(row_start);
      for (const Multiset* each : row) {
        const uint32_t slot = base + (each->sum - row_start);
        if (slot >= taken.size()) {
          taken.resize(slot + 1, false);
          plain.resize(slot + 1, 0);
        }
        taken[slot] = true;
        plain[slot] = strength_of(*each, table);
      }
      break;
    }
  }

  std::ofstream header(argv[1]);
  header << "// SPDX-License-Identifier: GPL-3.0-or-later\n"
            "// The fast evaluator's tables, written by tools/dev/make_eval_tables.cpp from the "
            "game's\n// evaluator: do not edit by hand.\n"
            "#pragma once\n\n#include <cstdint>\n\n"
         << "constexpr int FAST_EVAL_ROWS = " << rows << ";\n"
         << "constexpr int FAST_EVAL_SLOTS = " << plain.size() << ";\n\n"
         << "struct FastEvalTables {\n"
            "  // Where each row of value sums starts among the slots, less the row's first sum.\n"
            "  int32_t row_offsets[FAST_EVAL_ROWS];\n"
            "  // The strength of each value multiset without a flush, by slot.\n"
            "  uint32_t plain[FAST_EVAL_SLOTS];\n"
            "};\n"
            "#ifdef VELVET_EVAL_TABLES_LOADED\n"
            "// Filled from a file after the first frame (fast_eval_tables_loaded.cpp), where\n"
            "// the program's first bytes must be few.\n"
            "extern FastEvalTables FAST_EVAL_TABLES;\n"
            "#else\n"
            "extern const FastEvalTables FAST_EVAL_TABLES;\n"
            "#endif\n";
  std::ofstream source(argv[2]);
  source << "// SPDX-License-Identifier: GPL-3.0-or-later\n"
            "// Written by tools/dev/make_eval_tables.cpp from the game's evaluator: do not edit "
            "by hand.\n"
            "#include \"eval/fast_eval_tables.h\"\n\n"
            "const FastEvalTables FAST_EVAL_TABLES = {\n    {";
  for (int r = 0; r < rows; ++r) source << (r % 8 ? " " : "\n        ") << offsets[r] << ",";
  source << "\n    },\n    {";
  for (size_t s = 0; s < plain.size(); ++s)
    source << (s % 8 ? " " : "\n        ") << "0x" << std::hex << plain[s] << std::dec << ",";
  source << "\n    },\n};\n";
  std::cout << all.size() << " multisets in " << plain.size() << " slots, " << rows << " rows\n";
  return header && source ? 0 : 1;
}
