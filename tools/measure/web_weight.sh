#!/usr/bin/env bash
# Builds the web page (tools/build/web_build.sh, with the browser) and measures it
# (tools/measure/web_weight.mjs): the bytes before its first frame, plain and compressed; the
# time to its splash unthrottled and on DevTools' Slow 4G and 3G presets; a first visit with
# no tap installable and playing offline; Lighthouse's four scores on an emulated phone. Fails
# when a figure is past its limit. Installs the pinned Lighthouse (tools/measure/lighthouse,
# npm) when it is missing. Extra arguments go to the script, e.g. --runs 5 or --no-lighthouse.
# About 2 minutes.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
"$root/tools/build/web_build.sh" --with-browser >/dev/null
lighthouse="$root/tools/measure/lighthouse"
if [ ! -f "$lighthouse/node_modules/lighthouse/cli/index.js" ]; then
  (cd "$lighthouse" && npm ci --no-audit --no-fund >/dev/null)
fi
cd "$root"
exec node --experimental-websocket tools/measure/web_weight.mjs "$@" build-web
