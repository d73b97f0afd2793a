#!/usr/bin/env python3
"""Turns an X window dump (xwd, TrueColor, 24 or 32 bits a pixel) into an 8-bit RGB PNG.

Usage: xwd_to_png.py dump.xwd picture.png
Only the standard library: the window test's screenshots need nothing beyond xwd itself.
"""
import struct
import sys
import zlib

HEADER_FIELDS = 25  # CARD32s in an XWD file header, version 7


def mask_shift(mask):
    shift = 0
    while mask and not mask & 1:
        mask >>= 1
        shift += 1
    return shift, mask


def read_xwd(path):
    data = open(path, "rb").read()
    head = struct.unpack(">%dI" % HEADER_FIELDS, data[: HEADER_FIELDS * 4])
    header_size, version = head[0], head[1]
    if version != 7:
        sys.exit("%s: not an XWD version 7 dump" % path)
    width, height, byte_order = head[4], head[5], head[7]
    bits_per_pixel, bytes_per_line = head[11], head[12]
    masks = head[14:17]
    colours = head[19]
    pixels = data[header_size + colours * 12 :]
    order = "<" if byte_order == 0 else ">"
    step = bits_per_pixel // 8
    channels = [mask_shift(m) for m in masks]
    rows = []
    for y in range(height):
        line = pixels[y * bytes_per_line : y * bytes_per_line + width * step]
        if step == 4:
            values = struct.unpack(order + "%dI" % width, line)
        else:  # 3 bytes a pixel
            values = [int.from_bytes(line[i : i + 3], "little" if order == "<" else "big")
                      for i in range(0, width * 3, 3)]
        row = bytearray([0])  # filter: none
        for value in values:
            for shift, mask in channels:
                row.append(((value >> shift) & mask) * 255 // mask)
        rows.append(bytes(row))
    return width, height, b"".join(rows)


def chunk(kind, body):
    return (struct.pack(">I", len(body)) + kind + body
            + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))


def write_png(path, width, height, rows):
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        out.write(chunk(b"IEND", b""))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    write_png(sys.argv[2], *read_xwd(sys.argv[1]))
