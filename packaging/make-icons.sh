#!/usr/bin/env bash
# Makes the launcher icons that the programs' own images do not provide, with ImageMagick 6 or 7:
#   icons/256x256/<id>.png  both icons drawn again at 256 x 256, smooth edges, for high-DPI
#                           launchers (a 32-pixel bitmap blown up by the launcher looks blurred)
#   icons/16x16/<id>.Tarvox.png  Tarvox has a 32 x 32 icon only; this is it sampled down
# The 16 x 16 and 32 x 32 Flonix icons and the 32 x 32 Tarvox icon are installed straight from
# flonix/resources and tarvox/resources. The large drawings repeat the geometry of those
# programs' make-images.sh in their 32-pixel coordinates, scaled by 8 (keep them in step).
# Run it from anywhere; it writes next to itself. The outputs are committed.
set -euo pipefail
cd "$(dirname "$0")"

if command -v magick >/dev/null 2>&1; then im=(magick); else im=(convert); fi
# No time stamps or other metadata, so regenerating gives the same files.
strip=(-strip -define png:exclude-chunks=date,time)
id=io.github.flonixtarvox
mkdir -p icons/256x256 icons/16x16

# Draws in the 32-pixel coordinates of the small icons: x8, and a pixel's centre at +0.5.
# Rectangles that cover pixels a..c get their outer edges a-0.5 .. c+0.5; stroke widths are
# scaled too, so they keep their 32-pixel values.
scale='affine 8,0,0,8,4,4'

# Flonix: a navy tile framed in silver, a row of bits (sign red, exponent green, fraction cyan),
# a yellow down arrow and a white up arrow.
"${im[@]}" -size 256x256 xc:none \
    -fill '#000080' -stroke '#C0C0C0' -strokewidth 8 -draw 'rectangle 4,4 251,251' \
    -stroke none \
    -fill '#FF0000' -draw "$scale rectangle 3.5,3.5 6.5,9.5" \
    -fill '#00FF00' -draw "$scale rectangle 7.5,3.5 14.5,9.5" \
    -fill '#00FFFF' -draw "$scale rectangle 15.5,3.5 27.5,9.5" \
    -fill '#FFFF00' -draw "$scale polygon 8,12 12,12 12,20 16,20 10,27 4,20 8,20" \
    -fill '#FFFFFF' -draw "$scale polygon 22,12 28,19 24,19 24,27 20,27 20,19 16,19" \
    "${strip[@]}" PNG32:icons/256x256/$id.Flonix.png

# Tarvox: a navy calculator on white with a green display showing a check mark, grey keys,
# a yellow and a red key.
"${im[@]}" -size 256x256 xc:white \
    -fill '#000080' -stroke '#000000' -strokewidth 1 -draw "$scale roundrectangle 5,1 26,30 3,3" \
    -fill '#00FF00' -stroke none -draw "$scale rectangle 7.5,3.5 23.5,10.5" \
    -fill none -stroke '#008000' -strokewidth 2 \
        -draw "$scale stroke-linejoin round stroke-linecap round polyline 11,7 14,9 20,5" \
    -stroke none -fill '#C0C0C0' \
    -draw "$scale rectangle 7.5,12.5 11.5,16.5" -draw "$scale rectangle 13.5,12.5 17.5,16.5" \
    -draw "$scale rectangle 7.5,18.5 11.5,22.5" -draw "$scale rectangle 13.5,18.5 17.5,22.5" \
    -draw "$scale rectangle 7.5,24.5 11.5,27.5" -draw "$scale rectangle 13.5,24.5 17.5,27.5" \
    -fill '#FFFF00' -draw "$scale rectangle 19.5,12.5 23.5,22.5" \
    -fill '#FF0000' -draw "$scale rectangle 19.5,24.5 23.5,27.5" \
    "${strip[@]}" PNG24:icons/256x256/$id.Tarvox.png

# Tarvox 16 x 16: every other pixel of the program's own icon; sampling rather than averaging
# keeps its 16 colours and hard edges.
"${im[@]}" ../tarvox/resources/tarvox.png -filter Point -resize 16x16 "${strip[@]}" PNG8:icons/16x16/$id.Tarvox.png
