#!/usr/bin/env bash
# Runs the real Flonix program on the X display that xvfb-run provides, under openbox so that
# the windows get frames (with its default configuration: an empty one makes it show an error
# window of its own). Finds the dialog by its title, types 40490FDB into the hex field,
# presses "↓" from the keyboard, reads the float field back through the clipboard, saves
# screenshots of the dialog and of its About box, closes both with Esc and expects exit 0.
# Usage: window_xvfb.sh <Flonix program> <screenshot folder>
set -euo pipefail

program=$1
folder=$2
source "$(dirname "$0")/../../testsupport/x11session.sh"

# Prints "left top right bottom" of a window's frame on the screen: the client area's
# absolute position and size (xwininfo) grown by the frame extents that openbox announces.
frame_of() {
    local info x y width height extents left right top bottom
    info=$(xwininfo -id "$1")
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    width=$(sed -n 's/.*Width: *//p' <<<"$info")
    height=$(sed -n 's/.*Height: *//p' <<<"$info")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
    IFS=, read -r left right top bottom <<<"${extents:-0,0,0,0}"
    echo "$((x - left)) $((y - top)) $((x + width + right)) $((y + height + bottom))"
}

# Saves the part of the screen that holds all the given windows, frames included.
screenshot() {
    local file=$1 l=100000 t=100000 r=0 b=0 wl wt wr wb
    shift
    for w in "$@"; do
        read -r wl wt wr wb <<<"$(frame_of "$w")"
        ((wl < l)) && l=$wl
        ((wt < t)) && t=$wt
        ((wr > r)) && r=$wr
        ((wb > b)) && b=$wb
    done
    import -window root -crop "$((r - l))x$((b - t))+$l+$t" +repage "$file"
    echo "screenshot: $file"
}

# Copies the focused field's whole text and prints the clipboard.
copy_field() {
    xdotool key --delay 50 ctrl+a ctrl+c
    sleep 0.2
    xclip -o -selection clipboard 2>/dev/null || true
}

start_window_manager

start_program "$program"

dialog=$(wait_for_window '^二进制浮点数转换$') ||
    fail "no window titled 二进制浮点数转换 appeared"
xdotool windowactivate --sync "$dialog"
sleep 0.5

# The focus starts in the hex field; Tab, Tab reaches "↓" and Space presses it. Shift+Tab
# twice goes back to the float field.
xdotool type --delay 30 '40490FDB'
xdotool key --delay 100 Tab Tab space shift+Tab
float_text=""
for _ in $(seq 25); do
    float_text=$(copy_field)
    [ "$float_text" = 3.14159 ] && break
done
[ "$float_text" = 3.14159 ] || fail "the float field reads '$float_text', expected 3.14159"
screenshot "$folder/flonix-window.png" "$dialog"

# Tab three times from the float field reaches "关于"; Space opens the About box over it.
xdotool key --delay 100 Tab Tab Tab space
about=$(wait_for_window '^关于\.\.\.$') ||
    fail "no About box appeared"
sleep 0.5
screenshot "$folder/flonix-about.png" "$dialog" "$about"

# Esc closes the About box, a second Esc the dialog and with it the program.
xdotool key Escape
for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^关于\.\.\.$' >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool key Escape
expect_clean_exit
echo "PASS"
