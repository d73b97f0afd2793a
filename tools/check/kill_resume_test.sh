#!/usr/bin/env bash
# A real game killed with SIGKILL at random moments goes on where it stood and then plays as the
# game that was never killed. Headless: each killed game goes on with --continue and the letters
# it had not journaled; its log from there on is the end of the uninterrupted game's log. In a
# window (--window, on a virtual X display; skipped with status 77 without Xvfb or xdotool): the
# game killed while the player was to choose starts again, the offer to go on is taken with the
# keys, and the window shows the very picture it showed before the kill; from there the same
# keys give the log of the game that was never killed.
#
# Usage, from the repository root: tools/check/kill_resume_test.sh [--window] build/velvet-limit [seed]
# The seed of the kill moments is printed; give it again to repeat a run.
set -euo pipefail
window_mode=""
if [ "${1:-}" = "--window" ]; then
  window_mode=1
  shift
fi
if [ -n "$window_mode" ] && [ -z "${VELVET_VIRTUAL_DISPLAY:-}" ]; then
  for tool in Xvfb xdotool xwininfo xwd; do
    command -v "$tool" >/dev/null || { echo "no $tool: the window part is skipped"; exit 77; }
  done
  exec "$(dirname "$0")/../lib/virtual_display.sh" --size 1920x1080 "$0" --window "$@"
fi
game=$(realpath "$1")
seed=${2:-$(( $(date +%s) % 100000 ))}
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
echo "kill moments from seed $seed"
RANDOM=$seed
work=$(mktemp -d /tmp/velvet-kill-XXXXXX)
pids=()
finish() {
  for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap finish EXIT
fail() {
  echo "FAILED (seed $seed): $*"
  exit 1
}

# The log without the lines that differ from run to run (the music's address).
game_lines() {
  grep -v -e " and music is " -e "^No Music playing$" "$1" || true
}
# The choices a journal holds in whole lines (a line cut by the kill is not one).
choices_in() {
  python3 - "$1" <<'PY'
import sys
text = open(sys.argv[1], "rb").read().decode("latin-1")
print(sum(1 for line in text.split("\n")[:-1] if line.startswith("choose ")))
PY
}
# Whether the log of a game that went on ($1, from its first line after start-up) is the end of
# the uninterrupted game's log ($2).
ends_alike() {
  python3 - "$1" "$2" <<'PY'
import sys
went_on = open(sys.argv[1]).read()
whole = open(sys.argv[2]).read()
start = went_on.find("Coordinates gotten\n")
tail = went_on[start + len("Coordinates gotten\n"):]
sys.exit(0 if len(tail) > 200 and whole.endswith(tail) else 1)
PY
}

headless() {
  export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
  local letters="ffcfkfbfffcfff"
  XDG_DATA_HOME="$work/whole" "$game" --seed 31 <<<"$letters" >"$work/whole.log" 2>&1
  game_lines "$work/whole.log" >"$work/whole.lines"
  for run in 1 2 3; do
    local home="$work/run-$run" journal="$work/run-$run/velvet-limit/game-000001.journal"
    rm -f "$work/letters"
    mkfifo "$work/letters"
    XDG_DATA_HOME="$home" "$game" --seed 31 <"$work/letters" >"$work/killed.log" 2>&1 &
    local pid=$!
    pids+=("$pid")
    # The letters, then an input that stays open: the game waits for the next one.
    (printf '%s' "$letters"; sleep 60) >"$work/letters" &
    local feeder=$!
    pids+=("$feeder")
    for _ in $(seq 100); do grep -q "^deck " "$journal" 2>/dev/null && break; sleep 0.05; done
    local moment=$(( RANDOM % 2500 ))
    sleep "$(( moment / 1000 )).$(printf '%03d' $(( moment % 1000 )))"
    kill -9 "$pid"
    wait "$pid" 2>/dev/null || true
    kill "$feeder" 2>/dev/null || true
    wait "$feeder" 2>/dev/null || true
    local used
    used=$(choices_in "$journal")
    XDG_DATA_HOME="$home" "$game" --continue <<<"${letters:$used}" >"$work/went-on.log" 2>"$work/went-on.errors" ||
      fail "run $run: going on ended with an error"
    game_lines "$work/went-on.log" >"$work/went-on.lines"
    ends_alike "$work/went-on.lines" "$work/whole.lines" ||
      fail "run $run (killed after ${moment} ms, $used choices): the log after going on differs"
    # The letters ran out, not the game: it stays open, to go on with.
    tail -1 "$journal" | grep -q "^finished " && fail "run $run: the journal was closed as finished"
    echo "run $run: killed after ${moment} ms with $used choices journaled, went on alike"
  done
}

# Starts the game in a window with its saves in $1, its log in $2; leaves the splash.
start_window_game() {
  XDG_DATA_HOME="$1" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --seed 31 </dev/null \
    >"$2" 2>&1 &
  game_pid=$!
  pids+=("$game_pid")
  log="$2"
  await 1 "Splash screen showed!"
  window=$("$root/tools/lib/find_window.sh") || fail "no window called Velvet Limit"
  xdotool mousemove --window "$window" 10 10
  xdotool windowfocus "$window"
  press f  # any button leaves the splash
}
# Waits up to 60 s for the $1-th line of the log with the text $2.
await() {
  for _ in $(seq 600); do
    [ "$(grep -cF -- "$2" "$log" || true)" -ge "$1" ] && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for: $2"
    sleep 0.1
  done
  fail "never logged $1 times: $2"
}
press() {
  xdotool key "$1"
  sleep 0.3
}
turn=0
# Each key at the next turn of the human.
play_keys() {
  for key in "$@"; do
    turn=$((turn + 1))
    await "$turn" "Waits on GP2X action button..."
    press "$key"
  done
}
# START (Esc) at the table, then twice in the menu: the program ends.
leave() {
  for _ in $(seq 10); do
    kill -0 "$game_pid" 2>/dev/null || break
    press Escape
    sleep 1
  done
  wait "$game_pid" || fail "the game did not end well"
}
shot() {
  xwd -id "$window" -out "$work/$1.xwd"
  if [ -n "${VELVET_SHOTS:-}" ]; then
    mkdir -p "$VELVET_SHOTS"
    "$(dirname "$game")/xwd_to_png" "$work/$1.xwd" "$VELVET_SHOTS/kill-$1.png"
  fi
}

in_window() {
  local keys=(c c f b c f c c f c)
  start_window_game "$work/w-whole" "$work/w-whole.log"
  press b  # the plain game
  turn=0
  play_keys "${keys[@]}"
  leave
  local cut=$(( 1 + RANDOM % (${#keys[@]} - 2) ))
  start_window_game "$work/w-killed" "$work/w-killed.log"
  press b
  turn=0
  play_keys "${keys[@]:0:$cut}"
  await $((cut + 1)) "Waits on GP2X action button..."
  sleep 0.5
  shot before-kill
  kill -9 "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  start_window_game "$work/w-killed" "$work/w-went-on.log"
  sleep 0.5
  shot offer
  press b  # "Go on" is chosen first
  await 1 "Going on with the last game"
  turn=0
  await 1 "Waits on GP2X action button..."
  sleep 0.5
  shot went-on
  cmp -s "$work/before-kill.xwd" "$work/went-on.xwd" ||
    fail "the window after going on differs from the one before the kill (turn $((cut + 1)))"
  play_keys "${keys[@]:$cut}"
  leave
  game_lines "$work/w-whole.log" >"$work/w-whole.lines"
  game_lines "$work/w-went-on.log" >"$work/w-went-on.lines"
  ends_alike "$work/w-went-on.lines" "$work/w-whole.lines" ||
    fail "the window's log after going on differs (killed at turn $((cut + 1)))"
  echo "window: killed at turn $((cut + 1)), the same picture after the offer, went on alike"
}

if [ -n "$window_mode" ]; then in_window; else headless; fi
echo "kill test passed"
