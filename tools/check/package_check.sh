#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as Debian's own tools see it: lintian (pedantic, with the informational
# tags) finds no error or warning, the AppStream listing passes `appstreamcli validate
# --pedantic`, and the desktop entry passes desktop-file-validate. The package is made with
# cpack from build/ (tools/build/setup.sh builds it); about 10 s.
#   tools/check/package_check.sh [build-folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "${1:-$root/build}")
"$root/tools/build/install_missing.sh" lintian appstream desktop-file-utils
work=$(mktemp -d /tmp/velvet-package-XXXXXX)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" >/dev/null)
deb=$(ls "$work"/velvet-limit_*.deb)
failed=0

echo "lintian --pedantic -I -E $(basename "$deb"):"
lintian --pedantic -I -E "$deb" | tee "$work/lintian.txt" || true
if grep -E '^[EW]: ' "$work/lintian.txt"; then
  echo "FAILED: lintian gives errors or warnings (above)"
  failed=1
fi

dpkg-deb -x "$deb" "$work/tree"
for metainfo in "$work"/tree/usr/share/metainfo/*.metainfo.xml; do
  appstreamcli validate --pedantic --no-net "$metainfo" || {
    echo "FAILED: appstreamcli validate --pedantic $(basename "$metainfo")"
    failed=1
  }
done
for entry in "$work"/tree/usr/share/applications/*.desktop; do
  if ! out=$(desktop-file-validate "$entry" 2>&1) || [ -n "$out" ]; then
    echo "$out"
    echo "FAILED: desktop-file-validate $(basename "$entry")"
    failed=1
  fi
done
((failed == 0)) && echo "package check passed: no lintian error or warning, AppStream and desktop entry valid"
exit $failed
