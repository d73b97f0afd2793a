// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the fast evaluator's built-in tables as the file the page fills them from after its
// first frame (src/eval/fast_eval_tables_loaded.cpp): their bytes as they lie in memory, so
// written and read by the same build (the web page's, little-endian).
//
// Usage: write_eval_tables FILE
#include <cstdio>

#include "eval/fast_eval_tables.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: write_eval_tables FILE\n", stderr);
    return 2;
  }
  std::FILE* out = std::fopen(argv[1], "wb");
  if (!out) return 1;
  const bool written = std::fwrite(&FAST_EVAL_TABLES, sizeof FAST_EVAL_TABLES, 1, out) == 1;
  return std::fclose(out) == 0 && written ? 0 : 1;
}
