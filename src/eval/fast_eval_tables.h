// The fast evaluator's tables, written by tools/dev/make_eval_tables.cpp from the game's
// evaluator: do not edit by hand.
#pragma once

#include <cstdint>

// Where each row of value sums starts among the slots, less the row's first sum.
constexpr int FAST_EVAL_ROWS = 8192;
extern const int32_t FAST_EVAL_ROW_OFFSETS[FAST_EVAL_ROWS];
// The strength of each value multiset without a flush, by slot.
constexpr int FAST_EVAL_SLOTS = 50021;
extern const uint32_t FAST_EVAL_PLAIN[FAST_EVAL_SLOTS];
