#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The CPU the game uses while it waits for the player, as % of one core, with the music playing:
# the whole process (user + system time of all its threads, from /proc/PID/stat), and split into
# the game's own thread and the others (the audio thread that mixes and decodes the music, the
# music thread that changes tracks), from /proc/PID/task/*/schedstat.
#
# Headless (SDL's dummy video and audio drivers), from the repository root with the shipped data/:
#   typed turn     the real game waits for a letter on standard input
#   timed result   the real game's result panel stays 5 s (several hands summed)
#   splash, turn, result, menu, win
#                  build/wait_at: the real start-up, then that wait as the game does it with the
#                  buttons; then SIGTERM, and how long the game took to see the quit
# In a desktop window on a virtual X display (when Xvfb and xdotool are there), the same five
# waits of build/wait_at, answered by a key: how long the wait took to answer it.
#
# Usage, from anywhere:  tools/measure/idle_cpu.sh [build directory, default build] [seconds, default 20]
# The goal is at most 0.1 % at every wait, and a key or a quit answered within 50 ms. On a busy
# machine the answers take longer than the game needs: they include the wait for a free core.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
self=$(realpath "$0")
build=${1:-$root/build}
seconds=${2:-20}
for program in velvet-limit wait_at; do
  [ -x "$build/$program" ] || { echo "no $build/$program: build the game and tools" >&2; exit 1; }
done
export SDL_AUDIODRIVER=dummy
ticks_per_second=$(getconf CLK_TCK)
work=$(mktemp -d)
# The game keeps its journals here, not in the home folder.
export XDG_DATA_HOME="$work/data"
game=""
cleanup() {
  exec 3>&- 2>/dev/null || true
  [ -n "$game" ] && kill -9 "$game" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cd "$root"

# utime + stime of a process, all its threads, in clock ticks.
cpu_ticks() {
  awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"
}
# Nanoseconds on a core: of the game's own thread, then of all the others.
thread_ns() {
  local pid=$1 own=0 others=0 task ns
  for task in /proc/"$pid"/task/*; do
    read -r ns _ <"$task/schedstat" 2>/dev/null || continue
    if [ "${task##*/}" = "$pid" ]; then own=$((own + ns)); else others=$((others + ns)); fi
  done
  echo "$own $others"
}
# Waits until the log file holds `count` lines containing `text`.
wait_for_log() {
  local text=$1 count=$2 file=$3 tries=0
  until [ "$(grep -c -F -- "$text" "$file" || true)" -ge "$count" ]; do
    sleep 0.05
    tries=$((tries + 1))
    [ $tries -lt 1200 ] || { echo "the game never logged: $text" >&2; tail -5 "$file" >&2; exit 1; }
  done
}
# Milliseconds from `since` (an $EPOCHREALTIME) until the log holds `text`; the file is read with
# shell builtins only, so that the look itself costs no process start.
ms_until_log() {
  local text=$1 file=$2 since=$3 line
  exec 4<"$file"
  for ((i = 0; i < 400000; i++)); do
    if IFS= read -r line <&4; then
      [[ $line == *"$text"* ]] && break
    fi
  done
  exec 4<&-
  awk -v a="$since" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.0f", 1000 * (b - a) }'
}

# Measures one waiting process over `seconds` (plus the sums passed in) and prints a line.
# Arguments: label, pid, seconds to measure; prints the figures.
measure() {
  local label=$1 pid=$2 span=$3
  local t0 c0 n0 n1 c1 t1
  t0=$EPOCHREALTIME
  c0=$(cpu_ticks "$pid")
  n0=$(thread_ns "$pid")
  sleep "$span"
  c1=$(cpu_ticks "$pid")
  n1=$(thread_ns "$pid")
  t1=$EPOCHREALTIME
  spent_ticks=$((spent_ticks + c1 - c0))
  spent_own=$((spent_own + ${n1% *} - ${n0% *}))
  spent_others=$((spent_others + ${n1#* } - ${n0#* }))
  waited=$(awk -v w="$waited" -v a="$t0" -v b="$t1" 'BEGIN { print w + b - a }')
}
begin() {
  spent_ticks=0 spent_own=0 spent_others=0 waited=0
}
# Prints the sums of the measure calls since `begin`, with an answer (ms) when given.
report() {
  local label=$1 answer=${2:-}
  awk -v label="$label" -v t="$spent_ticks" -v own="$spent_own" -v others="$spent_others" \
    -v s="$waited" -v hz="$ticks_per_second" -v answer="$answer" 'BEGIN {
      printf "%-24s %5.2f %% of a core (%3d ticks in %4.1f s): game thread %6.3f %%, others %6.3f %%",
        label, 100 * t / hz / s, t, s, 100 * own / 1e9 / s, 100 * others / 1e9 / s
      if (answer != "") printf ", answered in %s ms", answer
      printf "\n"
    }'
}

# The headless waits first; then the script runs again on a virtual display of its own
# (tools/lib/virtual_display.sh), where VELVET_VIRTUAL_DISPLAY names it, for the window's waits.
headless=""
[ -n "${VELVET_VIRTUAL_DISPLAY:-}" ] || headless=1
if [ -n "$headless" ]; then
  echo "Headless (dummy video and audio drivers), music playing:"
  export SDL_VIDEODRIVER=dummy

  # The typed turn and the timed result screen, in one run of the game.
  mkfifo "$work/input"
  "$build/velvet-limit" <"$work/input" >"$work/log" 2>&1 &
  game=$!
  exec 3>"$work/input"
  wait_for_log "What to do?" 1 "$work/log"
  sleep 1
  begin
  measure "typed turn" "$game" "$seconds"
  report "typed turn"

  # The result panel stays 5 s; four seconds of each of several hands are summed.
  begin
  for ((hand = 1; hand <= (seconds + 3) / 4; hand++)); do
    echo q >&3
    wait_for_log "Before Delay" "$hand" "$work/log"
    measure "timed result" "$game" 4
    wait_for_log "What to do?" $((hand + 1)) "$work/log"
  done
  report "timed result"
  exec 3>&-
  wait "$game" || true
  game=""
fi

# One wait of build/wait_at at `site`, measured, then ended by SIGTERM or, with a key (xdotool
# name), answered by that key; prints the line.
wait_at() {
  local site=$1 key=${2:-} log="$work/wait-$1.log" since answer
  # On a busy machine a start now and then fails to open the display (status 1, no log line)
  # or hangs while opening it: up to three starts are made.
  for attempt in 1 2 3; do
    : >"$log"
    "$build/wait_at" "$site" >"$log" 2>&1 &
    game=$!
    for _ in $(seq 100); do
      [ -s "$log" ] && break
      kill -0 "$game" 2>/dev/null || break
      sleep 0.1
    done
    [ -s "$log" ] && break
    kill -9 "$game" 2>/dev/null || true
    wait "$game" || true
    echo "start $attempt of wait_at $site showed nothing" >&2
  done
  if [ -n "$key" ]; then
    wait_for_log "Splash screen showed!" 1 "$log"
    focus_window
    xdotool key b  # start-up's own splash
  fi
  wait_for_log "Waiting at $site" 1 "$log"
  sleep 2
  begin
  measure "$site" "$game" "$seconds"
  since=$EPOCHREALTIME
  if [ -n "$key" ]; then
    xdotool key "$key"
    since=$EPOCHREALTIME  # from when xdotool has sent the key and ended
    answer=$(ms_until_log "Answered at $site" "$log" "$since")
  else
    kill -TERM "$game"
    answer=$(ms_until_log "Asked to quit" "$log" "$since")
  fi
  wait "$game" || true
  game=""
  report "$site wait" "$answer"
}

if [ -n "$headless" ]; then
  for site in splash turn result menu win; do wait_at "$site"; done
  if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "No Xvfb or xdotool: the waits in a desktop window are not measured."
    exit 0
  fi
  "$root/tools/lib/virtual_display.sh" --size 1280x1024 "$self" "$@"
  exit
fi
unset SDL_VIDEODRIVER
# No window manager runs: the pointer in the window and the focus on it send it the keys.
focus_window() {
  local window
  window=$("$root/tools/lib/find_window.sh") || exit 1
  xdotool mousemove --window "$window" 10 10
  xdotool windowfocus "$window"
}
echo "In a desktop window (virtual X display), music playing, each wait answered by a key:"
wait_at splash b
wait_at turn b
wait_at result b
wait_at menu b
wait_at win Return
