// SPDX-License-Identifier: GPL-3.0-or-later
// The tools' one PNG writer (see png.h).
#include "png.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

// The CRC-32 that PNG chunks carry, over the bytes from index `from` to the end; the 256-entry
// table is filled on the first call and kept for later ones.
uint32_t crc32_of(const std::vector<uint8_t>& bytes, size_t from) {
  static uint32_t table[256];
  static bool ready = false;
  if (!ready) {
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    ready = true;
  }
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = from; i < bytes.size(); ++i) c = table[(c ^ bytes[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// Highest byte first, the order PNG and the zlib checksum both need: 0x01020304 goes out as 1, 2,
// 3, 4.
void put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// The length counts the data alone, while the CRC covers type and data, so `start` is taken after
// the length is written. `type` must hold at least four characters.
void put_chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  put32(out, static_cast<uint32_t>(data.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  put32(out, crc32_of(out, start));
}

}  // namespace

bool write_png(const std::string& file, int width, int height,
               const std::vector<unsigned char>& rgb) {
  const int w = width;
  const int h = height;
  // The row copies below rely on this exact size to stay inside `rgb`.
  if (w <= 0 || h <= 0 || rgb.size() != static_cast<size_t>(w) * h * 3) return false;
  std::vector<uint8_t> raw;  // one filter byte (0, none) per row, then RGB
  raw.reserve(static_cast<size_t>(h) * (3 * w + 1));
  for (int y = 0; y < h; ++y) {
    raw.push_back(0);
    const auto row = rgb.begin() + static_cast<size_t>(y) * w * 3;
    raw.insert(raw.end(), row, row + w * 3);
  }

  std::vector<uint8_t> z = {0x78, 0x01};  // zlib header, no compression
  // A stored block's length has 16 bits, hence 65535 at most: 100 x 300 pixels give 90300 raw
  // bytes, in blocks of 65535 and 24765, the second marked final.
  for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
    const size_t n = std::min<size_t>(65535, raw.size() - at);
    z.push_back(at + n == raw.size() ? 1 : 0);
    // Length, then its complement, each low byte first, unlike PNG's own numbers.
    z.insert(z.end(), {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8),
                       static_cast<uint8_t>(~n), static_cast<uint8_t>(~n >> 8)});
    z.insert(z.end(), raw.begin() + at, raw.begin() + at + n);
    if (n == 0) break;
  }
  // Adler-32 of the uncompressed bytes, filter bytes included but block headers not.
  uint32_t a = 1, b = 0;
  for (uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  put32(z, (b << 16) | a);

  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  put32(header, static_cast<uint32_t>(w));
  put32(header, static_cast<uint32_t>(h));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
  put_chunk(png, "IHDR", header);
  put_chunk(png, "IDAT", z);
  put_chunk(png, "IEND", {});

  FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return false;
  const bool ok = std::fwrite(png.data(), 1, png.size(), out) == png.size();
  // Closing flushes buffered bytes, so its failure counts as a failed write too.
  return std::fclose(out) == 0 && ok;
}
