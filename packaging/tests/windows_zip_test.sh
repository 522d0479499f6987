#!/usr/bin/env bash
# The Windows ZIP as a user meets it: unpacked into an empty folder and run under a fresh Wine
# prefix that knows nothing of the build (no extra DLL path), on the X display that the caller
# provides with a window manager. Flonix converts 40490FDB to 3.14159 (read back through the
# clipboard) and Tarvox shows the ModBus CRC of 01 03 00 00 00 01, 0A84 (copied through the
# result's menu); each window is saved as a screenshot, and both programs must end cleanly.
# A one-file ZIP (no DLL in it) has each program run alone: copied into an empty folder of its
# own, under a fresh prefix of its own.
# Usage: windows_zip_test.sh <flonix-tarvox-…-win64.zip> <screenshot folder>
set -euo pipefail

zip=$1
folder=$2
here=$(dirname "$0")
source "$here/../../testsupport/x11session.sh"
source "$here/../../testsupport/wine-prefix.sh"

[ -f "$zip" ] || fail "$zip does not exist (cpack -G ZIP makes it)"
work=$(mktemp -d)
cleanup() {
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap 'stop_started; cleanup' EXIT

unset WINEPATH
unzip -q "$zip" -d "$work/unpacked"
bin=$(find "$work/unpacked" -name Flonix.exe -printf '%h\n' | head -n 1)
[ -n "$bin" ] && [ -f "$bin/Tarvox.exe" ] || fail "the ZIP lacks Flonix.exe or Tarvox.exe"
echo "unpacked: $(find "$work/unpacked" -type f | wc -l) files, $(du -sh "$work/unpacked" | cut -f1)"
one_file=0
find "$work/unpacked" -iname '*.dll' | grep -q . || one_file=1

# Changes into the folder that the program is started from: the ZIP's own, or for a one-file
# ZIP an empty folder holding the program alone, with a fresh prefix for it.
enter_program_folder() {
    if [ "$one_file" -eq 0 ]; then
        cd "$bin"
        return
    fi
    fresh_prefix "$1"
    mkdir "$work/alone-$1"
    cp "$bin/$1" "$work/alone-$1/"
    cd "$work/alone-$1"
}

# Seconds since $1 (a date +%s.%N), one decimal.
since() {
    awk -v from="$1" -v now="$(date +%s.%N)" 'BEGIN { printf "%.1f", now - from }'
}

# A fresh prefix (for a one-file ZIP, one per program).
fresh_prefix() {
    local started
    started=$(date +%s.%N)
    wineserver -k 2>/dev/null || true
    make_wine_prefix "$work/prefix-$1"
    echo "fresh Wine prefix in $(since "$started") s"
}
[ "$one_file" -eq 1 ] || fresh_prefix both
mkdir -p "$folder"
start_window_manager

# ---- Flonix ---------------------------------------------------------------------------------
enter_program_folder Flonix.exe
started=$(date +%s.%N)
start_windows_program Flonix.exe
dialog=$(wait_for_window '^二进制浮点数转换$') || fail "Flonix showed no window titled 二进制浮点数转换"
echo "Flonix: first window after $(since "$started") s"
xdotool windowactivate --sync "$dialog"
sleep 0.5
xdotool type --delay 50 '40490FDB'
xdotool key --delay 150 Tab Tab space shift+Tab
float_text=""
float_field_reads() {
    xdotool key --delay 80 ctrl+a ctrl+c
    sleep 0.3
    float_text=$(xclip -o -selection clipboard 2>/dev/null || true)
    [ "$float_text" = 3.14159 ]
}
wait_until float_field_reads || true
import -window root "$folder/flonix-windows.png"
[ "$float_text" = 3.14159 ] ||
    fail "Flonix's float field reads '$float_text', expected 3.14159 (waited $test_wait_seconds s)"
echo "Flonix: 40490FDB gives $float_text"
xdotool key Escape
expect_clean_exit

# ---- Tarvox ---------------------------------------------------------------------------------
magenta_pixels() {
    import -window "$window" miff:- | convert - -depth 8 -crop 81x25+104+254 +repage txt:- |
        grep -c -i '#FF00FF' || true
}
result_shown() {
    [ "$(magenta_pixels)" -gt 0 ]
}
enter_program_folder Tarvox.exe
started=$(date +%s.%N)
start_windows_program Tarvox.exe
window=$(wait_for_window '^Tarvox$') || fail "Tarvox showed no window titled Tarvox"
echo "Tarvox: first window after $(since "$started") s"
xdotool windowactivate --sync "$window"
sleep 0.5
[ "$(magenta_pixels)" -eq 0 ] || fail "Tarvox's result label is not empty at start"
xdotool type --delay 50 '01 03 00 00 00 01'
xdotool key --delay 150 Tab Tab space
shown=0
wait_until result_shown && shown=1
import -window root "$folder/tarvox-windows.png"
[ "$shown" -eq 1 ] || fail "Tarvox shows no result within $test_wait_seconds s after the click"
# The result read exactly: a right click on the label opens its menu, whose first item copies
# the code as shown.
open_menu "a right click on Tarvox's result" mousemove --window "$window" 140 266 click 3
xdotool key --delay 150 Down Return
expect_clipboard 0A84 "Tarvox's result menu"
echo "Tarvox: 01 03 00 00 00 01 gives 0A84"
xdotool key alt+F4
expect_clean_exit
echo "PASS"
