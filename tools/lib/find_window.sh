#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the X id of the game's window ("Velvet Limit") on $DISPLAY, waiting up to SECONDS
# (default 10) for it to appear (0: one look); status 1 when none appears. Needs xdotool.
#
#   window=$(tools/lib/find_window.sh [SECONDS])
set -uo pipefail
seconds=${1:-10}
looks=$((seconds * 10))
while :; do
  window=$(xdotool search --name "^Velvet Limit$" 2>/dev/null | head -1)
  if [ -n "$window" ]; then
    echo "$window"
    exit 0
  fi
  [ "$looks" -gt 0 ] || break
  looks=$((looks - 1))
  sleep 0.1
done
echo "no window called Velvet Limit on $DISPLAY" >&2
exit 1
