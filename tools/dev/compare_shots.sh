#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws every screenshot scene with two builds of the game and compares the pictures pixel for
# pixel. Each side is a git revision (built from a clean export of it) or "." for the working
# tree as it is now.
#
#   tools/dev/compare_shots.sh BASE [OTHER]     e.g. tools/dev/compare_shots.sh main .
#
# OTHER defaults to ".". Builds go to /tmp/velvet-shots-*; only the screenshot tool is built.
# Exits 0 when every scene is the same on both sides, 1 when any differs or is missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
base=${1:?usage: compare_shots.sh BASE [OTHER]}
other=${2:-.}
work=$(mktemp -d /tmp/velvet-shots-XXXXXX)
jobs=${JOBS:-2}

# Source tree of one side: the working tree itself, or an export of the revision.
source_of() {
  local side=$1 into=$2
  if [ "$side" = "." ]; then
    echo "$root"
  else
    mkdir -p "$into"
    git -C "$root" archive "$side" | tar -x -C "$into"
    echo "$into"
  fi
}

# Builds the screenshot tool of one side and draws every scene into $work/<label>/shots.
shots_of() {
  local side=$1 label=$2
  local src
  src=$(source_of "$side" "$work/$label/src")
  cmake -S "$src" -B "$work/$label/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELVET_TESTS=OFF -DVELVET_BENCH=OFF -DVELVET_TOOLS=ON >/dev/null
  cmake --build "$work/$label/build" -j"$jobs" --target screenshot >/dev/null
  mkdir -p "$work/$label/shots"
  # The tool reads data/ from the working directory: run it in that side's own tree.
  (cd "$src" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    "$work/$label/build/screenshot" --out "$work/$label/shots" >/dev/null)
}

echo "Drawing the scenes of $base ..."
shots_of "$base" base
echo "Drawing the scenes of $other ..."
shots_of "$other" other

# Decodes both PNGs (8-bit RGB or RGBA, any filter) and compares their pixels.
python3 - "$work/base/shots" "$work/other/shots" <<'EOF'
import os, struct, sys, zlib

def pixels(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path + ": not a PNG"
    at, idat, width, height, channels = 8, b"", 0, 0, 3
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), path + ": not 8-bit RGB(A)"
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw, stride, rows, prev = zlib.decompress(idat), width * channels, [], None
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        up = prev or bytearray(stride)
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            corner = up[i - channels] if i >= channels else 0
            if kind == 1: row[i] = (row[i] + left) & 255
            elif kind == 2: row[i] = (row[i] + up[i]) & 255
            elif kind == 3: row[i] = (row[i] + (left + up[i]) // 2) & 255
            elif kind == 4:
                p = left + up[i] - corner
                pa, pb, pc = abs(p - left), abs(p - up[i]), abs(p - corner)
                pred = left if pa <= pb and pa <= pc else (up[i] if pb <= pc else corner)
                row[i] = (row[i] + pred) & 255
        rows.append(bytes(row[c] for c in range(stride) if channels == 3 or c % 4 != 3))
        prev = row
    return width, height, rows

base, other = sys.argv[1], sys.argv[2]
names = sorted(set(os.listdir(base)) | set(os.listdir(other)))
bad = 0
for name in names:
    a, b = os.path.join(base, name), os.path.join(other, name)
    if not (os.path.exists(a) and os.path.exists(b)):
        print("MISSING  " + name + " (only on one side)")
        bad += 1
        continue
    wa, ha, ra = pixels(a)
    wb, hb, rb = pixels(b)
    if (wa, ha) != (wb, hb):
        print("SIZE     %s %dx%d vs %dx%d" % (name, wa, ha, wb, hb))
        bad += 1
        continue
    differ = sum(1 for y in range(ha) for x in range(wa)
                 if ra[y][3 * x:3 * x + 3] != rb[y][3 * x:3 * x + 3])
    if differ:
        print("DIFFERS  %s: %d pixels" % (name, differ))
        bad += 1
    else:
        print("same     " + name)
print("%d scenes, %d differ" % (len(names), bad))
sys.exit(1 if bad else 0)
EOF
