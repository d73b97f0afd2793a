#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists the mutable state at namespace scope (and function statics) that the game's libraries
# hold, from their object files, and fails on any that the list below does not name with its
# reason, and on a listed one that is gone (so the list stays true). The game's own values (the
# table, the configuration, the display, the view settings, the music) are owned by main and
# handed on; what stays is the platform floor's records of the device and its screen, a signal
# flag, what a C callback without user data must find, and the caches and seams named here.
#
#   tools/check/global_state_check.sh LIBRARY...          the desktop's libraries (CTest gives it
#                                                          libvelvet_core.a, libvelvet_platform.a
#                                                          and libvelvet.a): their .bss and .data
#   tools/check/global_state_check.sh --page LIBRARY...   the page's (tools/build/web_build.sh
#                                                          gives it build-web's): their objects
#                                                          are LLVM bitcode, read with llvm-dis
set -euo pipefail
platform=desktop
if [ "${1:-}" = "--page" ]; then
  platform=page
  shift
fi
[ $# -gt 0 ] || { echo "usage: global_state_check.sh [--page] LIBRARY..." >&2; exit 2; }

# where|object file|symbol (demangled, without libstdc++'s [abi:cxx11])|why it stays
# where: all, desktop or page (the page's build only).
allowed=$(grep -v '^#' <<'LIST'
# The platform floor's records, filled by start-up.
all|device.cpp.o|(anonymous namespace)::the_device|the platform floor's record of the device: which it is, whether its buttons are there, where its launcher is (tests point it elsewhere)
all|screen.cpp.o|screen|the platform floor's record: the surface the game draws into
all|screen.cpp.o|(anonymous namespace)::shown|the platform floor's record: the window the screen is scaled into, and where
all|signals.cpp.o|(anonymous namespace)::quit_signals|what the signal handler reaches: the quit signal that came, and SDL's own handlers it calls after
all|shutdown.cpp.o|(anonymous namespace)::ending|the shutdown steps, registered once and run once at any end (a quit signal, the window closed, the menu's START); the quit's watchdog thread reads whether they are done
all|volume.cpp.o|music_volume|the platform floor's record: the device's volume, kept from game to game
# C callbacks that get no user data.
all|callbacks.cpp.o|callback_targets|what the C callbacks without user data reach, one record: SDL_mixer's track-end hook and the page's wait chore the running music, the page's velvet_set_hints and velvet_set_sounds the table and the sounds, the page's wait the music's track changes (it has no threads)
# Seams where a test feeds or watches the game; empty in the game.
all|seams.cpp.o|seams|the test seams: null in the game; a test program points it at its own record (told of every flip, blit, wait and step of a file rewritten whole; the pause's sleep and the mixer's channel calls)
# Caches of what SDL made, keyed by the font or picture it was made from.
all|caches.cpp.o|sdl_caches|the caches of what SDL made, one record: the rendered texts by font, emptied when a font closes, and the pieces cut from pictures, released with them
all|fast_eval.cpp.o|FastEval::tables()::built|the fast evaluator's tables, built once and shared read-only
page|fast_eval_tables_loaded.cpp.o|FAST_EVAL_TABLES|the page's fast evaluator tables, filled once from their file after the splash
LIST
)

# Every data object of the libraries in a writable section, as "object file|symbol". Guard
# variables, the streams' initialisers, the unwinder's reference and the sanitizers' records
# (tools/check/sanitize_test.sh: their globals and the address sanitizer's one-definition
# markers, __odr_asan.NAME, one for each global, constant or not) are the compiler's own.
desktop_objects() {
  for library in "$@"; do
    objdump -t "$library" | awk '
      / file format / { object = $1; sub(/:$/, "", object) }
      $3 == "O" && $4 ~ /^\.(bss|data|tbss|tdata)/ && $4 !~ /^\.data\.rel\.ro/ { print object "|" $NF }'
  done
}

# The page's objects are bitcode (the page is built with link-time optimisation): every global
# variable defined there that is not a constant. Declarations, aliases and LLVM's own lists
# (llvm.used, llvm.global_ctors) are not state; nor are emscripten's __em_js__ texts, the
# page's script bodies that the linker takes out of the program.
page_objects() {
  local dis
  dis=$(command -v llvm-dis || command -v llvm-dis-14 || echo "$(em-config LLVM_ROOT)/llvm-dis")
  local members
  members=$(mktemp -d)
  trap 'rm -rf "$members"' EXIT
  for library in "$@"; do
    library=$(realpath "$library")
    rm -rf "${members:?}"/*
    (cd "$members" && ar x "$library")
    for object in "$members"/*.o; do
      "$dis" -o - "$object" | awk -v object="$(basename "$object")" '
        /^@/ && $2 == "=" {
          name = $1; sub(/^@/, "", name); gsub(/"/, "", name)
          for (i = 3; i <= NF; ++i) {
            if ($i == "global") { print object "|" name; break }
            if ($i ~ /^(constant|external|extern_weak|appending|alias|ifunc)$/) break
          }
        }'
    done
  done | grep -v -e '|llvm\.' -e '|__dso_handle$' -e '|__em_js__'
}

found=$("${platform}_objects" "$@" |
  grep -v -e '|_ZGV' -e '|_ZStL8__ioinit' -e '|DW.ref.__gxx_personality_v0' \
    -e '|_*asan' -e '|__odr_asan' -e '|_*ubsan' -e '|\.L' |
  c++filt | sed 's/\[abi:cxx11\]//g' | sort -u)
[ -n "$found" ] || { echo "no objects read from $*" >&2; exit 1; }

status=0
names=$(awk -F'|' -v platform="$platform" '$1 == "all" || $1 == platform { print $2 "|" $3 }' \
  <<<"$allowed" | sort -u)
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
[ $status -eq 0 ] &&
  echo "$(wc -l <<<"$found") objects of mutable state in the ${platform}'s build, each listed with its reason"
exit $status
