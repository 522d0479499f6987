# Sourced by the scripts and tests that run Windows programs under Wine.
#   use_wine_prefix <folder>    exports WINEPREFIX and the settings every run uses
#   windows_path <path>         prints the path as Windows programs under Wine see it
#   make_wine_prefix <folder>   makes a fresh prefix there and uses it; it tells programs that
#                               they run on $WINE_WINDOWS_VERSION (winecfg's name, such as
#                               win7) when that is set, else on Wine's default
# A new prefix has neither Mono nor Gecko (whose installers would want a window) and gets a
# font for Chinese texts in the platform's own controls: Wine draws the native system menu
# and its message boxes with Tahoma and "MS Shell Dlg", which have no Chinese letters, so they
# are linked to the first CJK font of the system.

# The Windows path of a Unix file or folder: Wine shows the root folder as drive Z:.
windows_path() {
    local path
    path=$(realpath -m "$1")
    echo "Z:${path//\//\\}"
}

use_wine_prefix() {
    export WINEPREFIX=$1
    export WINEARCH=win64
    export WINEDEBUG=${WINEDEBUG:--all}
    export WINEDLLOVERRIDES="mscoree,mshtml="
}

make_wine_prefix() {
    use_wine_prefix "$1"
    mkdir -p "$WINEPREFIX"
    wine wineboot --init >/dev/null 2>&1
    if [ -n "${WINE_WINDOWS_VERSION:-}" ]; then
        wine winecfg -v "$WINE_WINDOWS_VERSION" >/dev/null 2>&1
    fi

    local font
    font=$(fc-match -f '%{file}' ':lang=zh-cn' 2>/dev/null || true)
    if [ -n "$font" ]; then
        local link key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink'
        link="$(basename "$font"),$(fc-query -f '%{family[0]}' -i 0 "$font" 2>/dev/null)"
        for face in Tahoma "MS Shell Dlg" "MS Shell Dlg 2" "Microsoft Sans Serif"; do
            wine reg add "$key" /v "$face" /t REG_MULTI_SZ /d "$link" /f >/dev/null 2>&1
        done
    fi
    wineserver -w
}

# Starts the prefix's server for good, with Wine's services and desktop (on the X display, if
# there is one), so that they do not start with a later program and keep its output open:
# ctest would wait for that output to end. wineserver -k stops them all.
start_wine_session() {
    # Status 2: a server of this prefix is already up.
    wineserver -p || [ $? -eq 2 ]
    wine wineboot </dev/null >/dev/null 2>&1
}
