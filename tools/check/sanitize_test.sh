#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole test suite built with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer
# in build-sanitize/ (beside the plain build/), run headless. Any memory error, undefined
# behaviour or leak fails the test it happens in; the one leak that is libX11's own (an input
# context SDL's start opens) is suppressed in tools/check/lsan.supp, nothing else.
#   tools/check/sanitize_test.sh [CTEST_ARGUMENT...]   e.g. -R Music to run some tests only
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
"$root/tools/build/setup.sh" --packages
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
cmake -S "$root" -B "$root/build-sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
  -DCMAKE_SHARED_LINKER_FLAGS="$flags" -DCMAKE_MODULE_LINKER_FLAGS="$flags" \
  -DVELVET_TESTS=ON -DVELVET_BENCH=OFF -DVELVET_TOOLS=ON >/dev/null
cmake --build "$root/build-sanitize" -j"$(nproc)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# Every program the tests start, the real game too, reports and fails the same way.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tools/check/lsan.supp:print_suppressions=0
cd "$root/build-sanitize"
# All but the install check: it packages the build it finds, and the package is the plain
# build's, not this one's (a sanitized program depends on the sanitizers' libraries).
ctest --output-on-failure -j"$(nproc)" -E '^velvet_tests_install$' "$@"
