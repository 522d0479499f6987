#!/usr/bin/env bash
# Starts a program the way a launcher does, from the Exec line of its desktop entry, on the X
# display that xvfb-run provides; waits for its window and checks that its class is the entry's
# StartupWMClass; closes it through the window manager
# (openbox, Alt+F4, as the close box does) and expects the program to end on its own with 0.
# Usage: xvfb-run -a launch_check.sh <file.desktop> <window title>
# The program is looked up in PATH, as the desktop entry names it without a folder.
set -euo pipefail

desktop_file=$1
title=$2
source "$(dirname "$0")/../../testsupport/x11session.sh"

command=$(sed -n 's/^Exec=//p' "$desktop_file" | head -n 1)
[ -n "$command" ] || fail "$desktop_file has no Exec line"
[[ $command != *[[:space:]]* ]] || fail "Exec line '$command' has arguments"
command -v "$command" >/dev/null || fail "'$command' is not in PATH"

start_window_manager

start_program "$command"

window=$(wait_for_window "^${title}\$") ||
    fail "no window titled $title appeared"
echo "$command: window $window titled $title"

# Docks tie a window to its launcher by the class part of WM_CLASS ("instance", "class").
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_file" | head -n 1)
[ -n "$wm_class" ] || fail "$desktop_file has no StartupWMClass"
actual=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS([A-Z_]*) = ".*", "\(.*\)"$/\1/p')
[ "$actual" = "$wm_class" ] || fail "window class is '$actual', StartupWMClass is '$wm_class'"
echo "$command: window class $actual"

xdotool windowactivate --sync "$window"
xdotool key alt+F4
expect_clean_exit
echo "$command: closed, exit 0"
