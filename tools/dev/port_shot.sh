#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A handheld port's screen as the player sees it: starts the game on a virtual X display (Xvfb)
# of the device's size, taking the whole screen as the port's launcher has it do
# (VELVET_PORT), leaves the splash, starts a plain game from the menu with B, and saves
# the whole display at the human's first turn as a PNG.
#   tools/dev/port_shot.sh GAME WIDTHxHEIGHT PICTURE.png
# Needs build/xwd_to_png, Xvfb, xdotool, xwininfo (x11-utils) and xwd (x11-apps).
set -euo pipefail
game=$(realpath "$1")
size=$2
picture=$(realpath -m "$3")
root=$(cd "$(dirname "$0")/../.." && pwd)
# On a virtual display of the device's size of its own (tools/lib/virtual_display.sh), which
# the helper removes however this ends.
if [ -z "${VELVET_VIRTUAL_DISPLAY:-}" ]; then
  exec "$root/tools/lib/virtual_display.sh" --size "$size" "$0" "$game" "$size" "$picture"
fi
work=$(mktemp -d /tmp/velvet-port-shot-XXXXXX)
game_pid=""
finish() {
  if [ -n "$game_pid" ]; then kill -9 "$game_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap finish EXIT
fail() {
  echo "port_shot: $*" >&2
  tail -5 "$work/log" >&2 2>/dev/null || true
  exit 1
}

await() {
  for _ in $(seq 600); do
    grep -qF -- "$1" "$work/log" && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for: $1"
    sleep 0.1
  done
  fail "never logged: $1"
}

cd "$root"
VELVET_PORT=1 SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/data" "$game" --seed 1000 \
  >"$work/log" 2>&1 &
game_pid=$!
await "Splash screen showed!"
sleep 0.5
xdotool key f
sleep 0.5
xdotool key b
await "Waits on GP2X action button..."
sleep 0.5
xwd -root -out "$work/screen.xwd"
mkdir -p "$(dirname "$picture")"
"$root/build/xwd_to_png" "$work/screen.xwd" "$picture"
echo "port_shot: $picture"
