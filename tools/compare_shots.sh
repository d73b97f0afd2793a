#!/usr/bin/env bash
# Draws every screenshot scene with another revision of the game (default: where this branch
# left main) and with this working tree, and compares them pixel for pixel
# (tools/compare_shots.py).
#
# Usage, from anywhere:  tools/compare_shots.sh [git revision] [build directory]
# The other revision is unpacked and built in a temporary folder, which is removed afterwards.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
revision=${1:-$(git -C "$root" merge-base HEAD main)}
build=${2:-$root/build}
[ -x "$build/screenshot" ] || { echo "no $build/screenshot: build the tools first" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
git -C "$root" archive "$revision" | tar -x -C "$scratch"
cmake -S "$scratch" -B "$scratch/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELVET_TESTS=OFF \
  -DVELVET_BENCH=OFF >/dev/null
cmake --build "$scratch/build" -j2 --target screenshot >/dev/null

# Both draw from this tree's data/, so only the code differs.
cd "$root"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$scratch/build/screenshot" --out "$scratch/before" \
  >/dev/null
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build/screenshot" --out "$scratch/after" >/dev/null
"$root/tools/compare_shots.py" "$scratch/before" "$scratch/after"
