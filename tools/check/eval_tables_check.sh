#!/usr/bin/env bash
# The fast evaluator's tables in src/eval are what tools/dev/make_eval_tables.cpp writes from
# the game's evaluator on this machine (under an emulator: on that processor), byte for byte.
#   tools/check/eval_tables_check.sh [EMULATOR...] MAKE_EVAL_TABLES
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$@" "$out/fast_eval_tables.h" "$out/fast_eval_tables.cpp"
for file in fast_eval_tables.h fast_eval_tables.cpp; do
  cmp "$out/$file" "$root/src/eval/$file" || {
    echo "src/eval/$file is not what make_eval_tables writes: write it again" >&2
    exit 1
  }
done
echo "the tables are the ones make_eval_tables writes"
