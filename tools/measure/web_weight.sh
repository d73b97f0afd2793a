#!/usr/bin/env bash
# Builds the web page (tools/web-build.sh, with the browser) and measures what it fetches before
# its first frame and how long that takes, unthrottled and on an emulated phone's 3G
# (tools/web-weight.mjs). Extra arguments go to the script, e.g. --runs 5.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/web-build.sh" --with-browser >/dev/null
cd "$root"
exec node --experimental-websocket tools/web-weight.mjs "$@" build-web
