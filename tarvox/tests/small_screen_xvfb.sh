#!/usr/bin/env bash
# Runs the real Tarvox program at twice the scale on a screen lower than its window (1280 x 800
# against 1266 x 1024 pixels) under openbox, and checks that the window's frame starts at the
# top of the screen, title bar on it, and is still centred across.
# Usage: small_screen_xvfb.sh <Tarvox program>   (inside xvfb-run with a 1280 x 800 screen)
set -euo pipefail

program=$1
source "$(dirname "$0")/../../testsupport/x11session.sh"

start_window_manager
start_program env QT_SCALE_FACTOR=2 "$program"
window=$(wait_for_window '^Tarvox$') || fail "no window titled Tarvox appeared"
# The window manager announces the frame once it has framed the window.
framed() {
    xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='
}
wait_until framed || fail "openbox put no frame around the window within $test_wait_seconds s"

read -r left top right bottom <<<"$(frame_of "$window")"
read -r _ _ screen_right screen_bottom <<<"$(screen_area)"
echo "frame $left $top $right $bottom on a screen of $screen_right x $screen_bottom"
((bottom - top > screen_bottom)) || fail "the window fits the screen; the test needs a lower one"
((top == 0)) || fail "the frame starts at y = $top, not at the top of the screen"
dx=$(((left + right) - screen_right))
((dx >= -2 && dx <= 2)) || fail "the frame is not centred across the screen: off by $dx/2 pixels"
