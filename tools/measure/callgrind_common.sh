# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that count instructions of build/velvet_bench under callgrind. Takes the
# build directory (default build) as $1; sets root, build, bench and out (a temporary folder,
# removed on exit) after checking that the benchmark and valgrind are there, and defines
# count_of NAME: the inclusive instructions of the function NAME in $out/annotate.txt.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:-$root/build}
bench=$build/velvet_bench
[ -x "$bench" ] || { echo "no $bench: build the benchmarks first" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is missing" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

count_of() {
  grep -E "[[:space:]]\S*$1\(" "$out/annotate.txt" | head -n1 | awk '{gsub(",", "", $1); print $1}'
}
