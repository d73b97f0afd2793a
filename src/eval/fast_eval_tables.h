// The fast evaluator's tables, written by tools/dev/make_eval_tables.cpp from the game's
// evaluator: do not edit by hand.
#pragma once

#include <cstdint>

constexpr int FAST_EVAL_ROWS = 8192;
constexpr int FAST_EVAL_SLOTS = 50021;

struct FastEvalTables {
  // Where each row of value sums starts among the slots, less the row's first sum.
  int32_t row_offsets[FAST_EVAL_ROWS];
  // The strength of each value multiset without a flush, by slot.
  uint32_t plain[FAST_EVAL_SLOTS];
};
#ifdef VELVET_EVAL_TABLES_LOADED
// Filled from a file after the first frame (fast_eval_tables_loaded.cpp), where
// the program's first bytes must be few.
extern FastEvalTables FAST_EVAL_TABLES;
#else
extern const FastEvalTables FAST_EVAL_TABLES;
#endif
