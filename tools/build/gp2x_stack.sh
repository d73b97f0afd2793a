#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the handheld's libraries as static ARMv4T libraries from Debian's source packages:
# SDL 1.2 (frame buffer and dummy video, OSS and dummy audio, the joystick; no X11, no
# PulseAudio, no shared-library loading), SDL_mixer with music through the integer Vorbis
# decoder (Tremor, Debian's libvorbisidec) and libogg, and the decoders SDL_image and SDL_ttf
# need (zlib, libpng, libjpeg-turbo, libtiff, libwebp, FreeType).
#   tools/build/gp2x_stack.sh SOURCES PREFIX
# SOURCES is a scratch folder (the sources are fetched and built there), PREFIX where the
# headers, libraries and pkg-config files go. tools/build/gp2x_build.sh calls it when its cache of
# PREFIX is missing or was made by another version of this script.
#
# SDL_image 1.2 and SDL_ttf 2.0: the archive serves their .dsc but not their source tarballs, so
# their static libraries come from Debian's armel -dev packages instead (built for ARMv5TE).
# SDL_image's library reads every format it knows, so libtiff and libwebp are built too.
set -euo pipefail
sources=$1
prefix=$2
host=arm-linux-gnueabi
cpu_flags="-march=armv4t -marm -mfloat-abi=soft -mthumb-interwork"
launcher=""
command -v ccache >/dev/null && launcher="ccache "
export CC="${launcher}$host-gcc" CXX="${launcher}$host-g++" AR=$host-ar RANLIB=$host-ranlib
export CFLAGS="-O2 $cpu_flags" CXXFLAGS="-O2 $cpu_flags"
export CPPFLAGS="-I$prefix/include" LDFLAGS="-L$prefix/lib"
# Only the prefix's pkg-config files: none of this machine's.
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH=""
jobs=2
configure_flags=(--host=$host --prefix="$prefix" --disable-shared --enable-static)

mkdir -p "$sources" "$prefix"
cd "$sources"

# Unpacks Debian's source package (with Debian's patches) into folder $1 (the package, or the
# package=version) and echoes the folder. The archive may lack a file of the newest version
# (a security update): then the versions it lists are tried in turn.
fetch() {
  local package=$1 version folder
  folder=$(find . -maxdepth 1 -type d -name "$package-*" | head -n 1)
  if [ -n "$folder" ]; then
    echo "$folder"
    return
  fi
  if ! apt-get source -q "$package" >"fetch-$package.log" 2>&1; then
    for version in $(apt-cache showsrc "$package" | awk '/^Version:/ {print $2}'); do
      apt-get source -q "$package=$version" >>"fetch-$package.log" 2>&1 && break
    done
  fi
  folder=$(find . -maxdepth 1 -type d -name "$package-*" | head -n 1)
  [ -n "$folder" ] || { cat "fetch-$package.log" >&2; return 1; }
  echo "$folder"
}


build_zlib() {
(cd "$(fetch zlib)" && CHOST=$host ./configure --static --prefix="$prefix" >/dev/null &&
  make -j$jobs libz.a >/dev/null && make install >/dev/null)
}

build_libpng() {
(cd "$(fetch libpng1.6)" && ./configure "${configure_flags[@]}" --enable-arm-neon=no >/dev/null &&
  make -j$jobs >/dev/null && make install >/dev/null)
}

build_libjpeg() {
(cd "$(fetch libjpeg-turbo)" && mkdir -p cross && cd cross &&
  cmake .. -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR=arm -DCMAKE_C_COMPILER=$host-gcc \
    -DCMAKE_C_COMPILER_LAUNCHER="${launcher% }" -DCMAKE_C_FLAGS="$cpu_flags" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib \
    -DENABLE_SHARED=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF >/dev/null &&
  cmake --build . -j$jobs --target jpeg-static >/dev/null &&
  install -m 644 libjpeg.a "$prefix/lib/" &&
  install -m 644 jconfig.h ../jerror.h ../jmorecfg.h ../jpeglib.h "$prefix/include/")

}

# Debian's libtiff source has no generated configure: its CMake build, every codec but the
# plain ones off.
build_libtiff() {
(cd "$(fetch tiff)" && mkdir -p cross && cd cross &&
  cmake .. -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR=arm -DCMAKE_C_COMPILER=$host-gcc \
    -DCMAKE_C_COMPILER_LAUNCHER="${launcher% }" -DCMAKE_C_FLAGS="-O2 $cpu_flags" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib \
    -DCMath_LIBRARY="$($host-gcc -print-file-name=libm.a)" -DBUILD_SHARED_LIBS=OFF -Djpeg=OFF -Dold-jpeg=OFF -Dzlib=OFF -Dpixarlog=OFF -Dlzma=OFF \
    -Dzstd=OFF -Dwebp=OFF -Djbig=OFF -Dlibdeflate=OFF -Dlerc=OFF -Dcxx=OFF -Dtiff-tools=OFF \
    -Dtiff-tests=OFF -Dtiff-contrib=OFF -Dtiff-docs=OFF >/dev/null &&
  cmake --build . -j$jobs --target install >/dev/null)
}

build_libwebp() {
(cd "$(fetch libwebp)" && ./configure "${configure_flags[@]}" --disable-libwebpmux \
  --disable-libwebpdemux --disable-libwebpdecoder --disable-png --disable-jpeg --disable-tiff \
  --disable-gif --disable-wic --disable-gl --disable-sdl --disable-neon --disable-threading \
  >/dev/null && make -j$jobs -C sharpyuv >/dev/null && make -j$jobs -C src >/dev/null &&
  make -C sharpyuv install >/dev/null && make -C src install >/dev/null)
}

build_freetype() {
(cd "$(fetch freetype)" && ./configure "${configure_flags[@]}" --with-zlib --without-bzip2 \
  --without-png --without-harfbuzz --without-brotli >/dev/null &&
  make -j$jobs >/dev/null && make install >/dev/null)
}

build_libogg() {
(cd "$(fetch libogg)" && ./configure "${configure_flags[@]}" >/dev/null &&
  make -j$jobs -C src >/dev/null && make -C src install >/dev/null &&
  make -C include install >/dev/null && make install-pkgconfigDATA >/dev/null)
}

# Tremor: the archive serves the upstream tarball but not Debian's packaging of it, so its
# library is compiled here with the flags its configure.in gives ARM (its ARM assembly, signed
# chars), the way its Makefile.am lists the sources.
tremor_sources="mdct.c block.c window.c synthesis.c info.c floor1.c floor0.c vorbisfile.c
                res012.c mapping0.c registry.c codebook.c sharedbook.c"
build_tremor() {
(apt-get source -q --download-only libvorbisidec >fetch-libvorbisidec.log 2>&1 || true
  tarball=$(ls libvorbisidec_*.orig.tar.* | head -n 1)
  tar xf "$tarball"
  cd libvorbisidec-*/
  objects=()
  for source in $tremor_sources; do
    $CC $CFLAGS -D_ARM_ASSEM_ -fsigned-char -D_REENTRANT -DUSE_MEMORY_H -I. $CPPFLAGS \
      -c "$source" -o "${source%.c}.o"
    objects+=("${source%.c}.o")
  done
  $AR rcs libvorbisidec.a "${objects[@]}"
  install -m 644 libvorbisidec.a "$prefix/lib/"
  mkdir -p "$prefix/include/tremor"
  install -m 644 ivorbiscodec.h ivorbisfile.h config_types.h "$prefix/include/tremor/")
}

build_SDL() {
(cd "$(fetch libsdl1.2)" && ./configure "${configure_flags[@]}" --disable-loadso \
  --disable-sdl-dlopen --disable-video-x11 --disable-video-dga --disable-video-directfb \
  --disable-video-svga --disable-video-ggi --disable-video-aalib --disable-video-caca \
  --disable-video-opengl --disable-video-ps3 --disable-video-ps2gs --disable-video-vgl \
  --disable-video-wscons --disable-video-nanox --disable-video-qtopia --disable-video-picogui \
  --enable-video-fbcon --enable-video-dummy --disable-pulseaudio --disable-alsa --disable-esd \
  --disable-arts --disable-nas --disable-diskaudio --enable-oss --enable-dummyaudio \
  --enable-joystick --disable-cdrom --disable-input-tslib --disable-rpath --disable-nasm \
  --disable-altivec >/dev/null && make -j$jobs >/dev/null && make install >/dev/null)
}

build_SDL_mixer() {
(cd "$(fetch sdl-mixer1.2)" && LIBS="-logg" ./configure "${configure_flags[@]}" \
  --with-sdl-prefix="$prefix" --disable-sdltest --disable-music-cmd --disable-music-wave \
  --disable-music-mod --disable-music-mod-shared --disable-music-midi \
  --disable-music-timidity-midi --disable-music-native-midi --disable-music-fluidsynth-midi \
  --enable-music-ogg --enable-music-ogg-tremor --disable-music-ogg-shared --disable-music-flac \
  --disable-music-mp3 --disable-music-mp3-mad-gpl --disable-smpegtest >/dev/null &&
  mkdir -p build && make -j$jobs build/libSDL_mixer.la >/dev/null &&
  make install-hdrs install-lib >/dev/null)
}

# SDL_image and SDL_ttf: Debian's armel static libraries and headers, unpacked, not installed.
build_SDL_image_and_ttf() {
mkdir -p debs
(cd debs && apt-get download -q libsdl-image1.2-dev:armel libsdl-ttf2.0-dev:armel >/dev/null 2>&1)
for deb in debs/*.deb; do dpkg-deb -x "$deb" debs/tree; done
install -m 644 debs/tree/usr/lib/arm-linux-gnueabi/libSDL_image.a \
  debs/tree/usr/lib/arm-linux-gnueabi/libSDL_ttf.a "$prefix/lib/"
install -m 644 debs/tree/usr/include/SDL/SDL_image.h debs/tree/usr/include/SDL/SDL_ttf.h \
  "$prefix/include/SDL/"
}

# Each step once: a step that went through leaves a mark in the prefix holding a digest of its
# own lines and the processor's flags, so a run broken off goes on where it stopped, and a step
# changed since is made again on top of the others.
for part in zlib libpng libjpeg libtiff libwebp freetype libogg tremor SDL SDL_mixer \
  SDL_image_and_ttf; do
  mark=$({ declare -f "build_$part"; echo "$cpu_flags"; } | md5sum | cut -c1-12)
  [ "$(cat "$prefix/.built-$part" 2>/dev/null)" = "$mark" ] && continue
  echo "== $part ($(date +%T))"
  "build_$part"
  echo "$mark" >"$prefix/.built-$part"
done
