#!/usr/bin/env python3
"""Compares two folders of screenshots (PNG files as build/screenshot writes them) pixel for
pixel: every scene of the first folder must be in the second with the same size and pixels.

Usage: tools/compare_shots.py BEFORE_DIR AFTER_DIR
Prints one line per scene and exits 1 when any scene differs or is missing."""
import os
import struct
import sys
import zlib


def read_png(path):
    """Width, height and rows of an 8-bit RGB PNG with no row filters (the tool's own kind)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + ": not a PNG")
    at, idat, width, height = 8, b"", 0, 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if (depth, colour) != (8, 2):
                raise ValueError(path + ": not 8-bit RGB")
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
    stride = 3 * width + 1
    rows = []
    for y in range(height):
        row = raw[y * stride:(y + 1) * stride]
        if row[0] != 0:
            raise ValueError(path + ": filtered rows are not read here")
        rows.append(row[1:])
    return width, height, rows


def compare(before_path, after_path):
    """None when equal, else a short description of the difference."""
    bw, bh, before = read_png(before_path)
    aw, ah, after = read_png(after_path)
    if (bw, bh) != (aw, ah):
        return "size %dx%d, was %dx%d" % (aw, ah, bw, bh)
    differ, first = 0, None
    for y in range(bh):
        if before[y] == after[y]:
            continue
        for x in range(bw):
            if before[y][3 * x:3 * x + 3] != after[y][3 * x:3 * x + 3]:
                differ += 1
                first = first or (x, y, tuple(before[y][3 * x:3 * x + 3]),
                                  tuple(after[y][3 * x:3 * x + 3]))
    if not differ:
        return None
    x, y, was, now = first
    return "%d pixels differ, first at (%d, %d): %s, was %s" % (differ, x, y, now, was)


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    before_dir, after_dir = sys.argv[1:]
    scenes = sorted(f for f in os.listdir(before_dir) if f.endswith(".png"))
    if not scenes:
        print("no screenshots in " + before_dir, file=sys.stderr)
        return 2
    failed = 0
    for scene in scenes:
        after = os.path.join(after_dir, scene)
        if not os.path.exists(after):
            result = "missing"
        else:
            result = compare(os.path.join(before_dir, scene), after)
        print("%-24s %s" % (scene, result or "identical"))
        failed += result is not None
    print("%d of %d scenes identical" % (len(scenes) - failed, len(scenes)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
