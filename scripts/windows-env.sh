# Sourced by the scripts that run Windows programs of the cross build under Wine:
#   source scripts/windows-env.sh <Windows Qt folder> [build folder]
# Uses a Wine prefix of our own in <build folder>/wine (build/windows by default; made on
# first use, set to $WINE_WINDOWS_VERSION when that is set) and lets Wine find the Qt and the
# compiler's run-time DLLs.

windows_qt=$1
source testsupport/wine-prefix.sh
use_wine_prefix "$PWD/${2:-build/windows}/wine"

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

if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "windows-env: creating the Wine prefix ${WINEPREFIX#"$PWD"/}" >&2
    DISPLAY='' make_wine_prefix "$WINEPREFIX"
fi
