#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game in a real window, played with the keyboard as a desktop player would: a virtual X
# display (Xvfb) of 1920x1080, the window at 4x, the splash left with Space, a plain game started
# from the menu with Enter, Enter at the human's turn doing nothing, the table left with Esc, the
# result panel passed with Space, and in the menu Esc asking once and Esc again ending the program
# with status 0 after the shutdown lines. Skipped (status 77) where Xvfb or xdotool is missing.
#
# Usage, from the repository root: tools/check/window_test.sh [--clicks] build/velvet-limit [shots-folder]
# With a shots folder, the window is saved there at each step as window-<step>.png (with xwd and
# the build's xwd_to_png beside the game). With --clicks the game is played by mouse clicks
# instead (tools/check/window_clicks.sh). It runs on a virtual display of its own
# (tools/lib/virtual_display.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
for tool in Xvfb xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "no $tool: the window test is skipped"; exit 77; }
done
if [ -z "${VELVET_VIRTUAL_DISPLAY:-}" ]; then
  exec "$root/tools/lib/virtual_display.sh" --size 1920x1080 "$0" "$@"
fi
clicks=""
if [ "${1:-}" = "--clicks" ]; then
  clicks=1
  shift
fi
game=$(realpath "$1")
shots=${2:-}
to_png=$(dirname "$game")/xwd_to_png
if [ -n "$shots" ] && { ! command -v xwd >/dev/null || [ ! -x "$to_png" ]; }; then
  echo "no xwd (x11-apps) or no $to_png: no screenshots"
  shots=""
fi

work=$(mktemp -d /tmp/velvet-window-XXXXXX)
# The game keeps its journals here, not in the home folder.
export XDG_DATA_HOME="$work/data"
# finish, fail and await on the game's log.
# shellcheck source=../lib/game_under_test.sh
. "$root/tools/lib/game_under_test.sh"
shot() {
  [ -n "$shots" ] || return 0
  mkdir -p "$shots"
  xwd -id "$window" -out "$work/$1.xwd"
  "$to_png" "$work/$1.xwd" "$shots/window-$1.png"
}
press() {
  xdotool key "$1"
  sleep 0.5
}
# The window's picture as a PNG in the work folder (nothing without xwd and xwd_to_png).
grab() {
  command -v xwd >/dev/null && [ -x "$to_png" ] || return 0
  xwd -id "$window" -out "$work/$1.xwd"
  "$to_png" "$work/$1.xwd" "$work/$1.png"
}

cd "$root"
# A start the display refused is retried (up to three starts), each retry logged with the game's
# line; any other end at start-up fails at once. With SDL's X11 driver named, a refused display
# shows as one of these two lines: the driver's first look at the display was refused ("No
# available video device"), or its connection after that look was ("Couldn't open X11 display").
refused="^Can't start SDL: (Couldn't open X11 display|No available video device)$"
for attempt in 1 2 3; do
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" </dev/null >"$work/log" 2>"$work/errors" &
  game_pid=$!
  for _ in $(seq 50); do
    [ -s "$work/log" ] && break
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -s "$work/log" ] && break
  kill -0 "$game_pid" 2>/dev/null && break
  status=0
  wait "$game_pid" || status=$?
  game_pid=""
  line=$(head -1 "$work/errors")
  if [ "$status" -eq 1 ] && [ "$attempt" -lt 3 ] && grep -qE "$refused" "$work/errors"; then
    echo "start $attempt: the display refused the game, starting again: $line"
    continue
  fi
  fail "start $attempt ended at once with status $status: ${line:-nothing on standard error}"
done
await "Splash screen showed!"
window=$("$root/tools/lib/find_window.sh") || fail "no window called Velvet Limit"
size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$size" = "1280x960" ] || fail "the window is $size, not 4x the game (1280x960)"
# No window manager runs: the pointer in the window and the focus on it send it the keys.
xdotool mousemove --window "$window" 10 10
xdotool windowfocus "$window"
shot splash
if [ -n "$clicks" ]; then
  . "$root/tools/check/window_clicks.sh"
  exit 0
fi

press space  # any key leaves the splash
sleep 1
shot menu
press Return  # the cursor stands on the plain game's button: Enter starts it
await "B Pressed"
await "Waits on GP2X action button..."
sleep 0.5
shot table
waits=$(grep -c "Waits on GP2X action button..." "$work/log")
press Return  # Enter and Space do nothing at the table
press space
sleep 0.5
[ "$(grep -c "Waits on GP2X action button..." "$work/log")" -eq "$waits" ] ||
  fail "Enter or Space at the table was taken as a choice"
grep -qE "^(Bet|Call|Fold)!!$" "$work/log" && fail "Enter or Space at the table chose a move"
shot turn-mark

# The turn as a moment: c pressed as soon as the log says the turn is shown (within a few tens of
# ms, while the table still pauses before its wait) counts, 10 turns of 10; f pressed just after
# each call, while the opponents act, never does. The first turn already waits: it is answered.
count() { grep -cxF -- "$1" "$work/log" || true; }
calls=$(count "Y Pressed")
xdotool key c
for turn in $(seq 10); do
  for _ in $(seq 500); do
    [ "$(count "Y Pressed")" -gt "$calls" ] && break
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended at turn $turn"
    sleep 0.01
  done
  [ "$(count "Y Pressed")" -gt "$calls" ] || fail "turn $turn: c was not taken"
  xdotool key f  # the opponents act now: dropped
  shown=$(count "The turn is shown")
  results=$(count "Before Delay")
  for _ in $(seq 3000); do
    [ "$(count "The turn is shown")" -gt "$shown" ] && break
    if [ "$(count "Before Delay")" -gt "$results" ]; then
      results=$(count "Before Delay")
      sleep 0.2
      xdotool key space  # the result panel: any key goes on
    fi
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before turn $((turn + 1))"
    sleep 0.005
  done
  calls=$(count "Y Pressed")
  if [ "$turn" -lt 10 ]; then xdotool key c; fi  # at once: in the pause after the turn's picture
done
grep -qxF "A Pressed" "$work/log" && fail "f pressed while the opponents acted was taken"
echo "a press right after the turn is shown counted at 10 turns of 10; none made before it did"
sleep 0.5
grab table-left

press Escape  # START at the table asks first
await "Asks whether to leave the table"
sleep 0.3
shot leave-asks
press Escape  # START again leaves: the game is kept
await "The human leaves the table; the game is kept"
# Only the menu names the arrows in the log.
for _ in $(seq 20); do
  grep -q "Up Pressed" "$work/log" && break
  press Up
done
await "Up Pressed"
shot menu-again
press Escape  # asks once on the screen
sleep 0.5
kill -0 "$game_pid" 2>/dev/null || fail "the first Esc in the menu ended the game"
shot menu-asks
press Escape
for _ in $(seq 50); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "the game still runs after Esc twice in the menu"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game ended with status $status"
tail -5 "$work/log" | tr '\n' '|' | grep -qx "Font closed|Music freed|Audio closed|TTF quit|SDL quit|" ||
  fail "the log does not end with the shutdown lines"
journal=$(ls "$XDG_DATA_HOME"/velvet-limit/game-*.journal | head -1)
grep -q "^finished" "$journal" && fail "the game left for the menu was closed as finished"

# A new start offers the game left, without a press on the splash; Enter goes on with it, at the
# same turn, on the same picture.
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" </dev/null >"$work/log" 2>"$work/errors" &
game_pid=$!
await "Offers 1 unfinished game"
window=$("$root/tools/lib/find_window.sh") || fail "no window called Velvet Limit"
xdotool mousemove --window "$window" 10 10
xdotool windowfocus "$window"
sleep 0.5
shot offer
press Return
await "Going on with the last game"
await "Waits on GP2X action button..."
sleep 0.5
grab table-again
if [ -f "$work/table-left.png" ]; then
  cmp -s "$work/table-left.png" "$work/table-again.png" ||
    fail "the game goes on on another picture than the one it was left on"
fi
press Escape
press Escape
await "The human leaves the table; the game is kept"
for _ in $(seq 20); do
  grep -q "Up Pressed" "$work/log" && break
  press Up
done
press Escape
press Escape
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the second start ended with status $status"
echo "window test passed: ${size} window, splash, menu, game (10 turns answered at once), Esc asking" \
  "and leaving, the menu, then a new start offering the game and going on at the same turn"

