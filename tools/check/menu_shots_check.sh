#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole screenshot run draws every menu scene as that scene drawn alone in a run of its own:
# each of them offers the backgrounds and card sets of data/config.txt, and the run never falls
# back to the built-in lists.
#
#   tools/check/menu_shots_check.sh build/screenshot     (from the repository root, as CTest does)
set -eu
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

"$tool" --out "$work/all" >"$work/all.log" 2>&1
if grep -q "Error loading config file" "$work/all.log"; then
  echo "a whole run fell back to the built-in lists:"
  grep -n "config" "$work/all.log"
  exit 1
fi
menus=$("$tool" --list | cut -f1 | grep '^menu-')
[ -n "$menus" ] || { echo "no menu scenes listed"; exit 1; }
failed=0
for scene in $menus; do
  "$tool" "$scene" --out "$work/alone" >/dev/null 2>&1
  if ! cmp -s "$work/all/$scene.png" "$work/alone/$scene.png"; then
    echo "$scene: the whole run's picture differs from the scene drawn alone"
    failed=1
  fi
done
exit $failed
