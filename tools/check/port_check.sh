#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a built handheld port (tools/build/port_build.sh's build-port/velvetlimit/): no ELF file
# in it asks for a glibc version above port.json's min_glibc (objdump -T); it ships no library the
# devices' base system has (packaging/port/device_libs.txt); every library a shipped program or
# library needs is shipped or on the device; every shipped library has its licence; port.json names
# a valid genre; gameinfo.xml, the cover and the screenshot are there. A few seconds.
#   tools/check/port_check.sh [build-port/velvetlimit]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
port=$(realpath "${1:-$root/build-port/velvetlimit}")
game="$port/velvetlimit"
device_libs="$root/packaging/port/device_libs.txt"
failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}
on_the_device() { grep -v '^#' "$device_libs" | grep -qxF "$1"; }

min_glibc=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["attr"]["min_glibc"])' \
  "$port/port.json")
genres=$(python3 -c 'import json, sys; print(" ".join(json.load(open(sys.argv[1]))["attr"]["genres"]))' \
  "$port/port.json")
[ "$genres" = "casino/card" ] || fail "port.json's genres are '$genres', not casino/card"
for file in "$port/gameinfo.xml" "$game/cover.png" "$port/screenshot.png"; do
  [ -s "$file" ] || fail "$(basename "$file") is missing"
done
python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' "$port/gameinfo.xml" ||
  fail "gameinfo.xml is not well-formed"

highest=""
for file in "$game"/velvet-limit.* "$game"/libs.*/*; do
  versions=$(objdump -T "$file" 2>/dev/null | grep -oE 'GLIBC_[0-9]+(\.[0-9]+)+' | sort -uV)
  top=$(tail -n 1 <<<"$versions" | sed 's/GLIBC_//')
  [ -n "$top" ] || continue
  if [ "$(printf '%s\n%s\n' "$top" "$min_glibc" | sort -V | tail -n 1)" != "$min_glibc" ]; then
    fail "$(basename "$file") needs GLIBC_$top, above min_glibc $min_glibc"
  fi
  highest=$(printf '%s\n%s\n' "$top" "${highest:-0}" | sort -V | tail -n 1)
done
for libs in "$game"/libs.*; do
  for library in "$libs"/*; do
    name=$(basename "$library")
    on_the_device "$name" && fail "$(basename "$libs")/$name is on every device: it must not ship"
  done
  arch=${libs##*.}
  for file in "$game/velvet-limit.$arch" "$libs"/*; do
    for needed in $(readelf -d "$file" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
      on_the_device "$needed" || [ -e "$libs/$needed" ] ||
        fail "$(basename "$file") needs $needed, which is neither shipped nor on the device"
    done
  done
done
licences=$(find "$game/licenses" -type f | wc -l)
components=$(for library in "$game"/libs.*/*; do basename "$library"; done | sort -u | wc -l)
# The game's own two (its licence and copyright) come beside one file per component; libraries of
# one package (brotli's two) share theirs.
((licences >= 2 + components - 1)) || fail "$licences licence files for $components components"
echo "port check: $(ls "$game"/libs.aarch64 2>/dev/null | wc -l) libraries per processor," \
  "highest glibc version asked for $highest (min_glibc $min_glibc), $licences licence files"
((failed == 0)) && echo "port check passed"
exit $failed
