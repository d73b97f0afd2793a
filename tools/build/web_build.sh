#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game as a web page into build-web/: velvet-limit.html with its .js, .wasm and
# .data (the pictures, fonts and config.txt of data/), and velvet-music.data with its loader
# velvet-music.js (the music, which the page fetches after its first frame). Installs Debian's
# emscripten first when it is missing, and chromium too with --with-browser (the smoke test's
# browser).
#
# Serve the folder and open the page, for example:
#   python3 -m http.server -d build-web 8000   then   http://localhost:8000/velvet-limit.html
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)

packages=(emscripten cmake make)
[ "${1:-}" = "--with-browser" ] && packages+=(chromium nodejs)
"$root/tools/build/install_missing.sh" "${packages[@]}"

# Debian's emscripten runs its optimiser on node with modules from Debian's own folder, which
# this node does not search by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S "$root" -B "$root/build-web" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build-web" -j"$(nproc)"
ls -l "$root"/build-web/velvet-limit.{html,js,wasm,data} "$root"/build-web/velvet-music.{js,data}
