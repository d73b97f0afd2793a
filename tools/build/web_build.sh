#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game as a web page into build-web/: velvet-limit.html with its .js, .wasm and
# .data (what the splash needs), and the packages the page fetches after its first frame, each a
# .data with its loader .js: velvet-pictures (the table's pictures, the menu, the fonts) and
# velvet-music; the service worker, the manifest and the icons beside them. Installs Debian's
# emscripten and webp (the pictures go to the page as WebP) first when they are missing, and the
# pinned Closure Compiler (tools/build/closure, npm); chromium too with --with-browser (the
# tests' browser).
#
# Serve the folder and open the page, for example:
#   python3 -m http.server -d build-web 8000   then   http://localhost:8000/velvet-limit.html
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)

packages=(emscripten cmake make webp nodejs)
[ "${1:-}" = "--with-browser" ] && packages+=(chromium)
"$root/tools/build/install_missing.sh" "${packages[@]}"
closure="$root/tools/build/closure"
if [ ! -x "$closure/node_modules/.bin/google-closure-compiler" ]; then
  (cd "$closure" && npm ci --no-audit --no-fund >/dev/null)
fi
# emscripten's --closure 1 runs this one (emscripten 3.1.6 was made with it).
export EM_CLOSURE_COMPILER="$closure/node_modules/.bin/google-closure-compiler"

# Debian's emscripten runs its optimiser on node with modules from Debian's own folder, which
# this node does not search by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S "$root" -B "$root/build-web" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build-web" -j"$(nproc)"
# The page's libraries hold no mutable state at namespace scope but what the check lists.
"$root/tools/check/global_state_check.sh" --page "$root"/build-web/libvelvet{_core,_platform,}.a
ls -l "$root"/build-web/velvet-limit.{html,js,wasm,data} "$root"/build-web/velvet-{pictures,music}.{js,data}
# Every file in the later packages went in whole: its bytes in the package are those of the file
# it was made from (a picture's WebP, the tables beside the page, or the file in data/).
python3 - "$root" <<'PY'
import json, os, re, sys
root = sys.argv[1]
site = os.path.join(root, 'build-web')
for package in ('velvet-pictures', 'velvet-music'):
    loader = open(os.path.join(site, package + '.js')).read()
    listing = json.loads(re.search(r'loadPackage\((\{.*?\})\)', loader, re.S).group(1))
    data = open(os.path.join(site, package + '.data'), 'rb').read()
    for entry in listing['files']:
        name = os.path.basename(entry['filename'])
        sources = [os.path.join(site, 'web-pictures', name + '.webp'), os.path.join(site, name),
                   os.path.join(root, 'data', name)]
        source = next(path for path in sources if os.path.exists(path))
        if data[entry['start']:entry['end']] != open(source, 'rb').read():
            sys.exit(f'{package}.data holds {name} not as {source} is')
print('the later packages hold every file whole')
PY
