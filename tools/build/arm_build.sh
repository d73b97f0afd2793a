#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game, its tests and its benchmarks for one of Debian's ARM ports and runs the whole
# test suite under qemu, headless:
#   armel  ARMv5TE, soft float (the nearest to the GP2X's ARM920T), in build-arm/, qemu-arm
#   armhf  ARMv7, hard float (32-bit handhelds), in build-armhf/, qemu-arm
#   arm64  aarch64 (most of today's handhelds), in build-arm64/, qemu-aarch64
# Installs what is missing: the cross compiler, qemu-user, and a sysroot of the port unpacked
# from Debian's packages without installing them. The sysroot is kept in the build folder, so
# a second run only builds.
#   tools/build/arm_build.sh [armel|armhf|arm64]            set up, build, run the tests (armel)
#   tools/build/arm_build.sh [armel|armhf|arm64] --no-test [TARGET...]
#                                                           set up and build only (only the
#                                                           targets named, when any are)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
arch=armel
case "${1:-}" in armel | armhf | arm64) arch=$1 && shift ;; esac
case $arch in
  armel) triplet=arm-linux-gnueabi out="$root/build-arm" ;;
  armhf) triplet=arm-linux-gnueabihf out="$root/build-armhf" ;;
  arm64) triplet=aarch64-linux-gnu out="$root/build-arm64" ;;
esac
sysroot="$out/sysroot"
run_tests=1
targets=()
if [ "${1:-}" = "--no-test" ]; then
  run_tests=0
  shift
  for target in "$@"; do targets+=(--target "$target"); done
fi

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
apt_get() { DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 "$@"; }

# The host's tools. The port's package lists are needed to find and fetch the sysroot's packages.
packages=("g++-$triplet" qemu-user cmake make pkg-config)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
update=0
if ! dpkg --print-foreign-architectures | grep -qx $arch; then
  $sudo dpkg --add-architecture $arch
  update=1
fi
apt-cache show libsdl1.2-dev:$arch >/dev/null 2>&1 || update=1
((update)) && apt_get update -qq
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  apt_get install -y -qq "${missing[@]}"
fi

# The sysroot: the port's libraries the game, the tests and the benchmarks link against, with
# everything they depend on, each package unpacked (not installed) into one folder.
sysroot_packages=(libsdl1.2-dev libsdl-image1.2-dev libsdl-ttf2.0-dev libsdl-mixer1.2-dev
                  libgtest-dev libgmock-dev libbenchmark-dev libc6 libgcc-s1 libstdc++6)
stamp="$sysroot/.velvet-packages"
if [ "$(cat "$stamp" 2>/dev/null)" != "${sysroot_packages[*]}" ]; then
  echo "Making the $arch sysroot in $sysroot"
  rm -rf "$sysroot" "$out/debs"
  mkdir -p "$sysroot" "$out/debs"
  # Only the port's packages: the architecture-independent ones the list drags in are sound fonts,
  # documentation and data the build never reads.
  apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances "${sysroot_packages[@]/%/:$arch}" |
    grep -E "^[^ <].*:$arch\$" | sort -u >"$out/debs/list"
  (cd "$out/debs" && xargs apt-get download -q <list)
  for deb in "$out"/debs/*.deb; do dpkg-deb -x "$deb" "$sysroot"; done
  # Links that point to an absolute path mean that path inside the sysroot.
  find "$sysroot" -type l -lname '/*' | while read -r link; do
    ln -sfn "$sysroot$(readlink "$link")" "$link"
  done
  rm -rf "$out/debs"
  echo "${sysroot_packages[*]}" >"$stamp"
fi

launcher=()
command -v ccache >/dev/null &&
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$out/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/debian-arm-toolchain.cmake" \
  -DARM_SYSROOT="$sysroot" -DARM_TRIPLET=$triplet "${launcher[@]}" >/dev/null
cmake --build "$out/build" -j2 "${targets[@]}"

if ((run_tests)); then
  export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
  cd "$out/build"
  ctest --output-on-failure -j2
fi
