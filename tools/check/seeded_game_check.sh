#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The same seed and the same letters play the same game everywhere: runs seeded_game (the core
# alone, tools/check/seeded_game.cpp) for a few fixed seeds, tables and letter patterns on this
# machine, for Debian's three ARM ports under qemu (armel and armhf under qemu-arm, arm64 under
# qemu-aarch64) and as WebAssembly under node, and compares the five logs byte for byte. Builds
# what is missing: build/ for this machine, build-arm/, build-armhf/ and build-arm64/ with
# tools/build/arm_build.sh ARCH --no-test seeded_game, build-node/ with
# tools/check/core_node_test.sh --no-test. Exits 0 when every log is the same on all five, 1
# when any differs.
#   tools/check/seeded_game_check.sh          the core alone: this machine, the ARMs, node
#   tools/check/seeded_game_check.sh --gp2x   the whole game, headless with the dummy drivers:
#     build/velvet-limit against the handheld's static build-gp2x/velvet-limit.gpe under
#     qemu-arm with no sysroot (made by tools/build/gp2x_build.sh when missing); both must end
#     with status 0. The lines naming the track that starts are left out of the comparison: the
#     next track starts when the last one ends, on the clock, and the line holds a pointer.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d /tmp/velvet-seeded-XXXXXX)
trap 'rm -rf "$work"' EXIT

if [ "${1:-}" = "--gp2x" ]; then
  game="$root/build/velvet-limit"
  gpe="$root/build-gp2x/velvet-limit.gpe"
  if [ ! -x "$game" ]; then
    "$root/tools/build/setup.sh" --packages
    cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$root/build" -j"$(nproc)" --target velvet-limit
  fi
  [ -f "$gpe" ] || "$root/tools/build/gp2x_build.sh"
  status=0
  cd "$root"
  for game_line in "1000|fcckfffcxfbcf  kccfcfff|14"; do
    IFS='|' read -r seed pattern times <<<"$game_line"
    letters=""
    for ((i = 0; i < times; ++i)); do letters+=$pattern; done
    export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
    # The two at once: the game's own pauses, not the processor, set their time.
    printf '%s' "$letters" | XDG_DATA_HOME="$work/x86" "$game" --seed "$seed" >"$work/x86.log" &
    x86_pid=$!
    gpe_status=0
    printf '%s' "$letters" | XDG_DATA_HOME="$work/gpe" qemu-arm "$gpe" --seed "$seed" \
      >"$work/gpe.log" || gpe_status=$?
    x86_status=0
    wait "$x86_pid" || x86_status=$?
    sed -i '/\.ogg and music is /d' "$work/x86.log" "$work/gpe.log"
    lines=$(wc -l <"$work/x86.log")
    if ((gpe_status || x86_status)); then
      status=1
      echo "ENDED    --seed $seed: status $x86_status here, $gpe_status on the handheld's build"
    elif cmp -s "$work/x86.log" "$work/gpe.log"; then
      echo "same     --seed $seed: $lines lines, $(md5sum <"$work/x86.log" | cut -c1-12)"
    else
      status=1
      echo "DIFFERS  --seed $seed"
      diff "$work/x86.log" "$work/gpe.log" | head -5
    fi
  done
  exit $status
fi

native="$root/build/seeded_game"
node_js="$root/build-node/seeded_game.js"
# Each ARM port: its build folder under build-ARCH (armel's is build-arm) and its emulator.
declare -A arm_folder=([armel]=build-arm [armhf]=build-armhf [arm64]=build-arm64)
declare -A emulator=([armel]=qemu-arm [armhf]=qemu-arm [arm64]=qemu-aarch64)
arm_ports=(armel armhf arm64)
if [ ! -x "$native" ]; then
  "$root/tools/build/setup.sh" --packages
  cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$root/build" -j"$(nproc)" --target seeded_game
fi
for port in "${arm_ports[@]}"; do
  [ -x "$root/${arm_folder[$port]}/build/seeded_game" ] ||
    "$root/tools/build/arm_build.sh" "$port" --no-test seeded_game
done
[ -f "$node_js" ] || "$root/tools/check/core_node_test.sh" --no-test

# seeded_game's options, then the letters typed (repeated to make a long game).
games=(
  "--seed 1000|fcckfffcxfbcf  kccfcfff|14"
  "--seed 5000 --seats 5 --open|ckcbfcckkfbcxcfck|9"
  "--seed 9000 --seats 3|fcfkffbfcfkff|14"
  "--seed 4294967295 --seats 6|bbcckkfq|20"
)

status=0
for game in "${games[@]}"; do
  IFS='|' read -r options pattern times <<<"$game"
  letters=""
  for ((i = 0; i < times; ++i)); do letters+=$pattern; done
  # shellcheck disable=SC2086
  {
    printf '%s' "$letters" | "$native" $options >"$work/x86.log"
    for port in "${arm_ports[@]}"; do
      folder="$root/${arm_folder[$port]}"
      printf '%s' "$letters" | "${emulator[$port]}" -L "$folder/sysroot" \
        "$folder/build/seeded_game" $options >"$work/$port.log"
    done
    printf '%s' "$letters" | node --no-experimental-fetch "$node_js" $options >"$work/node.log"
  }
  lines=$(wc -l <"$work/x86.log")
  hands=$(grep -c -- '----------FINISHED-----------' "$work/x86.log" || true)
  same=1
  for other in "${arm_ports[@]}" node; do cmp -s "$work/x86.log" "$work/$other.log" || same=0; done
  if ((same)); then
    echo "same     $options: $hands hands, $lines lines, $(md5sum <"$work/x86.log" | cut -c1-12)"
  else
    status=1
    echo "DIFFERS  $options"
    for other in "${arm_ports[@]}" node; do
      cmp "$work/x86.log" "$work/$other.log" || diff "$work/x86.log" "$work/$other.log" | head -5
    done
  fi
done
exit $status
