#!/usr/bin/env bash
# Makes the port for today's Linux handhelds in the layout their common port manager expects,
# build-port/velvetlimit/:
#   port.json  README.md  screenshot.png  Velvet Limit.sh      (from packaging/port/)
#   velvetlimit/velvet-limit.aarch64, velvet-limit.armhf      the game for each processor
#   velvetlimit/data/                                         pictures, fonts, music, config.txt
#   velvetlimit/velvetlimit.gptk                              the pad-to-key mapping
#   velvetlimit/libs.aarch64/, libs.armhf/                    SDL 1.2 as sdl12-compat (Debian's
#       libsdl1.2-compat), SDL_image, SDL_ttf, SDL_mixer and what they need beyond what such a
#       device has (its C and C++ libraries, SDL2, zlib)
#   velvetlimit/licenses/                                     the copyright files of those
# The games come from tools/build/arm_build.sh arm64/armhf --no-test velvet-limit (when
# missing); the screenshot is this machine's game at 640x480 in a virtual X display (Xvfb),
# taking the whole screen as the launcher has it do.
#   tools/build/port_build.sh [arm64] [armhf]   (both by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/build-port"
port="$out/velvetlimit"
game="$port/velvetlimit"
declare -A triplets=([arm64]=aarch64-linux-gnu [armhf]=arm-linux-gnueabihf)
declare -A device_arch=([arm64]=aarch64 [armhf]=armhf)
# What every such device has; the port ships the rest.
on_the_device=" libc.so.6 libm.so.6 libpthread.so.0 libdl.so.2 librt.so.1 libstdc++.so.6
  libgcc_s.so.1 ld-linux-aarch64.so.1 ld-linux-armhf.so.3 libSDL2-2.0.so.0 libz.so.1 "

"$root/tools/build/install_missing.sh" binutils xvfb xdotool x11-utils x11-apps
rm -rf "$port"
mkdir -p "$game/licenses" "$out/debs"
cp "$root/packaging/port/port.json" "$root/packaging/port/README.md" \
  "$root/packaging/port/Velvet Limit.sh" "$port/"
cp "$root/packaging/port/velvetlimit.gptk" "$game/"
cp -r "$root/data" "$game/data"

archs=("$@")
((${#archs[@]})) || archs=(arm64 armhf)
for arch in "${archs[@]}"; do
  triplet=${triplets[$arch]}
  build="$root/build-$arch"
  [ -x "$build/build/velvet-limit" ] || "$root/tools/build/arm_build.sh" $arch --no-test velvet-limit
  sysroot="$build/sysroot"
  libs="$game/libs.${device_arch[$arch]}"
  mkdir -p "$libs"
  "$triplet-strip" -o "$game/velvet-limit.${device_arch[$arch]}" "$build/build/velvet-limit"

  # SDL 1.2 over SDL2, unpacked from Debian's package.
  (cd "$out/debs" && rm -f ./*.deb && apt-get download -q "libsdl1.2-compat:$arch" >/dev/null 2>&1)
  rm -rf "$out/compat-$arch" && dpkg-deb -x "$out"/debs/libsdl1.2-compat_*.deb "$out/compat-$arch"
  cp -L "$out/compat-$arch/usr/lib/$triplet/sdl12-compat/libSDL-1.2.so.0" "$libs/"
  cp "$out/compat-$arch/usr/share/doc/libsdl1.2-compat/copyright" "$game/licenses/libsdl1.2-compat"

  # The SDL add-on libraries and, library by library, what they need that the device lacks.
  queue=(libSDL_image-1.2.so.0 libSDL_ttf-2.0.so.0 libSDL_mixer-1.2.so.0)
  while ((${#queue[@]})); do
    name=${queue[0]}
    queue=("${queue[@]:1}")
    [ -e "$libs/$name" ] && continue
    file=""
    for place in "$sysroot/usr/lib/$triplet" "$sysroot/lib/$triplet" \
      "$sysroot/usr/lib/$triplet/pulseaudio"; do
      [ -e "$place/$name" ] && file="$place/$name" && break
    done
    [ -n "$file" ] || { echo "port_build: $name is not in the $arch sysroot" >&2; exit 1; }
    cp -L "$file" "$libs/$name"
    for needed in $(readelf -d "$libs/$name" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
      case $on_the_device in *" $needed "*) ;; *) queue+=("$needed") ;; esac
    done
  done
done
# The copyright file of every package in the sysroots that a shipped library came from.
for library in "$game"/libs.*/*; do
  base=$(basename "$library" | sed -E 's/\.so.*//; s/^lib//; s/[-_.0-9]+$//')
  for doc in "$root/build-${archs[0]}"/sysroot/usr/share/doc/*"$base"*; do
    [ -f "$doc/copyright" ] && cp "$doc/copyright" "$game/licenses/$(basename "$doc")"
  done
done
cp /usr/share/common-licenses/GPL-3 "$game/licenses/FreeFont-GPL-3" 2>/dev/null || true

# The screenshot: the game at 640x480 as the launcher starts it (the whole screen), at the table.
native="$root/build/velvet-limit"
if [ ! -x "$native" ] || [ ! -x "$root/build/xwd_to_png" ]; then
  "$root/tools/build/setup.sh" --packages
  cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$root/build" -j2 --target velvet-limit xwd_to_png
fi
"$root/tools/dev/port_shot.sh" "$native" 640x480 "$port/screenshot.png"
for part in "$port" "$game"/libs.* "$game/data"; do du -sh "$part"; done
