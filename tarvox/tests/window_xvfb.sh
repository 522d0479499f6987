#!/usr/bin/env bash
# Runs the real Tarvox program on the X display that xvfb-run provides, under openbox so that
# the window gets a frame and a clean close (Alt+F4 sends WM_DELETE_WINDOW). Finds the window
# by its title, checks its client size and that its frame is centred on the screen, types a
# frame, moves to the button with Tab, presses Space, looks for the magenta result, saves a
# screenshot, reads the result as a screen reader does (the AT-SPI accessibility tree) and
# through the clipboard (the result label's menu copies it), pastes a frame with a line break
# with the middle button, takes it back with Ctrl+Z as one undo step, pastes it again and
# reads its result, and expects a clean exit.
# Usage: window_xvfb.sh <Tarvox program> <screenshot.png> [<python3 with pyatspi>]
# Without the Python interpreter the accessibility tree is not read. Run it inside
# dbus-run-session: the accessibility bus needs a session bus.
set -euo pipefail

program=$1
screenshot=$2
python=${3:-}
tests=$(dirname "$0")
source "$tests/../../testsupport/x11session.sh"

# Fails unless a screen reader finds a label of Tarvox whose name contains $1.
expect_result_read() {
    if [ -z "$python" ]; then
        echo "no python3 with pyatspi: the accessibility tree is not read"
        return 0
    fi
    # The outer limit only ends a call that hangs; the script gives up by itself before.
    timeout $((test_wait_seconds + 60)) "$python" "$tests/atspi_find_label.py" "$1" \
        "$test_wait_seconds" || fail "a screen reader does not hear the result $1 (see above)"
}

# Counts the pure magenta pixels (the result label's colour) in a region of the client area.
magenta_pixels() {
    import -window "$window" miff:- | convert - -depth 8 -crop "$1" +repage txt:- |
        grep -c -i '#FF00FF' || true
}
result_shown() {
    [ "$(magenta_pixels "$result_area")" -gt 0 ]
}

# Succeeds once the text box, copied whole, reads $1; leaves what it read in box_text.
box_reads() {
    xdotool key --delay 50 ctrl+a ctrl+c
    sleep 0.2
    box_text=$(xclip -o -selection clipboard 2>/dev/null || true)
    [ "$box_text" = "$1" ]
}

start_window_manager

# Qt offers its accessibility tree once a screen reader is on; this variable stands in for it.
start_program env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program"

window=$(wait_for_window '^Tarvox$') ||
    fail "no window titled Tarvox appeared"

eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 633 ] && [ "$HEIGHT" = 512 ] || fail "client area is ${WIDTH}x${HEIGHT}, expected 633x512"
# The whole frame, not only the client area, is centred.
expect_centred "the window" "$(frame_of "$window")" "$(screen_area)"

xdotool windowactivate --sync "$window"
sleep 0.5
# The result label (104, 254, 81 x 25) starts empty.
result_area=81x25+104+254
[ "$(magenta_pixels "$result_area")" -eq 0 ] || fail "the result label is not empty at start"

# The focus starts in the text box; Tab, Tab reaches the button and Space clicks it.
xdotool type --delay 30 '01 03 00 00 00 01'
xdotool key --delay 100 Tab Tab space
shown=0
wait_until result_shown && shown=1
import -window root "$screenshot"
echo "screenshot: $screenshot"
[ "$shown" -eq 1 ] || fail "no result shown within $test_wait_seconds s after the click"
expect_result_read 0A84

# A right click on the result label opens its menu; Down, Return chooses its first item, which
# copies the code as shown.
open_menu "a right click on the result" mousemove --window "$window" 140 266 click 3
xdotool key --delay 100 Down Return
expect_clipboard 0A84 "the result label's menu"

# A middle-button paste is one undo step of its own: "01" typed, then "FF" and a second line
# pasted where the caret already is (the text box is 24, 40, 585 x 25), and Ctrl+Z leaves "01".
xdotool mousemove --window "$window" 300 52 click 1
xdotool key --delay 50 ctrl+a Delete
xdotool type --delay 30 '01'
printf 'FF\n01 03\n' | xclip -selection primary >/dev/null 2>&1
xdotool mousemove --window "$window" 300 52 click 2
xdotool key --delay 100 ctrl+z
wait_until box_reads 01 ||
    fail "the text box reads '$box_text' after Ctrl+Z on the pasted line, expected 01" \
        "(waited $test_wait_seconds s)"

# A frame selected with its line break elsewhere, pasted into the emptied text box with the
# middle button: only "FF" goes in, and the click shows its ModBus CRC.
xdotool mousemove --window "$window" 300 52 click 1
xdotool key --delay 50 ctrl+a Delete
printf 'FF\n01 03\n' | xclip -selection primary >/dev/null 2>&1
xdotool mousemove --window "$window" 300 52 click 2
xdotool key --delay 100 Tab Tab space
expect_result_read 00FF

# Alt+F4 makes openbox ask the window to close; the program must end on its own with 0.
xdotool key alt+F4
expect_clean_exit
echo "PASS"
