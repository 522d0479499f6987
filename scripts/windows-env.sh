# Sourced by the scripts that run Windows programs of the cross build under Wine:
#   source scripts/windows-env.sh <Windows Qt folder>
# Sets up a Wine prefix of our own in build/windows/wine (made on first use), without Mono or
# Gecko, whose installers would want a window, and lets Wine find the Qt and the compiler's
# run-time DLLs. Starts a wine server for the prefix and stops it when the calling script exits.

windows_qt=$1

export WINEPREFIX=${WINEPREFIX:-$PWD/build/windows/wine}
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml="

# Windows paths of the folders that hold the DLLs: Wine shows the root folder as drive Z:.
windows_path() {
    echo "Z:${1//\//\\}"
}
mingw_cxx=$(command -v x86_64-w64-mingw32-g++-posix || command -v x86_64-w64-mingw32-g++)
dll_dirs=("$windows_qt/bin")
for dll in libstdc++-6.dll libwinpthread-1.dll; do
    dll_dirs+=("$(dirname "$("$mingw_cxx" -print-file-name="$dll")")")
done
WINEPATH=""
for dir in "${dll_dirs[@]}"; do
    WINEPATH+="${WINEPATH:+;}$(windows_path "$dir")"
done
export WINEPATH

mkdir -p "$WINEPREFIX"
# One server for all the short processes; it is already up (status 2) when an earlier run of
# this prefix has not ended yet.
wineserver -p || [ $? -eq 2 ]
trap 'wineserver -k 2>/dev/null || true' EXIT
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "windows-env: creating the Wine prefix ${WINEPREFIX#"$PWD"/}" >&2
    DISPLAY= wine wineboot --init >/dev/null 2>&1
fi
