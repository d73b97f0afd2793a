#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's own start-up work: from main to the first table frame, headless (no joystick, so no
# menu and no wait at the splash), without the loading of the libraries (LD_BIND_NOW=1 binds
# every symbol before main). build/start_time runs the real start-up and main loop and stops at
# the first table frame.
#
#   1. The milliseconds, median of several runs: as they passed, and as the game's thread spent
#      them on a core (the work itself; on a busy machine the first includes waiting for a core).
#   2. Where the work goes: callgrind's instructions of each step of the way, in one run.
#
# Usage, from anywhere:  tools/measure/start_time.sh [build directory, default build] [runs, default 11]
# Needs valgrind for the second part. The goal is at most 10 ms of the game's own work.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
runs=${2:-11}
tool=$build/start_time
[ -x "$tool" ] || { echo "no $tool: build the tools first" >&2; exit 1; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy LD_BIND_NOW=1
out=$(mktemp -d)
# The game keeps its journals here, not in the home folder.
export XDG_DATA_HOME="$out/data"
trap 'rm -rf "$out"' EXIT
cd "$root"  # the game reads data/ from here

for ((run = 0; run < runs; run++)); do "$tool" </dev/null 2>>"$out/times" >/dev/null; done
median() {
  sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
wall=$(awk '{ print $1 }' "$out/times" | median)
work=$(awk '{ print $2 }' "$out/times" | median)
printf "main to the first table frame: %8.2f ms passed, %8.2f ms of the game's work (median of %d)\n" \
  "$wall" "$work" "$runs"

command -v valgrind >/dev/null || { echo "valgrind is missing: no breakdown" >&2; exit 0; }
valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.out" --collect-atstart=no \
  --toggle-collect=main "$tool" </dev/null >/dev/null 2>"$out/valgrind.log" ||
  { cat "$out/valgrind.log" >&2; exit 1; }
callgrind_annotate --inclusive=yes --threshold=100 "$out/callgrind.out" >"$out/annotate.txt"
# Inclusive instructions of a function (all its calls), by the start of its name.
count_of() {
  { grep -E "[[:space:]][^[:space:]]*:$1(\(| )" "$out/annotate.txt" || echo 0; } | head -n1 |
    awk '{ gsub(",", "", $1); print $1 + 0 }'
}
total=$(awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }' "$out/annotate.txt")
printf "Where the work goes (callgrind, %s instructions from main to the frame):\n" "$total"
step() {
  local label=$1 name=$2 count
  count=$(count_of "$name")
  awk -v l="$label" -v c="${count:-0}" -v t="$total" \
    'BEGIN { printf "  %-34s %12.0f  %5.1f %%\n", l, c, 100 * c / t }'
}
step "start-up" start_up
step "  SDL, video, joystick, audio" SDL_Init
step "  the screen" open_screen
step "  fonts" open_font
step "  audio device" Mix_OpenAudio
step "  configuration" read_config
step "  splash" show_splash
step "  music" start_music
step "main loop to the first frame" main_loop
step "  table pictures" load_table_pictures
step "  layout" set_coordinates
step "  game and hand set up, seats" setup_game
step "  first hand to its first frame" play_hand
step "every picture loaded" load_picture
step "  decoding the files" IMG_Load
step "  alpha settled, clear pixels seen" settle_alpha
step "  a free colour for the key" unused_pixel
step "  SDL's format conversions" SDL_ConvertSurface
