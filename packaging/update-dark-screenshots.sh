#!/usr/bin/env bash
# Takes the README's screenshots of both programs as a user of another desktop sees them: a
# dark GTK theme (Adwaita:dark through Qt's gtk3 platform theme, package qt6-gtk-platformtheme),
# an English locale and twice the scale, under Xvfb with openbox; and Tarvox on a 1280 x 800
# screen, where at that scale it is taller than the screen.
# Usage: xvfb-run -a -s "-screen 0 1600x1200x24" packaging/update-dark-screenshots.sh [build dir]
#        (default build dir: build/screenshots; the 1280 x 800 screen is a display of its own)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build/screenshots}

if [ -z "${LOOKS_SMALL_SCREEN:-}" ]; then
    ls /usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so >/dev/null 2>&1 ||
        { echo "update-dark-screenshots: needs qt6-gtk-platformtheme" >&2; exit 1; }
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_BENCHMARKS=OFF >/dev/null
    cmake --build "$build" -j "${JOBS:-$(nproc)}" --target Flonix Tarvox
fi

source testsupport/x11session.sh
export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8
export QT_SCALE_FACTOR=2
png_opts=(-strip -define png:exclude-chunks=date,time)
shots=$(mktemp -d)
trap 'stop_started; rm -rf "$shots"' EXIT

# The screen, trimmed to what stands on the black root window, into docs/$1.png.
shoot() {
    sleep 1
    import -window root "$shots/$1.png"
    convert "$shots/$1.png" -bordercolor black -border 1 -trim +repage "${png_opts[@]}" \
        "$root/docs/$1.png"
    identify "$root/docs/$1.png"
}

start_window_manager

if [ -n "${LOOKS_SMALL_SCREEN:-}" ]; then
    # Taller than the screen: the title bar stays on it, at the top of the available area.
    start_program "$build/tarvox/Tarvox"
    window=$(wait_for_window '^Tarvox$') || fail "no Tarvox window"
    sleep 1
    import -window root "$shots/small.png"
    convert "$shots/small.png" "${png_opts[@]}" "$root/docs/tarvox-small-screen.png"
    identify "$root/docs/tarvox-small-screen.png"
    exit 0
fi

# Tarvox: the CDT code of the request, the chooser showing its longest entry; then the text
# box's menu from the keyboard, with the result's copy items at its end.
start_program "$build/tarvox/Tarvox"
window=$(wait_for_window '^Tarvox$') || fail "no Tarvox window"
xdotool windowactivate --sync "$window"
sleep 0.5
xdotool type --delay 20 '01 03 00 00 00 01'
xdotool key --delay 100 Tab Down Down Tab space
shoot tarvox-dark
xdotool key --delay 100 shift+Tab shift+Tab shift+F10
shoot tarvox-dark-menu
xdotool key Escape
kill "$program_pid"
wait_for_window_gone '^Tarvox$'

# Flonix: the hex field's menu with the byte orders' mnemonics; the dialog's context menu,
# the About item alone; a message box with Qt's English OK.
start_program "$build/flonix/Flonix"
window=$(wait_for_window '二进制浮点数转换') || fail "no Flonix window"
xdotool windowactivate --sync "$window"
sleep 0.5
xdotool type --delay 20 '40490FDB'
xdotool key --delay 100 shift+F10
shoot flonix-dark-menu
xdotool key Escape
# Between the buttons "↑" and "关于" (at 65 x 37 of the dialog's 105 x 79 units): the dialog's
# own menu.
info=$(xwininfo -id "$window")
x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
width=$(sed -n 's/.*Width: *//p' <<<"$info")
height=$(sed -n 's/.*Height: *//p' <<<"$info")
xdotool mousemove $((x + width * 65 / 105)) $((y + height * 37 / 79)) click 3
shoot flonix-dark-context
xdotool key Escape
xdotool key --delay 100 ctrl+a 1 2 G 4 Tab Tab space
wait_for_window '^flonix$|^Flonix$' >/dev/null || fail "no message box"
shoot flonix-dark-message
xdotool key Return
