#!/usr/bin/env bash
# A one-file Windows ZIP (WINDOWS_PORTABLE): Flonix.exe and Tarvox.exe in the one folder named
# after the ZIP, with text files only beside them (no DLL, no other folder), and neither program imports a DLL of Qt or of the compiler's
# run time, so that each runs alone. Prints each program's size.
#   windows_one_file_test.sh <objdump> <ZIP>
set -euo pipefail

objdump=$1
zip=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work"

fail() {
    echo "FAIL: $*"
    exit 1
}

# Unpacked, the ZIP makes one folder of its own name, as the DLL build's ZIP does.
top=$(basename "$zip" .zip)
tops=$(cd "$work" && find . -mindepth 1 -maxdepth 1)
[ "$tops" = "./$top" ] || fail "$(basename "$zip") does not unpack to the one folder $top: $tops"
folder=$work/$top
others=$(cd "$folder" && find . -mindepth 1 ! -name Flonix.exe ! -name Tarvox.exe ! -name '*.txt' ! -name LICENSE)
[ -z "$others" ] || fail "$(basename "$zip") holds more than the programs and text files: $others"
for program in Flonix.exe Tarvox.exe; do
    [ -f "$folder/$program" ] || fail "$(basename "$zip") lacks $program in $top"
    dlls=$("$objdump" -p "$folder/$program" | sed -n 's/^[[:space:]]*DLL Name: //p')
    # Qt's DLLs (Qt6Core.dll, Qt5Gui.dll ...) and GCC's and MinGW-w64's run-time DLLs.
    own=$(grep -iE '^(Qt[0-9]|libstdc\+\+|libgcc|libwinpthread)' <<<"$dlls" || true)
    [ -z "$own" ] || fail "$program imports $(paste -sd' ' <<<"$own")"
    echo "$program: $(stat -c %s "$folder/$program") bytes; imports $(paste -sd' ' <<<"$dlls")"
done
echo PASS
