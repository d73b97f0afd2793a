#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists the mutable state at namespace scope (and function statics) that the game's libraries
# hold, from their object files' symbols in .bss and .data, and fails on any that the list
# below does not name with its reason, and on a listed one that is gone (so the list stays
# true). The game's own values (the table, the configuration, the display, the view settings,
# the music) are owned by main and handed on; what stays is the platform floor's record of the
# device, what a C callback without user data must find, and the caches and seams named here.
#
#   tools/check/global_state_check.sh LIBRARY...   (CTest gives it libvelvet_core.a,
#                                                   libvelvet_platform.a and libvelvet.a)
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: global_state_check.sh LIBRARY..." >&2; exit 2; }

# object file|symbol (demangled)|why it stays
allowed=$(grep -v '^#' <<'LIST'
# The platform floor's records, filled by start-up.
device.cpp.o|(anonymous namespace)::the_device|the platform floor's record of the device: which it is, whether its buttons are there
screen.cpp.o|screen|the platform floor's record: the surface the game draws into
screen.cpp.o|(anonymous namespace)::shown|the platform floor's record: the window the screen is scaled into, and where
screen.cpp.o|before_flip|a test seam of the platform, empty in the game
signals.cpp.o|(anonymous namespace)::quit_signal_came|a signal flag, written by the signal handler
signals.cpp.o|(anonymous namespace)::sdl_quit_handlers|SDL's own signal handlers, called from ours
shutdown.cpp.o|(anonymous namespace)::steps|the shutdown steps, registered once and run once at any end
shutdown.cpp.o|(anonymous namespace)::shut|the shutdown steps ran: they run only once
shutdown.cpp.o|quit_on_request()::steps_done|the quit's watchdog thread reads it
launcher.cpp.o|launcher_directory[abi:cxx11]|the platform floor's record: where the launcher is
volume.cpp.o|music_volume|the platform floor's record: the device's volume, kept from game to game
# C callbacks that get no user data.
music.cpp.o|(anonymous namespace)::running|SDL_mixer's track-end hook and the page's wait chore reach the running music
options.cpp.o|(anonymous namespace)::hinted_table|the page calls velvet_set_hints with no user data
sounds.cpp.o|(anonymous namespace)::switched_sounds|the page calls velvet_set_sounds with no user data
# Seams where a test feeds or watches the game; empty in the game.
pictures.cpp.o|before_blit|a test seam: told of every blit
wait.cpp.o|before_wait|a test seam: told of every wait
wait.cpp.o|pause_function|a test seam: the pause's sleep
saves.cpp.o|before_saves_step[abi:cxx11]|a test seam: told of every step of a file rewritten whole
sounds.cpp.o|channel_calls|a test seam: the mixer's channel calls, SDL_mixer's own in the game
# Caches of what SDL made, keyed by the font or picture it was made from.
text.cpp.o|(anonymous namespace)::rendered_texts|the rendered texts by font, emptied when a font closes
pieces.cpp.o|(anonymous namespace)::sheet_pieces|the pieces cut from pictures, released with them
fast_eval.cpp.o|FastEval::tables()::built|the fast evaluator's tables, built once and shared read-only
LIST
)

# Every data object of the libraries in a writable section, as "object file|symbol". Guard
# variables, the streams' initialisers, the unwinder's reference and the sanitizers' records
# (tools/check/sanitize_test.sh: their globals and the address sanitizer's one-definition
# markers, __odr_asan.NAME, one for each global, constant or not) are the compiler's own.
found=$(for library in "$@"; do
  objdump -t "$library" | awk '
    / file format / { object = $1; sub(/:$/, "", object) }
    $3 == "O" && $4 ~ /^\.(bss|data|tbss|tdata)/ && $4 !~ /^\.data\.rel\.ro/ { print object "|" $NF }'
done | grep -v -e '|_ZGV' -e '|_ZStL8__ioinit' -e '|DW.ref.__gxx_personality_v0' \
  -e '|_*asan' -e '|__odr_asan' -e '|_*ubsan' -e '|\.L' |
  c++filt | sort -u)
[ -n "$found" ] || { echo "no objects read from $*" >&2; exit 1; }

status=0
names=$(cut -d'|' -f1,2 <<<"$allowed" | sort -u)
while IFS= read -r entry; do
  grep -qxF "$entry" <<<"$names" && continue
  echo "mutable state at namespace scope that nothing lists: $entry"
  status=1
done <<<"$found"
while IFS= read -r entry; do
  grep -qxF "$entry" <<<"$found" && continue
  echo "listed but gone (take it off the list): $entry"
  status=1
done <<<"$names"
[ $status -eq 0 ] && echo "$(wc -l <<<"$found") objects of mutable state, each listed with its reason"
exit $status
