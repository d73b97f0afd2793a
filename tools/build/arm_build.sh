#!/usr/bin/env bash
# Builds the game, its tests and its benchmarks for ARM (Debian's armel: ARMv5TE, soft float)
# and runs the whole test suite under qemu-arm, headless. Installs what is missing: the cross
# compiler, qemu-user, and an armel sysroot unpacked from Debian's packages without installing
# them. Everything lands in build-arm/; the sysroot is kept there, so a second run only builds.
#   tools/build/arm_build.sh            set up, build, run the tests
#   tools/build/arm_build.sh --no-test  set up and build only
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/build-arm"
sysroot="$out/sysroot"
prefix=arm-linux-gnueabi-
run_tests=1
[ "${1:-}" = "--no-test" ] && run_tests=0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
apt_get() { DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 "$@"; }

# The host's tools. The armel package lists are needed to find and fetch the sysroot's packages.
packages=(g++-arm-linux-gnueabi qemu-user cmake make pkg-config)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
update=0
if ! dpkg --print-foreign-architectures | grep -qx armel; then
  $sudo dpkg --add-architecture armel
  update=1
fi
apt-cache show libsdl1.2-dev:armel >/dev/null 2>&1 || update=1
((update)) && apt_get update -qq
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  apt_get install -y -qq "${missing[@]}"
fi

# The sysroot: the armel libraries the game, the tests and the benchmarks link against, with
# everything they depend on, each package unpacked (not installed) into one folder.
sysroot_packages=(libsdl1.2-dev libsdl-image1.2-dev libsdl-ttf2.0-dev libsdl-mixer1.2-dev
                  libgtest-dev libgmock-dev libbenchmark-dev libc6 libgcc-s1 libstdc++6)
stamp="$sysroot/.velvet-packages"
if [ "$(cat "$stamp" 2>/dev/null)" != "${sysroot_packages[*]}" ]; then
  echo "Making the armel sysroot in $sysroot"
  rm -rf "$sysroot" "$out/debs"
  mkdir -p "$sysroot" "$out/debs"
  # Only the armel packages: the architecture-independent ones the list drags in are sound fonts,
  # documentation and data the build never reads.
  apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances "${sysroot_packages[@]/%/:armel}" |
    grep -E '^[^ <].*:armel$' | sort -u >"$out/debs/list"
  (cd "$out/debs" && xargs apt-get download -q <list)
  for deb in "$out"/debs/*.deb; do dpkg-deb -x "$deb" "$sysroot"; done
  # Links that point to an absolute path mean that path inside the sysroot.
  find "$sysroot" -type l -lname '/*' | while read -r link; do
    ln -sfn "$sysroot$(readlink "$link")" "$link"
  done
  rm -rf "$out/debs"
  echo "${sysroot_packages[*]}" >"$stamp"
fi

cmake -S "$root" -B "$out/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/armel-toolchain.cmake" \
  -DARM_SYSROOT="$sysroot" -DARM_PREFIX="$prefix" >/dev/null
cmake --build "$out/build" -j"$(nproc)"

if ((run_tests)); then
  export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
  cd "$out/build"
  ctest --output-on-failure -j"$(nproc)"
fi
