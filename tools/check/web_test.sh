#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web page (tools/build/web_build.sh, with the browser) and plays it in headless Chromium
# (tools/check/web_test.mjs; --whole-game plays a game to its end): screenshots and the page's log go
# to shots/web/.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
"$root/tools/build/web_build.sh" --with-browser
cd "$root"
exec node --experimental-websocket tools/check/web_test.mjs "$@" build-web shots/web
