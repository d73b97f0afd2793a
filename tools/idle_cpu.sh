#!/usr/bin/env bash
# The CPU the whole game process uses while it waits for the player, as % of one core, read
# from /proc/PID/stat (user + system time of all its threads) over each wait.
#
# Runs the real program headless from the repository root, with the shipped data/ (music on):
#   human's turn   typed input: the program waits on standard input
#   result screen  after "q" the result panel stays for its pause (measured over several hands)
#   button wait    build/button_wait: the real start-up, then one joystick button wait
#
# Usage, from anywhere:  tools/idle_cpu.sh [build directory, default build] [seconds, default 20]
# The goal is at most 0.5 % at every wait.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
seconds=${2:-20}
for program in velvet-limit button_wait; do
  [ -x "$build/$program" ] || { echo "no $build/$program: build the game and tools" >&2; exit 1; }
done
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ticks_per_second=$(getconf CLK_TCK)
work=$(mktemp -d)
game=""
cleanup() {
  exec 3>&- 2>/dev/null || true
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cd "$root"

# utime + stime of a process, in clock ticks.
cpu_ticks() {
  awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"
}
now() {
  date +%s.%N
}
# Seconds since a time `now` gave.
since() {
  awk -v from="$1" -v to="$(now)" 'BEGIN { print to - from }'
}
# Waits until the log holds `count` lines containing `text`.
wait_for_log() {
  local text=$1 count=$2 tries=0
  until [ "$(grep -c -F -- "$text" "$work/log" || true)" -ge "$count" ]; do
    sleep 0.05
    tries=$((tries + 1))
    [ $tries -lt 1200 ] || { echo "the game never showed: $text" >&2; exit 1; }
  done
}
# Prints a measurement: label, ticks spent, seconds of wall time.
report() {
  awk -v label="$1" -v t="$2" -v s="$3" -v hz="$ticks_per_second" \
    'BEGIN { printf "%-15s %6.2f %% of a core (%d ticks in %.1f s)\n", label, 100 * t / hz / s, t, s }'
}

# The human's turn and the result screen, in one run of the game.
mkfifo "$work/input"
"$build/velvet-limit" <"$work/input" >"$work/log" 2>&1 &
game=$!
exec 3>"$work/input"
wait_for_log "What to do?" 1
sleep 1
t0=$(now)
c0=$(cpu_ticks "$game")
sleep "$seconds"
report "human's turn" $(($(cpu_ticks "$game") - c0)) "$(since "$t0")"

# The result panel stays 5 s; four seconds of each of several hands are summed.
results=$(((seconds + 3) / 4))
spent=0
waited=0
for ((hand = 1; hand <= results; hand++)); do
  echo q >&3
  wait_for_log "Before Delay" "$hand"
  t0=$(now)
  c0=$(cpu_ticks "$game")
  sleep 4
  spent=$((spent + $(cpu_ticks "$game") - c0))
  waited=$(awk -v a="$waited" -v b="$(since "$t0")" 'BEGIN { print a + b }')
  wait_for_log "What to do?" $((hand + 1))
done
report "result screen" "$spent" "$waited"
exec 3>&-
wait "$game" || true
game=""

# One joystick button wait.
"$build/button_wait" $((seconds + 3)) >"$work/button.log" 2>&1 &
waiter=$!
sleep 2
t0=$(now)
c0=$(cpu_ticks "$waiter")
sleep "$seconds"
report "button wait" $(($(cpu_ticks "$waiter") - c0)) "$(since "$t0")"
wait "$waiter"
