#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what playing needs, builds the game alone (no tests, benchmarks or tools), and starts
# Velvet Limit. Without a display the game runs
# with SDL's dummy drivers and is played in this terminal (one letter per turn), with the
# player's view of the table (--table); the full log then goes to a file in the saves folder.
# Arguments are handed on to the game (for example --seed N).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/build/setup.sh" --play
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}
  export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
fi
if [ ! -e /dev/snd ] && [ -z "${PULSE_SERVER:-}" ] && [ ! -S "${XDG_RUNTIME_DIR:-/nonexistent}/pulse/native" ]; then
  export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
fi
view=()
[ "${SDL_VIDEODRIVER:-}" = dummy ] && view=(--table)
cd "$root"  # the game finds its pictures, fonts and music in data/ under here
exec ./build/velvet-limit "${view[@]}" "$@"
