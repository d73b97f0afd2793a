// SPDX-License-Identifier: GPL-3.0-or-later
// The fast evaluator's tables where they come from a file after the first frame (the page):
// the same bytes as the built-in ones (fast_eval_tables.cpp), which tools/dev/write_eval_tables
// writes out at the build.
#include <cstring>

#include "eval/fast_eval.h"

FastEvalTables FAST_EVAL_TABLES;

bool FastEval::tables_come_later() {
  return true;
}

bool FastEval::fill_tables(const unsigned char* bytes, size_t size) {
  if (size != sizeof FAST_EVAL_TABLES) return false;
  std::memcpy(&FAST_EVAL_TABLES, bytes, size);
  return true;
}
