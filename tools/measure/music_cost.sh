#!/usr/bin/env bash
# What decoding the music costs, per second of music, for each track of data/, with the
# floating-point Vorbis decoder (libvorbisfile) and the integer one (Tremor, built here from
# Debian's libvorbisidec source with the flags tools/build/gp2x_stack.sh gives it):
# - on this machine, under callgrind: both decoders' instructions and their ratio. This
#   machine has a floating-point unit, so here Tremor's integer arithmetic is the dearer one;
# - on ARM without a floating-point unit, as on the handheld: both decoders built for soft
#   float (Tremor for ARMv4T with its ARM assembly; the floating-point one from Debian's armel
#   static libraries), every instruction they execute counted one by one under qemu-arm
#   (-singlestep, each executed instruction logged), for the first seconds of each track less
#   the opening alone. Against the handheld's 200 MHz this is a floor: the ARM920T takes a
#   cycle per instruction at best, more on a cache miss or a multiply.
# Builds what it needs in build-music/.
# With --sounds it measures instead what the table's sounds add to the music on the handheld:
# the handheld's own SDL_mixer, Tremor and SDL (tools/build/gp2x_build.sh's libraries, built
# first when missing) mix the first track alone, with a busy table's sounds over it, and with
# all three sound channels playing at once (tools/measure/mix_sounds.cpp), every instruction
# counted under qemu-arm as above, per second of play.
#   tools/measure/music_cost.sh [--sounds] [SECONDS_ON_ARM]   (default 2)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/build-music"
sounds=0
[ "${1:-}" = "--sounds" ] && sounds=1 && shift
arm_seconds=${1:-2}
"$root/tools/build/install_missing.sh" valgrind libvorbis-dev g++ qemu-user g++-arm-linux-gnueabi
mkdir -p "$out"
cd "$out"

# Every instruction the ARM program executes, under qemu; what it printed goes to decoded.txt.
count_arm() {
  rm -f "$out/arm-trace.fifo" && mkfifo "$out/arm-trace.fifo"
  qemu-arm -singlestep -d nochain,exec -D "$out/arm-trace.fifo" "$@" >"$out/decoded.txt" &
  grep -c '^Trace' <"$out/arm-trace.fifo"
  wait $!
  rm -f "$out/arm-trace.fifo"
}

if [ $sounds = 1 ]; then
  stack=${VELVET_CACHE:-$HOME/.cache/velvet-limit}/gp2x-stack
  [ -f "$stack/.complete" ] || "$root/tools/build/gp2x_build.sh" >/dev/null
  export PKG_CONFIG_LIBDIR="$stack/lib/pkgconfig" PKG_CONFIG_PATH=""
  # shellcheck disable=SC2046
  arm-linux-gnueabi-g++ -O2 -march=armv4t -marm -mfloat-abi=soft -static -I"$stack/include" \
    "$root/tools/measure/mix_sounds.cpp" -o mix-sounds-arm -Wl,--wrap=SDL_OpenAudio \
    -L"$stack/lib" -lSDL_mixer -lvorbisidec -logg $(pkg-config --static --libs sdl)
  track="$root/data/velvet_one.ogg"
  cd "$root"  # the sounds are opened as the game opens them, from data/
  export SDL_AUDIODRIVER=dummy
  opening=$(count_arm "$out/mix-sounds-arm" "$track" 0 none)
  printf '%-38s %14s %8s %8s\n' "the handheld's mixer, per second" instructions "of 200M" ratio
  alone=0
  for mode in none table all; do
    all=$(count_arm "$out/mix-sounds-arm" "$track" "$arm_seconds" $mode)
    read -r mixed <"$out/decoded.txt"
    per_second=$(awk -v o="$opening" -v a="$all" -v s="$mixed" 'BEGIN {printf "%.0f", (a - o) / s}')
    [ $mode = none ] && alone=$per_second
    case $mode in
      none) name="the music alone" ;;
      table) name="with a busy table's sounds" ;;
      all) name="with the three sound channels at once" ;;
    esac
    awk -v n="$name" -v p="$per_second" -v a="$alone" 'BEGIN {
      printf "%-38s %14.0f %7.2f%% %8.3f\n", n, p, 100 * p / 200e6, p / a }'
  done
  exit 0
fi

# Tremor's library from its upstream tarball: $1 the compiler, $2 its flags, $3 the archive.
build_tremor() {
  local source object objects=()
  for source in tremor/{mdct,block,window,synthesis,info,floor1,floor0,vorbisfile,res012,mapping0,registry,codebook,sharedbook}.c; do
    object="${source%.c}.$(basename "$3" .a).o"
    $1 $2 -O2 -fsigned-char -D_REENTRANT -DUSE_MEMORY_H -Itremor -c "$source" -o "$object"
    objects+=("$object")
  done
  rm -f "$3" && ar rcs "$3" "${objects[@]}"
}
if [ ! -f libvorbisidec-arm.a ]; then
  apt-get source -q --download-only libvorbisidec >fetch.log 2>&1 || true
  rm -rf tremor && mkdir tremor
  tar xf "$(ls libvorbisidec_*.orig.tar.* | head -n 1)" -C tremor --strip-components=1
  mkdir -p include/tremor && cp tremor/ivorbis*.h tremor/config_types.h include/tremor/
  build_tremor gcc "" libvorbisidec.a
  build_tremor arm-linux-gnueabi-gcc "-march=armv4t -marm -mfloat-abi=soft -D_ARM_ASSEM_" \
    libvorbisidec-arm.a
fi
# The floating-point decoder for armel: Debian's static libraries, unpacked.
armel=armel/usr/lib/arm-linux-gnueabi
if [ ! -f $armel/libvorbisfile.a ]; then
  mkdir -p debs && (cd debs && apt-get download -q libvorbis-dev:armel libogg-dev:armel >/dev/null 2>&1)
  for deb in debs/*.deb; do dpkg-deb -x "$deb" armel; done
fi
decoder="$root/tools/measure/decode_music.cpp"
arm_flags=(-O2 -march=armv4t -marm -mfloat-abi=soft -static -Iarmel/usr/include)
g++ -O2 "$decoder" -o decode-float -lvorbisfile -lvorbis -logg
g++ -O2 -DVELVET_TREMOR -Iinclude "$decoder" -o decode-tremor libvorbisidec.a -logg
arm-linux-gnueabi-g++ "${arm_flags[@]}" "$decoder" -o decode-float-arm $armel/libvorbisfile.a \
  $armel/libvorbis.a $armel/libogg.a
arm-linux-gnueabi-g++ "${arm_flags[@]}" -DVELVET_TREMOR -Iinclude "$decoder" -o decode-tremor-arm \
  libvorbisidec-arm.a $armel/libogg.a

# The instructions of decode_frames alone, under callgrind.
instructions_x86() {
  valgrind --tool=callgrind --callgrind-out-file=callgrind.out --toggle-collect=decode_frames \
    "$@" >decoded.txt 2>/dev/null
  awk '/^summary:/ {print $2}' callgrind.out
}
# Every instruction the ARM program executes, under qemu, per second of music decoded (its
# opening alone taken off).
instructions_arm_per_second() {
  local opening all decoded
  opening=$(count_arm "$@" 0)
  all=$(count_arm "$@" "$arm_seconds")
  read -r decoded _ <decoded.txt
  awk -v o="$opening" -v a="$all" -v s="$decoded" 'BEGIN {printf "%.0f", (a - o) / s}'
}
printf '%-15s %6s %6s %3s %7s %12s %12s %6s %12s %12s %6s %8s\n' track seconds rate ch kbit/s \
  "x86 float/s" "x86 Tremor/s" ratio "ARM float/s" "ARM Tremor/s" ratio "of 200M"
for track in "$root"/data/*.ogg; do
  float=$(instructions_x86 ./decode-float "$track" 100000)
  tremor=$(instructions_x86 ./decode-tremor "$track" 100000)
  read -r seconds rate channels bitrate <decoded.txt
  arm_float=$(instructions_arm_per_second ./decode-float-arm "$track")
  arm_tremor=$(instructions_arm_per_second ./decode-tremor-arm "$track")
  awk -v name="$(basename "$track")" -v s="$seconds" -v r="$rate" -v c="$channels" \
    -v b="$bitrate" -v f="$float" -v t="$tremor" -v af="$arm_float" -v at="$arm_tremor" 'BEGIN {
      printf "%-15s %6.1f %6d %3d %7.1f %12.0f %12.0f %6.2f %12.0f %12.0f %6.2f %7.2f%%\n",
             name, s, r, c, b / 1000, f / s, t / s, t / f, af, at, af / at, 100 * at / 200e6
    }'
done
