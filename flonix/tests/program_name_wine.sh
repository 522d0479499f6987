#!/usr/bin/env bash
# Flonix under Wine titles its message boxes with the base name of its executable file: the
# program as built shows "Flonix", renamed copies show their new names. For each name, types a
# text that is no hex text, presses "↓", waits for the box "十六进制数输入错误!" titled with the
# name, closes it with Enter and the dialog with Esc, and expects a clean end. Runs on the X
# display that the caller provides with a window manager; Wine finds the DLLs through WINEPATH.
# Usage: program_name_wine.sh <Flonix.exe> <screenshot folder>
set -euo pipefail

program=$1
folder=$2
source "$(dirname "$0")/../../testsupport/x11session.sh"

work=$(mktemp -d)
trap 'stop_started; rm -rf "$work"' EXIT
start_window_manager
mkdir -p "$folder"

for name in Flonix FloatTool 浮点数工具; do
    cp "$program" "$work/$name.exe"
    start_windows_program "$work/$name.exe"

    dialog=$(wait_for_window '^二进制浮点数转换$') || fail "$name.exe showed no dialog"
    xdotool windowactivate --sync "$dialog"
    sleep 0.3
    xdotool type --delay 50 'G1'
    xdotool key --delay 150 Tab Tab space
    box=$(wait_for_window "^${name}\$") || fail "no message box titled $name"
    sleep 0.3
    [ "$name" = FloatTool ] && import -window root "$folder/flonix-renamed-message.png"
    echo "$name.exe: message box $box titled $name"
    xdotool windowactivate --sync "$box" key Return
    wait_for_window_gone "^${name}\$"
    xdotool windowactivate --sync "$dialog" key Escape
    expect_clean_exit
done
echo "PASS"
