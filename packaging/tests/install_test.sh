#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop sees of it: valid desktop
# entries and AppStream metainfo, icons of the sizes their folders promise, and each program
# started from its desktop entry under a virtual X server, showing its window and closing.
# Usage: install_test.sh <cmake> <build dir> <empty scratch dir>
set -euo pipefail

cmake=$1
build=$2
prefix=$3/prefix
here=$(cd "$(dirname "$0")" && pwd)
id=io.github.flonixtarvox

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

share=$prefix/share
for program in Flonix Tarvox; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed"

    desktop=$share/applications/$id.$program.desktop
    [ -f "$desktop" ] || fail "$desktop is not installed"
    # Hints count too: the entries are ours and should be clean.
    report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
    [ -z "$report" ] || fail "desktop-file-validate: $report"
    grep -qx "Icon=$id.$program" "$desktop" || fail "$desktop does not name the icon $id.$program"

    metainfo=$share/metainfo/$id.$program.metainfo.xml
    [ -f "$metainfo" ] || fail "$metainfo is not installed"
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"

    for size in 16 32 256; do
        icon=$share/icons/hicolor/${size}x${size}/apps/$id.$program.png
        [ -f "$icon" ] || fail "$icon is not installed"
        actual=$(identify -format '%wx%h' "$icon")
        [ "$actual" = "${size}x${size}" ] || fail "$icon is $actual"
    done
done
# The tree as a whole: each metainfo file finds its desktop entry where its launchable says.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli rejects the install tree"
echo "installed files and metadata: ok"

# The installed programs are those of this build; leak reports of a sanitizer build are the
# window tests' business, here only the start and the clean end count.
export PATH=$prefix/bin:$PATH ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
# Displays from 140 up, away from the window tests' 99, so parallel runs pick different ones.
xvfb=(xvfb-run -a -n 140 -s "-screen 0 1024x768x24")
"${xvfb[@]}" "$here/launch_check.sh" "$share/applications/$id.Flonix.desktop" '二进制浮点数转换'
"${xvfb[@]}" "$here/launch_check.sh" "$share/applications/$id.Tarvox.desktop" 'Tarvox'
echo "PASS"
