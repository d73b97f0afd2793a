#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web page (tools/build/web_build.sh, with the browser) and measures what it fetches before
# its first frame and how long that takes, unthrottled and on an emulated phone's 3G
# (tools/measure/web_weight.mjs). Extra arguments go to the script, e.g. --runs 5.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
"$root/tools/build/web_build.sh" --with-browser >/dev/null
cd "$root"
exec node --experimental-websocket tools/measure/web_weight.mjs "$@" build-web
