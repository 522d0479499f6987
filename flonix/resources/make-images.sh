#!/usr/bin/env bash
# Regenerates Flonix's images with ImageMagick 6 (convert):
#   icon-32.png, icon-16.png  the program icon, 16 colours each (window icon)
#   flonix.ico                the same two images for the Windows executable
#   about.png                 the About picture, 135 x 70, 24-bit colour
# Run it from anywhere; it writes next to itself. The outputs are committed.
set -euo pipefail
cd "$(dirname "$0")"

# Leave out time stamps so that a rerun gives the same files.
png_opts=(-strip -define png:exclude-chunks=date,time)

# The 16 colours of the classic VGA palette; both icon sizes are mapped onto it.
palette=$(mktemp --suffix=.png)
trap 'rm -f "$palette"' EXIT
convert -size 1x1 \
    xc:'#000000' xc:'#800000' xc:'#008000' xc:'#808000' \
    xc:'#000080' xc:'#800080' xc:'#008080' xc:'#C0C0C0' \
    xc:'#808080' xc:'#FF0000' xc:'#00FF00' xc:'#FFFF00' \
    xc:'#0000FF' xc:'#FF00FF' xc:'#00FFFF' xc:'#FFFFFF' \
    +append "$palette"

# Icon, 32 x 32: a navy tile with a row of bits on top (sign red, exponent green, fraction
# cyan) and a yellow down arrow beside a white up arrow, the two conversion directions.
convert -size 32x32 xc:none +antialias \
    -fill '#000080' -stroke '#C0C0C0' -strokewidth 1 -draw 'rectangle 0,0 31,31' \
    -stroke none \
    -fill '#FF0000' -draw 'rectangle 4,4 6,9' \
    -fill '#00FF00' -draw 'rectangle 8,4 14,9' \
    -fill '#00FFFF' -draw 'rectangle 16,4 27,9' \
    -fill '#FFFF00' -draw 'polygon 8,12 12,12 12,20 16,20 10,27 4,20 8,20' \
    -fill '#FFFFFF' -draw 'polygon 22,12 28,19 24,19 24,27 20,27 20,19 16,19' \
    -dither None -remap "$palette" \
    "${png_opts[@]}" -define png:bit-depth=4 -define png:color-type=3 PNG8:icon-32.png

# Icon, 16 x 16: the same picture drawn again at its own scale rather than shrunk.
convert -size 16x16 xc:none +antialias \
    -fill '#000080' -draw 'rectangle 0,0 15,15' \
    -fill '#FF0000' -draw 'rectangle 2,2 2,4' \
    -fill '#00FF00' -draw 'rectangle 4,2 6,4' \
    -fill '#00FFFF' -draw 'rectangle 8,2 13,4' \
    -fill '#FFFF00' -draw 'polygon 4,6 5,6 5,10 7,10 4,13 1,10 3,10 3,6' \
    -fill '#FFFFFF' -draw 'polygon 11,6 14,9 12,9 12,13 10,13 10,9 8,9' \
    -dither None -remap "$palette" \
    "${png_opts[@]}" -define png:bit-depth=4 -define png:color-type=3 PNG8:icon-16.png

# The Windows icon file: both images as 4-bit entries.
convert icon-32.png icon-16.png -dither None -remap "$palette" -type Palette flonix.ico

# About picture, 135 x 70, 24-bit: the program's name over the 32 bits of the pattern
# 40490FDB (pi as a single) coloured by field, and the value it stands for.
bits=01000000010010010000111111011011
draw=()
for ((i = 0; i < 32; i++)); do
    x=$((4 + i * 4))
    if ((i == 0)); then colour='#E04040'; elif ((i < 9)); then colour='#40B040'; else colour='#40A0E0'; fi
    if [ "${bits:i:1}" = 1 ]; then
        draw+=(-fill "$colour" -draw "rectangle $x,38 $((x + 2)),50")
    else
        draw+=(-fill '#203050' -draw "rectangle $x,38 $((x + 2)),50")
    fi
done
convert -size 135x70 gradient:'#10205A'-'#2A6A9A' \
    -font Helvetica-Bold -pointsize 22 -fill '#FFFFFF' -annotate +6+26 'Flonix' \
    -font Helvetica -pointsize 10 -fill '#FFE080' -annotate +88+25 'IEEE 754' \
    "${draw[@]}" \
    -font Helvetica -pointsize 10 -fill '#FFFFFF' -annotate +6+64 '40490FDB = 3.14159' \
    -type TrueColor "${png_opts[@]}" PNG24:about.png
