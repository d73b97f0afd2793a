#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the handheld's program, build-gp2x/velvet-limit.gpe: one statically linked ARMv4T
# program with SDL 1.2, SDL_image, SDL_ttf, SDL_mixer and their decoders inside, made with
# Debian's armel cross compiler (cmake/gp2x-toolchain.cmake), then checks that our own code has
# no instruction newer than ARMv4T (tools/check/armv4t_check.sh).
#
# The libraries come from Debian's source packages (tools/build/gp2x_stack.sh; the script adds a
# deb-src entry for the archive this machine already uses when it has none). Building them
# takes a while, so they are kept outside the clone, in
# ${VELVET_CACHE:-~/.cache/velvet-limit}/gp2x-stack, made again when tools/build/gp2x_stack.sh or the
# compiler's version changes: a second run, or another clone on this machine (CI), only builds
# the game.
#   tools/build/gp2x_build.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/build-gp2x"
host=arm-linux-gnueabi

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
apt_get() { DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 "$@"; }

update=0
if ! dpkg --print-foreign-architectures | grep -qx armel; then
  $sudo dpkg --add-architecture armel
  update=1
fi
# The source packages: the same archive as the binary ones.
if [ "$(apt-cache showsrc libsdl1.2 2>/dev/null | grep -c '^Package:')" = 0 ]; then
  for list in /etc/apt/sources.list.d/*.sources; do
    grep -q '^Types: deb$' "$list" 2>/dev/null || continue
    case $(basename "$list") in velvet-*) continue ;; esac
    sed 's/^Types: deb$/Types: deb-src/' "$list" |
      $sudo tee "/etc/apt/sources.list.d/velvet-src-$(basename "$list")" >/dev/null
  done
  if [ -f /etc/apt/sources.list ] && grep -q '^deb ' /etc/apt/sources.list; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
      $sudo tee /etc/apt/sources.list.d/velvet-src.list >/dev/null
  fi
  update=1
fi
apt-cache show libsdl-image1.2-dev:armel >/dev/null 2>&1 || update=1
((update)) && apt_get update -qq
"$root/tools/build/install_missing.sh" g++-$host qemu-user cmake make pkg-config dpkg-dev xz-utils bzip2

# The libraries, from the cache or built into it. Another compiler starts the cache afresh;
# another stack script makes again only the steps of it that changed (gp2x_stack.sh marks
# each), and a build broken off goes on where it stopped.
cache=${VELVET_CACHE:-$HOME/.cache/velvet-limit}
compiler=$($host-gcc --version | head -n 1 | md5sum | cut -c1-12)
key=$({ cat "$root/tools/build/gp2x_stack.sh"; echo "$compiler"; } | md5sum | cut -c1-12)
stack="$cache/gp2x-stack"
if [ "$(cat "$stack/.complete" 2>/dev/null)" != "$key" ]; then
  [ "$(cat "$stack/.compiler" 2>/dev/null)" = "$compiler" ] || rm -rf "$stack"
  mkdir -p "$stack"
  echo "$compiler" >"$stack/.compiler"
  echo "Building the handheld's libraries into $stack"
  "$root/tools/build/gp2x_stack.sh" "$out/stack-src" "$stack"
  echo "$key" >"$stack/.complete"
  rm -rf "$out/stack-src"
fi
mkdir -p "$out"
ln -sfn "$stack" "$out/stack"

launcher=()
command -v ccache >/dev/null &&
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$out" -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/gp2x-toolchain.cmake" \
  -DARM_PREFIX=$host- -DARM_SYSROOT="$stack" >/dev/null
cmake --build "$out" -j2 --target velvet-limit
# The device gets the program without its symbols; the copy with them is for looking inside.
cp "$out/velvet-limit.gpe" "$out/velvet-limit.gpe.symbols"
$host-strip "$out/velvet-limit.gpe"
echo "$(stat -c %s "$out/velvet-limit.gpe") bytes: $out/velvet-limit.gpe"
"$root/tools/check/armv4t_check.sh" "$out"
echo "Newer than ARMv4T in the whole program (Debian's armel C and C++ libraries, ARMv5TE):"
"$root/tools/check/armv4t_check.sh" --program "$out/velvet-limit.gpe.symbols" | head -n 12
