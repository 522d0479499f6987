#!/usr/bin/env bash
# Regenerates the pictures of the Tarvox window with ImageMagick 6 or 7, and Qt:
#   background.jpg  640 x 512 baseline JPEG behind the labels, pale so black text stays readable
#   background.rgb  its pixels as Qt's JPEG reader decodes them, which the window shows: rows of
#                   RGB888 pixels, top row first (rawpixels.cpp, built in BUILD_FOLDER)
#   calculate.bmp   64 x 64 24-bit bitmap shown above the caption of the calculate button
#   tarvox.png      32 x 32 window icon with 16 colours, and tarvox.ico, the same for Windows
# Usage: tarvox/resources/make-images.sh [BUILD_FOLDER]   (writes next to this script; the
# build folder, build/images by default, is configured for the Qt the programs use)
set -euo pipefail
build=$(realpath -m "${1:-$(dirname "$0")/../../build/images}")
cd "$(dirname "$0")"

if command -v magick >/dev/null 2>&1; then im=(magick); else im=(convert); fi
# No time stamps or other metadata, so regenerating gives the same files.
strip=(-strip -define png:exclude-chunks=date,time)

# Background: a pale blue-grey wash with faint wave lines; darkest pixel stays far above the
# label text's black.
"${im[@]}" -size 512x640 gradient:'#fbfdff'-'#e4edf6' -rotate 90 \
    -fill none -stroke '#d6e3f0' -strokewidth 2 \
    -draw "bezier 0,430 160,380 320,480 640,400" \
    -draw "bezier 0,470 200,420 380,520 640,440" \
    -stroke '#e0eaf4' -strokewidth 1 \
    -draw "bezier 0,120 200,60 420,170 640,90" \
    -draw "bezier 0,150 220,95 430,200 640,125" \
    -fill '#eef3f9' -stroke none \
    -draw "circle 560,250 560,170" \
    -fill '#e6eef7' \
    -draw "circle 585,300 585,255" \
    "${strip[@]}" -interlace none -sampling-factor 4:2:0 -quality 90 background.jpg
cmake -S ../.. -B "$build" -G Ninja -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target tarvox_rawpixels
"$build/tarvox/tarvox_rawpixels" background.jpg background.rgb

# Button picture: a small calculator with a check mark on its display, on the button's white.
"${im[@]}" -size 64x64 xc:white \
    -fill '#3b5b8c' -stroke '#233a5e' -strokewidth 2 -draw "roundrectangle 12,4 51,59 5,5" \
    -fill '#d9f2d0' -stroke '#233a5e' -strokewidth 1 -draw "rectangle 17,9 46,22" \
    -fill none -stroke '#1c7c2a' -strokewidth 3 -draw "polyline 24,16 29,20 39,11" \
    -stroke none -fill '#f2f2f2' \
    -draw "rectangle 17,27 24,33" -draw "rectangle 28,27 35,33" \
    -draw "rectangle 17,37 24,43" -draw "rectangle 28,37 35,43" \
    -draw "rectangle 17,47 24,53" -draw "rectangle 28,47 35,53" \
    -fill '#f0a030' -draw "rectangle 39,27 46,43" \
    -fill '#e05040' -draw "rectangle 39,47 46,53" \
    "${strip[@]}" -type TrueColor BMP3:calculate.bmp

# Icon: the same calculator in the 16 colours of the classic VGA palette, drawn without
# antialiasing and mapped onto exactly those colours; the PNG and the .ico are written from the
# same indexed image, so the window icon and the file icon show the same pixels.
palette=$(mktemp --suffix=.png)
icon=$(mktemp --suffix=.miff)
trap 'rm -f "$palette" "$icon"' EXIT
"${im[@]}" -size 1x1 \
    xc:'#000000' xc:'#800000' xc:'#008000' xc:'#808000' \
    xc:'#000080' xc:'#800080' xc:'#008080' xc:'#C0C0C0' \
    xc:'#808080' xc:'#FF0000' xc:'#00FF00' xc:'#FFFF00' \
    xc:'#0000FF' xc:'#FF00FF' xc:'#00FFFF' xc:'#FFFFFF' \
    +append "$palette"
"${im[@]}" -size 32x32 xc:white +antialias \
    -fill '#000080' -stroke '#000000' -strokewidth 1 -draw "roundrectangle 5,1 26,30 3,3" \
    -fill '#00ff00' -stroke none -draw "rectangle 8,4 23,10" \
    -fill none -stroke '#008000' -strokewidth 2 -draw "polyline 11,7 14,9 20,5" \
    -stroke none -fill '#c0c0c0' \
    -draw "rectangle 8,13 11,16" -draw "rectangle 14,13 17,16" \
    -draw "rectangle 8,19 11,22" -draw "rectangle 14,19 17,22" \
    -draw "rectangle 8,25 11,27" -draw "rectangle 14,25 17,27" \
    -fill '#ffff00' -draw "rectangle 20,13 23,22" \
    -fill '#ff0000' -draw "rectangle 20,25 23,27" \
    -dither None -remap "$palette" "${strip[@]}" "$icon"
"${im[@]}" "$icon" "${strip[@]}" -define png:bit-depth=4 -define png:color-type=3 PNG8:tarvox.png
"${im[@]}" "$icon" -type Palette tarvox.ico
