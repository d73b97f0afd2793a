#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The handheld port's keys in a real window: the game started as the port's launcher starts it
# (VELVET_PORT=1, the whole of a 640x480 display), then played with the keys the port's mapping
# (packaging/port/velvetlimit.gptk) sends for the pad's buttons: any button leaves the splash, B
# starts the game, the key for START at the table asks and a second one leaves it for the menu
# (the game kept), and the key for START in the menu ends the program at once with
# status 0 after the shutdown lines, as START does on the GP2X. Skipped (status 77) where Xvfb or
# xdotool is missing.
#   tools/check/port_keys_test.sh build/velvet-limit
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "no $tool: the port's key test is skipped"; exit 77; }
done
if [ -z "${VELVET_VIRTUAL_DISPLAY:-}" ]; then
  exec "$root/tools/lib/virtual_display.sh" --size 640x480 "$0" "$@"
fi
game=$(realpath "$1")
mapping="$root/packaging/port/velvetlimit.gptk"
work=$(mktemp -d /tmp/velvet-port-keys-XXXXXX)
# finish, fail and await on the game's log.
# shellcheck source=../lib/game_under_test.sh
. "$root/tools/lib/game_under_test.sh"
# The X key name xdotool presses for what the mapping sends for the pad's `button`.
key_for() {
  local sent
  sent=$(sed -n "s/^$1 = \(.*\)$/\1/p" "$mapping")
  [ -n "$sent" ] || fail "the mapping sends nothing for $1"
  case $sent in
    enter) echo Return ;;
    up | down | left | right) echo "${sent^}" ;;
    tab) echo Tab ;;
    -) echo minus ;;
    =) echo equal ;;
    *) echo "$sent" ;;
  esac
}
press() {
  xdotool key "$(key_for "$1")"
  sleep 0.5
}

cd "$root"
VELVET_PORT=1 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state" \
  XDG_CONFIG_HOME="$work/config" "$game" --seed 1000 </dev/null >"$work/log" 2>&1 &
game_pid=$!
await "Splash screen showed!"
sleep 0.5
press a  # any button leaves the splash
press b  # the menu's cursor stands on a start button: B starts it
await "Waits on GP2X action button..."
sleep 0.5
press start  # START at the table asks first
await "Asks whether to leave the table"
sleep 0.5
press start  # START again leaves for the menu; the game is kept
await "The human leaves the table; the game is kept"
for _ in $(seq 20); do
  grep -q "Up Pressed" "$work/log" && break
  press up  # only the menu names the directions in the log
done
await "Up Pressed"
press start  # START in the menu: the program ends, as on the GP2X
for _ in $(seq 50); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "the game still runs after START in the menu"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game ended with status $status"
grep -q "^SDL quit$" "$work/log" || fail "the log has no orderly end"
echo "port key test passed: splash, menu, table left and program ended by the mapping's keys"
