#!/usr/bin/env bash
# Runs the real Tarvox program on the X display that xvfb-run provides, under openbox so that
# the window gets a frame and a clean close (Alt+F4 sends WM_DELETE_WINDOW). Finds the window
# by its title, checks its client size, types a frame, moves to the button with Tab, presses
# Space, looks for the magenta result, saves a screenshot and expects a clean exit.
# Usage: window_xvfb.sh <Tarvox program> <screenshot.png>
set -euo pipefail

program=$1
screenshot=$2
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Counts the pure magenta pixels (the result label's colour) in a region of the client area.
magenta_pixels() {
    import -window "$window" miff:- | convert - -depth 8 -crop "$1" +repage txt:- |
        grep -c -i '#FF00FF' || true
}

openbox --config-file /dev/null >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

"$program" &
program_pid=$!
pids+=("$program_pid")

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tarvox$' | head -n 1) ||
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
status=0
timeout 30 tail --pid="$program_pid" -f /dev/null || fail "the program did not end after Alt+F4"
wait "$program_pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with $status"
echo "PASS"
