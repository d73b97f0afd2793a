#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts the instructions of one full table redraw and of one opaque full-screen blit under
# callgrind, in one run of build/velvet_bench, and prints both and their ratio.
#
# Usage, from anywhere:  tools/measure/redraw_ratio.sh [build directory, default build]
# Needs valgrind (apt-get install valgrind). The goal is a ratio of at most 2.
source "$(dirname "$0")/callgrind_common.sh"

runs=200  # calls of each measured function: RUNS in bench/redraw_bench.cpp

cd "$root"  # the pictures and fonts are read from data/
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy valgrind --tool=callgrind \
  --callgrind-out-file="$out/callgrind.out" \
  --toggle-collect='*redraw_once*' --toggle-collect='*human_turn_once*' \
  --toggle-collect='*opaque_blit_once*' \
  "$bench" --benchmark_filter='FullTableRedraw|HumanTurnRedraw|OpaqueScreenBlit' \
  >"$out/bench.log" 2>"$out/valgrind.log" ||
  { cat "$out/valgrind.log" >&2; exit 1; }

# Inclusive instruction counts of the two functions, divided by their number of calls.
callgrind_annotate --inclusive=yes "$out/callgrind.out" >"$out/annotate.txt"
redraw=$(count_of redraw_once)
human=$(count_of human_turn_once)
blit=$(count_of opaque_blit_once)
[ -n "$redraw" ] && [ -n "$human" ] && [ -n "$blit" ] || { echo "callgrind found no counts" >&2; exit 1; }
awk -v r="$redraw" -v h="$human" -v b="$blit" -v n="$runs" 'BEGIN {
  printf "full table redraw:    %12.0f instructions\n", r / n
  printf "human turn redraw:    %12.0f instructions\n", h / n
  printf "opaque screen blit:   %12.0f instructions\n", b / n
  printf "ratio:                %12.2f\n", r / b
  printf "ratio at human turn:  %12.2f\n", h / b
}'
