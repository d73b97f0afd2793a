// SPDX-License-Identifier: GPL-3.0-or-later
// The tools' one PNG writer: 8-bit RGB, the image data in stored (uncompressed) deflate blocks,
// so no tool needs libpng or an outside converter.
#pragma once

#include <string>
#include <vector>

// Writes width x height pixels, 3 bytes (red, green, blue) each, row after row from the top, to
// `file`. False when the file cannot be written or `rgb` has the wrong size.
bool write_png(const std::string& file, int width, int height,
               const std::vector<unsigned char>& rgb);
