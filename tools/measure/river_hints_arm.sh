#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/measure/river_hints.cpp built for the handheld's ARMv4T with soft float, as
# tools/measure/hint_cost.sh builds the core, and run under qemu-arm: the count's work weighed
# by the handheld's own cost of it, so its "handheld" line is the handheld's share of river
# spots counted exactly. Builds in build-hint-cost/.
#   tools/measure/river_hints_arm.sh [--hands N] [--seed S]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/build-hint-cost"
"$root/tools/build/install_missing.sh" qemu-user g++-arm-linux-gnueabi
mkdir -p "$out"
sources=()
for source in "$root"/src/{cards,eval,ai,table}/*.cpp; do
  [[ $source == */fast_eval_tables_loaded.cpp ]] || sources+=("$source")
done
arm-linux-gnueabi-g++ -std=c++17 -O2 -Wno-psabi -march=armv4t -marm -mfloat-abi=soft -static \
  -I"$root/src" "${sources[@]}" "$root/tools/measure/river_hints.cpp" -o "$out/river_hints-arm"
qemu-arm "$out/river_hints-arm" "$@"
