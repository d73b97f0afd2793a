#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game and its whole test suite over sdl12-compat, the SDL 1.2 that today's handhelds run on
# top of SDL2: Debian's libsdl1.2-compat, fetched and unpacked into build-compat/ (not installed;
# this machine's classic SDL 1.2 stays), swapped in with LD_LIBRARY_PATH for the programs of
# build/ (the suite, the real window played with keys and clicks, random input). SDL_image,
# SDL_ttf and SDL_mixer stay Debian's, now calling into sdl12-compat.
#   tools/check/compat_test.sh [ctest options...]   e.g. -R window
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/build-compat"
"$root/tools/build/install_missing.sh" libsdl2-2.0-0 cmake make
arch=$(dpkg --print-architecture)
triplet=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -dumpmachine)
library="$out/usr/lib/$triplet/sdl12-compat/libSDL-1.2.so.0"
if [ ! -e "$library" ]; then
  rm -rf "$out" && mkdir -p "$out/debs"
  (cd "$out/debs" && apt-get download -q "libsdl1.2-compat:$arch" >/dev/null 2>&1)
  dpkg-deb -x "$out"/debs/libsdl1.2-compat_*.deb "$out"
fi
if [ ! -x "$root/build/velvet-limit" ]; then
  "$root/tools/build/setup.sh" --packages
  cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$root/build" -j2
LD_LIBRARY_PATH="$(dirname "$library")${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
export LD_LIBRARY_PATH
# The swap took: the game loads sdl12-compat's library.
ldd "$root/build/velvet-limit" | grep -F "$library" >/dev/null ||
  { echo "compat_test: the game does not load $library" >&2; exit 1; }
echo "SDL 1.2 from $(dirname "$library")"
cd "$root/build"
ctest --output-on-failure -j2 "$@"
