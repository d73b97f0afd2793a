#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes data/'s two fonts from Debian's fonts-freefont-ttf, cut down to the glyphs the game can
# draw: it renders its texts as Latin-1 (TTF_RenderText), so printable ASCII and U+00A0-U+00FF;
# everything else in the fonts (other scripts, symbols) is left out. Kerning (the old kern table
# that SDL_ttf reads and the layout tables that browsers read) and the hinting stay, so every
# text the game draws comes out pixel for pixel as with the whole fonts (tools/dev/compare_shots.sh).
#
#   tools/art/cut_fonts.sh          writes data/FreeSansBold.ttf and data/FreeSansOblique.ttf
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
"$root/tools/build/install_missing.sh" fonts-freefont-ttf fonttools
for font in FreeSansBold FreeSansOblique; do
  pyftsubset "/usr/share/fonts/truetype/freefont/$font.ttf" \
    --unicodes=U+0020-007E,U+00A0-00FF --notdef-outline \
    --legacy-kern --layout-features='*' --name-IDs='*' --name-languages='*' \
    --no-prune-unicode-ranges --output-file="$root/data/$font.ttf" 2> >(grep -v FFTM >&2)
done
ls -l "$root"/data/*.ttf
