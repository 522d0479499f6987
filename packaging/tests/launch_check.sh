#!/usr/bin/env bash
# Starts a program the way a launcher does, from the Exec line of its desktop entry, on the X
# display that xvfb-run provides; waits for its window; closes it through the window manager
# (openbox, Alt+F4, as the close box does) and expects the program to end on its own with 0.
# Usage: xvfb-run -a launch_check.sh <file.desktop> <window title>
# The program is looked up in PATH, as the desktop entry names it without a folder.
set -euo pipefail

desktop_file=$1
title=$2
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

command=$(sed -n 's/^Exec=//p' "$desktop_file" | head -n 1)
[ -n "$command" ] || fail "$desktop_file has no Exec line"
[[ $command != *[[:space:]]* ]] || fail "Exec line '$command' has arguments"
command -v "$command" >/dev/null || fail "'$command' is not in PATH"

openbox >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

"$command" &
program_pid=$!
pids+=("$program_pid")

window=$(timeout 30 xdotool search --sync --onlyvisible --name "^${title}\$" | head -n 1) ||
    fail "no window titled $title appeared"
echo "$command: window $window titled $title"

xdotool windowactivate --sync "$window"
xdotool key alt+F4
timeout 30 tail --pid="$program_pid" -f /dev/null || fail "$command did not end after Alt+F4"
status=0
wait "$program_pid" || status=$?
[ "$status" -eq 0 ] || fail "$command ended with $status"
echo "$command: closed, exit 0"
