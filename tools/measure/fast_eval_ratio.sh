#!/usr/bin/env bash
# The fast evaluator against the game's evaluator with its log muted, on the same random
# seven-card hands (bench/eval_bench.cpp): the rates and the speed ratio from one run of
# build/velvet_bench, and the instructions per evaluation of each under callgrind, in one run:
# random hands to category and points, random hands to strengths, and every seven-card hand in
# order (each key one card more than the last six's). Then the tables' size and the instructions
# that build them, and one hint for 8 seats with 10,000 samples (bench/hint_bench.cpp): its time
# and its instructions.
#
# Usage, from anywhere:  tools/measure/fast_eval_ratio.sh [build directory, default build]
# Needs valgrind and python3; the run in order takes about two minutes under callgrind. The
# goals: 30 instructions or fewer per random hand, 16 or fewer in order, tables of 256 KB or
# less built in 10 M instructions or fewer, and a hint in 10 ms or less.
source "$(dirname "$0")/callgrind_common.sh"

runs=20     # iterations of each counted benchmark: COUNTED_RUNS in bench/eval_bench.cpp
hands=1024  # the fixed hands: HAND_COUNT there
hints=5     # COUNTED_HINTS in bench/hint_bench.cpp

"$bench" --benchmark_filter='BM_FastSevenCards$|BM_FastStrengthSevenCards$|BM_FastEveryHandInOrder$|BM_FastTables$|BM_GetPointsSevenCardsMuted$|BM_HintEightSeats$|BM_HintExactThreeHandedFlop$' \
  --benchmark_format=json >"$out/speed.json"
python3 - "$out/speed.json" <<'PY'
import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
rates = {b["name"]: b["items_per_second"] for b in runs if "items_per_second" in b}
named = {b["name"]: b for b in runs}
hint = named["BM_HintEightSeats"]
fast, muted = rates["BM_FastSevenCards"], rates["BM_GetPointsSevenCardsMuted"]
print(f"game's evaluator, log muted:    {muted / 1e6:10.2f} million hands/s")
print(f"fast evaluator:                 {fast / 1e6:10.2f} million hands/s")
print(f"fast evaluator, strengths only: {rates['BM_FastStrengthSevenCards'] / 1e6:10.2f} million hands/s")
order = named["BM_FastEveryHandInOrder"]
print(f"every hand in order:            {order['hands/s'] / 1e6:10.2f} million hands/s "
      f"({133784560 / order['hands/s']:.3f} s for all of them)")
print(f"speed ratio:                    {fast / muted:10.1f}")
print(f"the fast evaluator's tables:    {named['BM_FastTables']['bytes'] / 1024:10.1f} KB")
print(f"one hint, 8 seats, 10,000 samples: {hint['real_time']:.2f} {hint['time_unit']}")
exact = named["BM_HintExactThreeHandedFlop"]
print(f"one exact hint, 3 seats on the flop: {exact['real_time']:.2f} {exact['time_unit']}")
PY

# The instructions of one function, inlined code and callees included: callgrind collects only
# while it runs, in a run of the one benchmark that calls it.
instructions_of() {
  valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.out" --toggle-collect="*$1*" \
    "$bench" --benchmark_filter="$2" >"$out/bench.log" 2>"$out/valgrind.log" ||
    { cat "$out/valgrind.log" >&2; exit 1; }
  awk '/^(summary|totals):/ {print $2; exit}' "$out/callgrind.out"
}
built=$(instructions_of tables_built_once FastTablesBuilt)
fast=$(instructions_of fast_all_once FastAllHandsCounted)
strengths=$(instructions_of fast_strengths_once FastStrengthsCounted)
muted=$(instructions_of muted_all_once MutedAllHandsCounted)
hint=$(instructions_of hint_once HintCounted)
order=$(instructions_of fast_every_hand_in_order FastEveryHandCounted)
[ -n "$fast" ] && [ -n "$muted" ] && [ -n "$hint" ] && [ -n "$strengths" ] && [ -n "$order" ] &&
  [ -n "$built" ] || { echo "callgrind found no counts" >&2; exit 1; }
awk -v f="$fast" -v m="$muted" -v h="$hint" -v s="$strengths" -v o="$order" -v b="$built" \
  -v k=$hints -v n=$((runs * hands)) 'BEGIN {
  printf "instructions per evaluation, game'"'"'s evaluator muted: %8.1f\n", m / n
  printf "instructions per evaluation, fast evaluator:          %8.1f\n", f / n
  printf "  random hands to strengths only:                     %8.1f\n", s / n
  printf "  every hand in order, to strengths:                  %8.1f\n", o / 133784560
  printf "instruction ratio:                                    %8.1f\n", m / f
  printf "instructions to build the tables:                     %8.0f\n", b
  printf "instructions of one hint (8 seats, 10,000 samples):   %8.0f\n", h / k
}'
