# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that drive the real program in a window: a game started in the
# background whose log is "$work/log". Set `work` (a folder of the script's own, removed at the
# end) before sourcing, and `game_pid` once the game runs.
#   finish      the exit trap: kills a game left running (SDL may turn SIGTERM into a quit event
#               the game does not act on) and removes "$work"
#   fail TEXT   says what failed and the log's last lines, and exits with status 1
#   await TEXT  waits up to 60 s for TEXT in the log; fails when the game ends first
game_pid=""
finish() {
  if [ -n "$game_pid" ]; then kill -9 "$game_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap finish EXIT
fail() {
  echo "FAILED: $*"
  echo "--- the game's log, last lines:"
  tail -20 "$work/log" 2>/dev/null || true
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
