#!/usr/bin/env bash
# Runs the real Flonix program on the X display that xvfb-run provides, under openbox so that
# the windows get frames (with its default configuration: an empty one makes it show an error
# window of its own). Finds the dialog by its title and checks that its frame is centred on the
# screen, types 40490FDB into the hex field, presses "↓" from the keyboard, reads the float
# field back through the clipboard, saves screenshots of the dialog and of its About box
# (whose frame is centred over the dialog's), pastes "2.5" with a line break into the float
# field with the middle button and converts it with "↑", closes the dialog with Esc and
# expects exit 0.
# Usage: window_xvfb.sh <Flonix program> <screenshot folder>
set -euo pipefail

program=$1
folder=$2
source "$(dirname "$0")/../../testsupport/x11session.sh"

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
# Succeeds once the focused field, copied, reads $1; leaves what it read in field_text.
field_reads() {
    field_text=$(copy_field)
    [ "$field_text" = "$1" ]
}

start_window_manager

start_program "$program"

dialog=$(wait_for_window '^二进制浮点数转换$') ||
    fail "no window titled 二进制浮点数转换 appeared"
xdotool windowactivate --sync "$dialog"
sleep 0.5
# The whole frame, not only the client area, is centred (the work area is the whole screen).
expect_centred "the dialog" "$(frame_of "$dialog")" "$(screen_area)"

# The focus starts in the hex field; Tab, Tab reaches "↓" and Space presses it. Shift+Tab
# twice goes back to the float field.
xdotool type --delay 30 '40490FDB'
xdotool key --delay 100 Tab Tab space shift+Tab
field_text=""
wait_until field_reads 3.14159 ||
    fail "the float field reads '$field_text', expected 3.14159 (waited $test_wait_seconds s)"
screenshot "$folder/flonix-window.png" "$dialog"

# Tab three times from the float field reaches "关于"; Space opens the About box over it.
xdotool key --delay 100 Tab Tab Tab space
about=$(wait_for_window '^关于\.\.\.$') ||
    fail "no About box appeared"
sleep 0.5
expect_centred "the About box" "$(frame_of "$about")" "$(frame_of "$dialog")"
screenshot "$folder/flonix-about.png" "$dialog" "$about"

# Esc closes the About box.
xdotool key Escape
wait_for_window_gone '^关于\.\.\.$'

# A number selected with its line break elsewhere, pasted into the emptied float field
# (client area 8, 90, 143 x 18 in the dialog's 158 x 119) with the middle button: only "2.5"
# goes in, so "↑" (Tab, Tab from the field) converts it instead of refusing it. Shift+Tab
# three times reaches the hex field. The layout follows the font's size, so where the font is
# larger (Qt 5's face on Linux) the point at the field's middle moves with the dialog's size.
eval "$(xdotool getwindowgeometry --shell "$dialog")"
field_x=$((75 * WIDTH / 158))
field_y=$((99 * HEIGHT / 119))
xdotool mousemove --window "$dialog" "$field_x" "$field_y" click 1
xdotool key --delay 50 ctrl+a Delete
printf '2.5\n' | xclip -selection primary >/dev/null 2>&1
xdotool mousemove --window "$dialog" "$field_x" "$field_y" click 2
xdotool key --delay 100 Tab Tab space shift+Tab shift+Tab shift+Tab
wait_until field_reads 40200000 ||
    fail "the hex field reads '$field_text' after the pasted 2.5, expected 40200000" \
        "(waited $test_wait_seconds s)"

# Esc closes the dialog and with it the program.
xdotool key Escape
expect_clean_exit
echo "PASS"
