#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the core's tests and the seeded game with Debian's emscripten into build-node/ and runs
# the tests under node: the rules, the evaluator and the opponents as the web page runs them
# (WebAssembly, 32-bit pointers, another C library). Installs emscripten, node and the
# googletest sources first when they are missing.
#   tools/check/core_node_test.sh            build and run the tests
#   tools/check/core_node_test.sh --no-test  build only
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/build-node"
"$root/tools/build/install_missing.sh" emscripten nodejs googletest cmake make

# Debian's emscripten runs its optimiser on node with modules from Debian's own folder.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S "$root" -B "$out" -DCMAKE_BUILD_TYPE=Release -DVELVET_NODE_CORE=ON >/dev/null
cmake --build "$out" -j"$(nproc)"
[ "${1:-}" = "--no-test" ] && exit 0

# This emscripten's loader would fetch() the .wasm as a URL where node has fetch: read the file.
status=0
for suite in table eval ai; do
  echo "== velvet_tests_$suite under node"
  node --no-experimental-fetch "$out/velvet_tests_$suite.js" || status=1
done
exit $status
