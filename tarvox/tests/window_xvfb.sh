#!/usr/bin/env bash
# Runs the real Tarvox program on the X display that xvfb-run provides, under openbox so that
# the window gets a frame and a clean close (Alt+F4 sends WM_DELETE_WINDOW). Finds the window
# by its title, checks its client size, types a frame, moves to the button with Tab, presses
# Space, looks for the magenta result, saves a screenshot and expects a clean exit.
# Usage: window_xvfb.sh <Tarvox program> <screenshot.png>
set -euo pipefail

program=$1
screenshot=$2
source "$(dirname "$0")/../../testsupport/x11session.sh"

# Counts the pure magenta pixels (the result label's colour) in a region of the client area.
magenta_pixels() {
    import -window "$window" miff:- | convert - -depth 8 -crop "$1" +repage txt:- |
        grep -c -i '#FF00FF' || true
}

start_window_manager

start_program "$program"

window=$(wait_for_window '^Tarvox$') ||
    fail "no window titled Tarvox appeared"

eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 633 ] && [ "$HEIGHT" = 512 ] || fail "client area is ${WIDTH}x${HEIGHT}, expected 633x512"

xdotool windowactivate --sync "$window"
sleep 0.5
# The result label (104, 254, 81 x 25) starts empty.
result_area=81x25+104+254
[ "$(magenta_pixels "$result_area")" -eq 0 ] || fail "the result label is not empty at start"

# The focus starts in the text box; Tab, Tab reaches the button and Space clicks it.
xdotool type --delay 30 '01 03 00 00 00 01'
xdotool key --delay 100 Tab Tab space
shown=0
for _ in $(seq 50); do
    [ "$(magenta_pixels "$result_area")" -gt 0 ] && shown=1 && break
    sleep 0.2
done
import -window root "$screenshot"
echo "screenshot: $screenshot"
[ "$shown" -eq 1 ] || fail "no result shown after the click"

# Alt+F4 makes openbox ask the window to close; the program must end on its own with 0.
xdotool key alt+F4
expect_clean_exit
echo "PASS"
