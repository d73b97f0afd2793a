#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a virtual X display of its own (Xvfb) and removes the display when the
# command ends, however it ends (its own end, an error, Ctrl-C or SIGTERM to this script).
#
#   tools/lib/virtual_display.sh [--size WIDTHxHEIGHT] COMMAND [ARGUMENT...]
#
# The command sees DISPLAY, and VELVET_VIRTUAL_DISPLAY with the same value, so a script that
# starts itself again under this helper knows it runs there. The status is the command's, 77 when
# there is no Xvfb (nothing is run), 1 when the display does not start. Default size 1280x1024.
set -euo pipefail
size=1280x1024
if [ "${1:-}" = "--size" ]; then
  size=$2
  shift 2
fi
[ $# -gt 0 ] || { echo "usage: virtual_display.sh [--size WxH] COMMAND [ARGUMENT...]" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "no Xvfb: no virtual display"; exit 77; }

work=$(mktemp -d /tmp/velvet-display-XXXXXX)
xvfb_pid="" command_pid=""
finish() {
  if [ -n "$command_pid" ]; then
    kill -TERM "$command_pid" 2>/dev/null || true
    wait "$command_pid" 2>/dev/null || true
  fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# Xvfb picks a free display itself and writes its number to fd 3 (-displayfd), so runs at the
# same time never meet. Without -noreset it resets itself whenever its last client leaves and
# drops a client that connects meanwhile; SDL's start is such a client (it looks at the display
# once, leaves, and connects again): about one start in six failed that way.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" \
  >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(cat "$work/display")"
export VELVET_VIRTUAL_DISPLAY=$DISPLAY
# The number comes a moment before the server answers; a client that calls too early fails.
answers() {
  if command -v xwininfo >/dev/null; then
    xwininfo -root >/dev/null 2>&1
  elif command -v xdotool >/dev/null; then
    xdotool getdisplaygeometry >/dev/null 2>&1
  else
    sleep 0.5
  fi
}
for _ in $(seq 100); do
  answers && break
  sleep 0.1
done
answers || { echo "Xvfb does not answer on $DISPLAY" >&2; exit 1; }

# In the background, so that a signal to this script reaches its trap at once; standard input
# is handed on.
"$@" <&0 &
command_pid=$!
status=0
wait "$command_pid" || status=$?
command_pid=""
exit "$status"
