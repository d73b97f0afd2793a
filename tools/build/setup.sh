#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the game, its tests and its benchmarks need (only those that are
# missing; Xvfb, xdotool and the X utilities serve the window test), then configures and builds
# everything in build/. Used by test.sh.
#
#   tools/build/setup.sh --play      only what playing needs: the compiler, SDL and the fonts, and
#                                    only the game itself is built (play.sh; a first game waits for
#                                    nothing else)
#   tools/build/setup.sh --packages  installs everything the tests need and builds nothing
#                                    (tools/check/sanitize_test.sh builds in a folder of its own)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
play_only=false
[ "${1:-}" = "--play" ] && play_only=true

packages=(g++ cmake make pkg-config
          libsdl1.2-dev libsdl-image1.2-dev libsdl-ttf2.0-dev libsdl-mixer1.2-dev
          fonts-freefont-ttf)
$play_only || packages+=(libgtest-dev libgmock-dev libbenchmark-dev
          dpkg-dev groff-base   # the .deb's computed dependencies, the man page's check
          lintian appstream desktop-file-utils  # the package's check (tools/check/package_check.sh)
          xvfb xdotool x11-utils x11-apps)  # the window test: virtual display, keys, window dumps
"$root/tools/build/install_missing.sh" "${packages[@]}"
[ "${1:-}" = "--packages" ] && exit 0

if $play_only; then
  # The options are given either way, so a later full set-up turns the rest back on.
  cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELVET_TESTS=OFF -DVELVET_BENCH=OFF -DVELVET_TOOLS=OFF >/dev/null
  cmake --build "$root/build" -j"$(nproc)" --target velvet-limit
else
  cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELVET_TESTS=ON -DVELVET_BENCH=ON -DVELVET_TOOLS=ON >/dev/null
  cmake --build "$root/build" -j"$(nproc)"
fi
