# Sourced by the scripts that run Windows programs of the cross build under Wine:
#   source scripts/windows-env.sh <Windows Qt folder> [build folder] [MinGW-w64 triple]
# Uses a Wine prefix of our own in <build folder>/wine (build/windows by default; made on
# first use, set to $WINE_WINDOWS_VERSION when that is set) and lets Wine find the Qt and the
# run-time DLLs of the triple's compiler (x86_64-w64-mingw32 by default, or i686-w64-mingw32).

windows_qt=$1
build_dir=$PWD/${2:-build/windows}
mingw_triple=${3:-x86_64-w64-mingw32}
source testsupport/wine-prefix.sh
use_wine_prefix "$build_dir/wine"

# The compiler's run-time DLLs, copied into a folder of their own: its library folders hold
# other DLLs too, and Wine would take those for its own (a 32-bit zlib1.dll there breaks
# Wine's 64-bit user32 and with it every prefix). 32-bit GCC unwinds with DWARF-2, 64-bit
# with SEH.
mingw_cxx=$(command -v "$mingw_triple-g++-posix" || command -v "$mingw_triple-g++")
runtime_dlls=$build_dir/runtime-dlls
mkdir -p "$runtime_dlls"
gcc_runtime=libgcc_s_seh-1.dll
[ "${mingw_triple%%-*}" = i686 ] && gcc_runtime=libgcc_s_dw2-1.dll
for dll in libstdc++-6.dll "$gcc_runtime" libwinpthread-1.dll; do
    cp -u "$("$mingw_cxx" -print-file-name="$dll")" "$runtime_dlls/"
done
WINEPATH="$(windows_path "$windows_qt/bin");$(windows_path "$runtime_dlls")"
export WINEPATH

if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "windows-env: creating the Wine prefix ${WINEPREFIX#"$PWD"/}" >&2
    DISPLAY='' make_wine_prefix "$WINEPREFIX"
fi
