#!/usr/bin/env bash
# The game in a real window, played with the keyboard: a virtual X display (Xvfb) of 1920x1080,
# the window at 4x, the splash left with a key, a plain game started from the menu with b, the
# table left with Enter at the human's turn, and Enter in the menu ending the program with
# status 0 after the shutdown lines. Skipped (status 77) where Xvfb or xdotool is missing.
#
# Usage, from the repository root: tools/window_test.sh [--clicks] build/velvet-limit [shots-folder]
# With a shots folder, the window is saved there at each step as window-<step>.png. With --clicks
# the game is played by mouse clicks instead (tools/window_clicks.sh).
set -euo pipefail
clicks=""
if [ "${1:-}" = "--clicks" ]; then
  clicks=1
  shift
fi
game=$(realpath "$1")
shots=${2:-}
root=$(cd "$(dirname "$0")/.." && pwd)
for tool in Xvfb xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "no $tool: the window test is skipped"; exit 77; }
done
if [ -n "$shots" ] && ! command -v xwd >/dev/null; then
  echo "no xwd (x11-apps): no screenshots"
  shots=""
fi

work=$(mktemp -d /tmp/velvet-window-XXXXXX)
# The game keeps its journals here, not in the home folder.
export XDG_DATA_HOME="$work/data"
xvfb_pid="" game_pid=""
# SDL turns SIGTERM into a quit event the game may not act on: a game left running is killed.
finish() {
  if [ -n "$game_pid" ]; then kill -9 "$game_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap finish EXIT
fail() {
  echo "FAILED: $*"
  echo "--- the game's log, last lines:"
  tail -20 "$work/log" 2>/dev/null || true
  exit 1
}

# Xvfb picks a free display itself and writes its number to fd 3. Without -noreset it resets
# itself whenever its last client leaves and drops a client that connects meanwhile; SDL's start
# is such a client (it looks at the display once, leaves, and connects again), and so is the
# start that follows the readiness probe below: about one start in six failed that way.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset \
  3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
# The number comes a moment before the server answers; a client that calls too early fails.
for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done
xwininfo -root >/dev/null 2>&1 || fail "Xvfb does not answer on $DISPLAY"

# Waits up to 60 s for a text in the log.
await() {
  for _ in $(seq 600); do
    grep -qF -- "$1" "$work/log" && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for: $1"
    sleep 0.1
  done
  fail "never logged: $1"
}
shot() {
  [ -n "$shots" ] || return 0
  mkdir -p "$shots"
  xwd -id "$window" -out "$work/$1.xwd"
  python3 "$root/tools/xwd_to_png.py" "$work/$1.xwd" "$shots/window-$1.png"
}
press() {
  xdotool key "$1"
  sleep 0.5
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
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name "^Velvet Limit$" 2>/dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "no window called Velvet Limit"
size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$size" = "1280x960" ] || fail "the window is $size, not 4x the game (1280x960)"
# No window manager runs: the pointer in the window and the focus on it send it the keys.
xdotool mousemove --window "$window" 10 10
xdotool windowfocus "$window"
shot splash
if [ -n "$clicks" ]; then
  . "$root/tools/window_clicks.sh"
  exit 0
fi

press f  # any button leaves the splash
sleep 1
shot menu
press b  # the cursor stands on the plain game's button
await "B Pressed"
await "Waits on GP2X action button..."
sleep 0.5
shot table
press Return  # START at the table: back to the menu, maybe through the result panel

# The result panel waits for any key when the human was still in the hand; Enter serves it as
# well as the menu, where it ends the program.
for _ in $(seq 10); do
  kill -0 "$game_pid" 2>/dev/null || break
  press Return
  sleep 1
done
kill -0 "$game_pid" 2>/dev/null && fail "the game still runs after Enter in the menu"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game ended with status $status"
tail -5 "$work/log" | tr '\n' '|' | grep -qx "Font closed|Music freed|Audio closed|TTF quit|SDL quit|" ||
  fail "the log does not end with the shutdown lines"
echo "window test passed: ${size} window, menu, game and menu again by keys, exit status 0"
