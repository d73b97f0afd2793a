// SPDX-License-Identifier: GPL-3.0-or-later
// Turns an X window dump (xwd, TrueColor, 24 or 32 bits a pixel) into an 8-bit RGB PNG, for the
// window test's pictures (xwd -id WINDOW -out dump.xwd).
//
// Usage: xwd_to_png dump.xwd picture.png
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "lib/png.h"

namespace {

constexpr int HEADER_FIELDS = 25;  // 32-bit words in an XWD file header, version 7

uint32_t word_at(const std::vector<unsigned char>& data, size_t at) {
  return uint32_t{data[at]} << 24 | uint32_t{data[at + 1]} << 16 | uint32_t{data[at + 2]} << 8 |
         data[at + 3];
}

// The shift to a mask's lowest bit, and the mask shifted down there.
struct Channel {
  int shift = 0;
  uint32_t mask = 0;
};
Channel channel_of(uint32_t mask) {
  Channel channel{0, mask};
  while (channel.mask && !(channel.mask & 1)) {
    channel.mask >>= 1;
    ++channel.shift;
  }
  return channel;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: xwd_to_png dump.xwd picture.png\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::vector<unsigned char> data{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
  if (data.size() < HEADER_FIELDS * 4 || word_at(data, 4) != 7) {
    std::cerr << argv[1] << ": not an XWD version 7 dump\n";
    return 1;
  }
  auto field = [&](int n) { return word_at(data, 4 * n); };
  const uint32_t header_size = field(0), width = field(4), height = field(5);
  const bool little_endian = field(7) == 0;
  const uint32_t bytes_per_pixel = field(11) / 8, bytes_per_line = field(12);
  const Channel channels[3] = {channel_of(field(14)), channel_of(field(15)), channel_of(field(16))};
  const size_t pixels = header_size + field(19) * 12;  // the colour map's entries come first
  if ((bytes_per_pixel != 3 && bytes_per_pixel != 4) ||
      data.size() < pixels + static_cast<size_t>(height) * bytes_per_line) {
    std::cerr << argv[1] << ": not a TrueColor dump of 24 or 32 bits a pixel\n";
    return 1;
  }

  std::vector<unsigned char> rgb;
  rgb.reserve(static_cast<size_t>(width) * height * 3);
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x) {
      const size_t at = pixels + y * bytes_per_line + x * bytes_per_pixel;
      uint32_t value = 0;
      for (uint32_t k = 0; k < bytes_per_pixel; ++k) {
        const uint32_t byte = data[at + (little_endian ? bytes_per_pixel - 1 - k : k)];
        value = value << 8 | byte;
      }
      for (const Channel& c : channels)
        rgb.push_back(
            c.mask ? static_cast<unsigned char>(((value >> c.shift) & c.mask) * 255 / c.mask) : 0);
    }
  }
  if (!write_png(argv[2], static_cast<int>(width), static_cast<int>(height), rgb)) {
    std::cerr << "xwd_to_png: could not write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
