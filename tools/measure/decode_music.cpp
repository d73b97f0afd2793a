// SPDX-License-Identifier: GPL-3.0-or-later
// Decodes the start of an Ogg Vorbis track into memory and says what it decoded, for
// tools/measure/music_cost.sh, which counts the instructions this takes under callgrind (x86) or qemu
// (ARM) with the floating-point decoder (libvorbisfile) and the integer one (Tremor, built
// with VELVET_TREMOR).
//   decode_music TRACK SECONDS    decodes at most SECONDS of TRACK (0: only opens it)
// Prints: seconds decoded, sample rate, channels, nominal bitrate (bits per second).
#include <cstdio>
#include <cstdlib>
#include <vector>

#ifdef VELVET_TREMOR
#include <tremor/ivorbisfile.h>
#else
#include <vorbis/vorbisfile.h>
#endif

namespace {

// One read of 16-bit little-endian samples; the two decoders' calls differ only in this.
long read_pcm(OggVorbis_File& file, char* into, int bytes) {
  int section = 0;
#ifdef VELVET_TREMOR
  return ov_read(&file, into, bytes, &section);
#else
  return ov_read(&file, into, bytes, 0, 2, 1, &section);
#endif
}

}  // namespace

// Kept out of line, so that callgrind can count it alone (--toggle-collect).
extern "C" __attribute__((noinline)) long decode_frames(OggVorbis_File& file, long frames,
                                                        int channels) {
  std::vector<char> buffer(4096);
  const long wanted = frames * channels * 2;
  long got = 0;
  while (got < wanted) {
    const long left = wanted - got;
    const long n = read_pcm(file, buffer.data(), left < 4096 ? static_cast<int>(left) : 4096);
    if (n <= 0) break;
    got += n;
  }
  return got / (channels * 2);
}

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: decode_music TRACK SECONDS\n");
    return 64;
  }
  FILE* track = std::fopen(argv[1], "rb");
  OggVorbis_File file;
  if (!track || ov_open(track, &file, nullptr, 0) != 0) {
    std::fprintf(stderr, "decode_music: can't open %s as Ogg Vorbis\n", argv[1]);
    return 1;
  }
  const vorbis_info* info = ov_info(&file, -1);
  const long frames = static_cast<long>(std::atof(argv[2]) * info->rate);
  const long decoded = decode_frames(file, frames, info->channels);
  std::printf("%.3f %ld %d %ld\n", static_cast<double>(decoded) / info->rate,
              static_cast<long>(info->rate), info->channels, info->bitrate_nominal);
  ov_clear(&file);
  return 0;
}
