#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the port for today's Linux handhelds in the layout their common port manager expects,
# build-port/velvetlimit/:
#   port.json  README.md  screenshot.png  Velvet Limit.sh      (from packaging/port/)
#   velvetlimit/velvet-limit.aarch64, velvet-limit.armhf      the game for each processor
#   velvetlimit/data/                                         pictures, fonts, music, config.txt
#   velvetlimit/velvetlimit.gptk                              the pad-to-key mapping
#   velvetlimit/libs.aarch64/, libs.armhf/                    SDL 1.2 as sdl12-compat (Debian's
#       libsdl1.2-compat), SDL_image, SDL_ttf, SDL_mixer and what they need beyond what such a
#       device has (packaging/port/device_libs.txt: its C library, SDL2 and SDL2's own system
#       libraries, zlib)
#   velvetlimit/licenses/                                     one copyright file per shipped
#       component, the game's own licence and the fonts'
#   gameinfo.xml, velvetlimit/cover.png                       the front ends' listing and cover
# The games come from tools/build/arm_build.sh arm64/armhf --no-test velvet-limit (when
# missing), with the C++ runtime linked in (VELVET_STATIC_CXX_RUNTIME): the device's libstdc++
# may be older than the compiler's. SDL_mixer is built here from Debian's source with Ogg Vorbis
# alone (the game's music): Debian's own links FluidSynth and MikMod, which drag in PulseAudio,
# JACK, GLib and X11. The screenshot is this machine's game at 640x480 in a virtual X display
# (Xvfb), taking the whole screen as the launcher has it do; the cover is made from it.
#   tools/build/port_build.sh [arm64] [armhf]   (both by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/build-port"
port="$out/velvetlimit"
game="$port/velvetlimit"
declare -A triplets=([arm64]=aarch64-linux-gnu [armhf]=arm-linux-gnueabihf)
declare -A device_arch=([arm64]=aarch64 [armhf]=armhf)
# What every such device has (one name a line); the port ships the rest.
device_libs="$root/packaging/port/device_libs.txt"
on_the_device() { grep -v '^#' "$device_libs" | grep -qxF "$1"; }
# The Debian package each library the port may ship comes from, for its copyright file. A library
# missing here stops the build: its licence must be found first.
declare -A package_of=(
  [libSDL-1.2.so.0]=libsdl1.2-compat [libSDL_image-1.2.so.0]=libsdl-image1.2
  [libSDL_ttf-2.0.so.0]=libsdl-ttf2.0-0 [libSDL_mixer-1.2.so.0]=sdl-mixer1.2
  [libpng16.so.16]=libpng16-16 [libjpeg.so.62]=libjpeg62-turbo [libtiff.so.6]=libtiff6
  [libwebp.so.7]=libwebp7 [libzstd.so.1]=libzstd1 [liblzma.so.5]=liblzma5 [libLerc.so.4]=liblerc4
  [libjbig.so.0]=libjbig0 [libdeflate.so.0]=libdeflate0 [libfreetype.so.6]=libfreetype6
  [libbrotlidec.so.1]=libbrotli1 [libbrotlicommon.so.1]=libbrotli1
  [libvorbisfile.so.3]=libvorbisfile3 [libvorbis.so.0]=libvorbis0a [libogg.so.0]=libogg0
)

"$root/tools/build/install_missing.sh" binutils xvfb xdotool x11-utils x11-apps autotools-dev \
  python3-pil
rm -rf "$port"
mkdir -p "$game/licenses" "$out/debs"
cp "$root/packaging/port/port.json" "$root/packaging/port/README.md" \
  "$root/packaging/port/Velvet Limit.sh" "$root/packaging/port/gameinfo.xml" "$port/"
cp "$root/packaging/port/velvetlimit.gptk" "$game/"
cp -r "$root/data" "$game/data"
# The game's own licence, and the fonts' beside them.
cp "$root/LICENSE" "$game/licenses/velvet-limit.LICENSE"
cp "$root/packaging/copyright" "$game/licenses/velvet-limit.copyright"

# SDL_mixer from Debian's source, shared, with music from Ogg Vorbis only, for $1 (arm64, armhf)
# with the sysroot $2 and the triplet $3, into $4. The source is kept in ~/.cache.
build_mixer() {
  local sources="$HOME/.cache/velvet-limit/port-sources" work="$out/mixer-$1"
  mkdir -p "$sources"
  if ! ls -d "$sources"/sdl-mixer1.2-*/ >/dev/null 2>&1; then
    (cd "$sources" && apt-get source -q sdl-mixer1.2 >fetch.log 2>&1) ||
      { cat "$sources/fetch.log" >&2; return 1; }
  fi
  rm -rf "$work" && cp -r "$(ls -d "$sources"/sdl-mixer1.2-*/ | head -n 1)" "$work"
  # Its scripts predate aarch64.
  cp /usr/share/misc/config.sub /usr/share/misc/config.guess "$work/build-scripts/"
  (cd "$work" && CC="$3-gcc --sysroot=$2" CFLAGS="-O2" SDL_CONFIG="$2/usr/bin/sdl-config" \
    PKG_CONFIG_LIBDIR="$2/usr/lib/$3/pkgconfig" ./configure --host="$3" --prefix=/usr \
    --enable-shared --disable-static --disable-sdltest --disable-music-cmd --disable-music-mod \
    --disable-music-mod-shared --disable-music-midi --disable-music-timidity-midi \
    --disable-music-native-midi --disable-music-fluidsynth-midi --enable-music-ogg \
    --disable-music-ogg-shared --disable-music-flac --disable-music-mp3 \
    --disable-music-mp3-mad-gpl --disable-smpegtest >configure.log 2>&1 &&
    mkdir -p build && make -j"$(nproc)" build/libSDL_mixer.la >make.log 2>&1) ||
    { tail -20 "$work/configure.log" "$work/make.log" >&2; return 1; }
  cp -L "$work/build/.libs/libSDL_mixer-1.2.so.0" "$4/"
  cp "$work/debian/copyright" "$game/licenses/sdl-mixer1.2.copyright"
}

archs=("$@")
((${#archs[@]})) || archs=(arm64 armhf)
for arch in "${archs[@]}"; do
  triplet=${triplets[$arch]}
  build="$root/build-$arch"
  [ -x "$build/build/velvet-limit" ] || "$root/tools/build/arm_build.sh" $arch --no-test velvet-limit
  cmake -DVELVET_STATIC_CXX_RUNTIME=ON "$build/build" >/dev/null
  cmake --build "$build/build" -j"$(nproc)" --target velvet-limit >/dev/null
  sysroot="$build/sysroot"
  libs="$game/libs.${device_arch[$arch]}"
  mkdir -p "$libs"
  "$triplet-strip" -o "$game/velvet-limit.${device_arch[$arch]}" "$build/build/velvet-limit"

  # SDL 1.2 over SDL2, unpacked from Debian's package.
  (cd "$out/debs" && rm -f ./*.deb && apt-get download -q "libsdl1.2-compat:$arch" >/dev/null 2>&1)
  rm -rf "$out/compat-$arch" && dpkg-deb -x "$out"/debs/libsdl1.2-compat_*.deb "$out/compat-$arch"
  cp -L "$out/compat-$arch/usr/lib/$triplet/sdl12-compat/libSDL-1.2.so.0" "$libs/"
  cp "$out/compat-$arch/usr/share/doc/libsdl1.2-compat/copyright" \
    "$game/licenses/libsdl1.2-compat.copyright"
  build_mixer "$arch" "$sysroot" "$triplet" "$libs"

  # The SDL add-on libraries and, library by library, what they need that the device lacks.
  queue=(libSDL_image-1.2.so.0 libSDL_ttf-2.0.so.0 libSDL_mixer-1.2.so.0)
  while ((${#queue[@]})); do
    name=${queue[0]}
    queue=("${queue[@]:1}")
    if [ ! -e "$libs/$name" ]; then
      file=""
      for place in "$sysroot/usr/lib/$triplet" "$sysroot/lib/$triplet"; do
        [ -e "$place/$name" ] && file="$place/$name" && break
      done
      [ -n "$file" ] || { echo "port_build: $name is not in the $arch sysroot" >&2; exit 1; }
      cp -L "$file" "$libs/$name"
    fi
    for needed in $(readelf -d "$libs/$name" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
      on_the_device "$needed" || [ -e "$libs/$needed" ] || queue+=("$needed")
    done
  done
done
# One copyright file per shipped component, from the package it came from.
for library in "$game"/libs.*/*; do
  name=$(basename "$library")
  package=${package_of[$name]:-}
  [ -n "$package" ] || { echo "port_build: no package known for $name (its licence)" >&2; exit 1; }
  [ -e "$game/licenses/$package.copyright" ] && continue
  cp "$root/build-${archs[0]}/sysroot/usr/share/doc/$package/copyright" \
    "$game/licenses/$package.copyright"
done
# The screenshot: the game at 640x480 as the launcher starts it (the whole screen), at the table.
native="$root/build/velvet-limit"
if [ ! -x "$native" ] || [ ! -x "$root/build/xwd_to_png" ]; then
  "$root/tools/build/setup.sh" --packages
  cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$root/build" -j2 --target velvet-limit xwd_to_png
fi
"$root/tools/dev/port_shot.sh" "$native" 640x480 "$port/screenshot.png"
# The front ends' cover: the screenshot at half its size (box art is shown small).
/usr/bin/python3 -c 'import sys
from PIL import Image
Image.open(sys.argv[1]).resize((320, 240), Image.LANCZOS).save(sys.argv[2], optimize=True)' \
  "$port/screenshot.png" "$game/cover.png"
"$root/tools/check/port_check.sh" "$port"
for part in "$port" "$game"/libs.* "$game/data"; do du -sh "$part"; done
