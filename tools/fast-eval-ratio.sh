#!/usr/bin/env bash
# The fast evaluator against the game's evaluator with its log muted, on the same random
# seven-card hands (bench/eval_bench.cpp): the speed ratio from one run of build/velvet_bench,
# and the instructions per evaluation of each under callgrind, in one run.
#
# Usage, from anywhere:  tools/fast-eval-ratio.sh [build directory, default build]
# Needs valgrind and python3. The goals: a speed ratio of 40 or more, 100 instructions or fewer.
source "$(dirname "$0")/callgrind-common.sh"

runs=20     # iterations of each counted benchmark: COUNTED_RUNS in bench/eval_bench.cpp
hands=1024  # the fixed hands: HAND_COUNT there

"$bench" --benchmark_filter='BM_FastSevenCards$|BM_GetPointsSevenCardsMuted$' \
  --benchmark_format=json >"$out/speed.json"
python3 - "$out/speed.json" <<'PY'
import json, sys
rates = {b["name"]: b["items_per_second"] for b in json.load(open(sys.argv[1]))["benchmarks"]}
fast, muted = rates["BM_FastSevenCards"], rates["BM_GetPointsSevenCardsMuted"]
print(f"game's evaluator, log muted: {muted / 1e6:10.2f} million hands/s")
print(f"fast evaluator:              {fast / 1e6:10.2f} million hands/s")
print(f"speed ratio:                 {fast / muted:10.1f}")
PY

valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.out" \
  --toggle-collect='*fast_all_once*' --toggle-collect='*muted_all_once*' \
  "$bench" --benchmark_filter='FastAllHandsCounted|MutedAllHandsCounted' \
  >"$out/bench.log" 2>"$out/valgrind.log" || { cat "$out/valgrind.log" >&2; exit 1; }
callgrind_annotate --inclusive=yes "$out/callgrind.out" >"$out/annotate.txt"
fast=$(count_of fast_all_once)
muted=$(count_of muted_all_once)
[ -n "$fast" ] && [ -n "$muted" ] || { echo "callgrind found no counts" >&2; exit 1; }
awk -v f="$fast" -v m="$muted" -v n=$((runs * hands)) 'BEGIN {
  printf "instructions per evaluation, game'"'"'s evaluator muted: %8.1f\n", m / n
  printf "instructions per evaluation, fast evaluator:          %8.1f\n", f / n
  printf "instruction ratio:                                    %8.1f\n", m / f
}'
