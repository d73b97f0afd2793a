#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What one hint costs the handheld: tools/measure/hint_cost.cpp and the core built for ARMv4T
# with soft float, as the handheld's build does, every instruction it executes counted one by
# one under qemu-arm (-singlestep, each executed instruction logged), less a run that computes
# no hint; for the costliest sampled spot (seven opponents before the flop, 2,000 samples) and
# the costliest exact ones within the handheld's budget (two opponents on the turn, three on the
# river, and the dearest count of four on the river met in a seeded bot match), and a count of
# seven on the river given up at the budget and sampled after. Against the
# handheld's 200 MHz this is a floor (the ARM920T takes a cycle per instruction at best); the
# goal is 10 ms, 2 M instructions. Builds what it needs in build-hint-cost/.
#   tools/measure/hint_cost.sh [HINTS]   (default 3)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/build-hint-cost"
hints=${1:-3}
"$root/tools/build/install_missing.sh" qemu-user g++-arm-linux-gnueabi
mkdir -p "$out"
cd "$out"
# The core as the handheld has it: its tables built in, not loaded as the page's are.
sources=()
for source in "$root"/src/{cards,eval,ai,table}/*.cpp; do
  [[ $source == */fast_eval_tables_loaded.cpp ]] || sources+=("$source")
done
arm-linux-gnueabi-g++ -std=c++17 -O2 -Wno-psabi -march=armv4t -marm -mfloat-abi=soft -static \
  -I"$root/src" "${sources[@]}" "$root/tools/measure/hint_cost.cpp" -o hint_cost-arm

count_arm() {
  rm -f arm-trace.fifo && mkfifo arm-trace.fifo
  qemu-arm -singlestep -d nochain,exec -D arm-trace.fifo ./hint_cost-arm "$@" >/dev/null &
  grep -c '^Trace' <arm-trace.fifo
  wait $!
  rm -f arm-trace.fifo
}
for kind in sampled exact exact-river exact-many given-up; do
  none=$(count_arm "$kind" 0)
  some=$(count_arm "$kind" "$hints")
  awk -v k="$kind" -v n="$none" -v s="$some" -v h="$hints" 'BEGIN {
    per = (s - n) / h
    printf "one %-11s hint on ARM: %10.0f instructions, %5.2f ms at 200 MHz\n", k, per, per / 200e3
  }'
done
