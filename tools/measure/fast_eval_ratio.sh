#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The fast evaluator against the game's evaluator with its log muted, on the same random
# seven-card hands (bench/eval_bench.cpp): the speed ratio from one run of build/velvet_bench,
# and the instructions per evaluation of each under callgrind, in one run. Then one hint for 8
# seats with 10,000 samples (bench/hint_bench.cpp): its time and its instructions.
#
# Usage, from anywhere:  tools/measure/fast_eval_ratio.sh [build directory, default build]
# Needs valgrind and python3. The goals: a speed ratio of 40 or more, 100 instructions or fewer,
# and a hint in 10 ms or less.
source "$(dirname "$0")/callgrind_common.sh"

runs=20     # iterations of each counted benchmark: COUNTED_RUNS in bench/eval_bench.cpp
hands=1024  # the fixed hands: HAND_COUNT there
hints=5     # COUNTED_HINTS in bench/hint_bench.cpp

"$bench" --benchmark_filter='BM_FastSevenCards$|BM_GetPointsSevenCardsMuted$|BM_HintEightSeats$' \
  --benchmark_format=json >"$out/speed.json"
python3 - "$out/speed.json" <<'PY'
import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
rates = {b["name"]: b["items_per_second"] for b in runs if "items_per_second" in b}
hint = next(b for b in runs if b["name"] == "BM_HintEightSeats")
fast, muted = rates["BM_FastSevenCards"], rates["BM_GetPointsSevenCardsMuted"]
print(f"game's evaluator, log muted: {muted / 1e6:10.2f} million hands/s")
print(f"fast evaluator:              {fast / 1e6:10.2f} million hands/s")
print(f"speed ratio:                 {fast / muted:10.1f}")
print(f"one hint, 8 seats, 10,000 samples: {hint['real_time']:.2f} {hint['time_unit']}")
PY

valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.out" \
  --toggle-collect='*fast_all_once*' --toggle-collect='*muted_all_once*' \
  --toggle-collect='*hint_once*' \
  "$bench" --benchmark_filter='FastAllHandsCounted|MutedAllHandsCounted|HintCounted' \
  >"$out/bench.log" 2>"$out/valgrind.log" || { cat "$out/valgrind.log" >&2; exit 1; }
callgrind_annotate --inclusive=yes "$out/callgrind.out" >"$out/annotate.txt"
fast=$(count_of fast_all_once)
muted=$(count_of muted_all_once)
hint=$(count_of hint_once)
[ -n "$fast" ] && [ -n "$muted" ] && [ -n "$hint" ] || { echo "callgrind found no counts" >&2; exit 1; }
awk -v f="$fast" -v m="$muted" -v h="$hint" -v k=$hints -v n=$((runs * hands)) 'BEGIN {
  printf "instructions per evaluation, game'"'"'s evaluator muted: %8.1f\n", m / n
  printf "instructions per evaluation, fast evaluator:          %8.1f\n", f / n
  printf "instruction ratio:                                    %8.1f\n", m / f
  printf "instructions of one hint (8 seats, 10,000 samples):   %8.0f\n", h / k
}'
