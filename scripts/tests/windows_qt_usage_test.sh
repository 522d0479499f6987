#!/usr/bin/env bash
# scripts/windows-qt's arguments: each wrong form ends with exit code 2 and its message,
# before anything is looked up, installed or built.
#   windows_qt_usage_test.sh <windows-qt script>
set -uo pipefail

script=$1
usage='usage: scripts/windows-qt --prefix|--build [--qt-major 6|5] [--triple x86_64-w64-mingw32|i686-w64-mingw32] [--static]'
failures=0

# arguments | first line of the error output
while IFS='|' read -r args expected; do
    # shellcheck disable=SC2086 # the arguments are words
    output=$("$script" $args 2>&1 >/dev/null)
    status=$?
    if [ "$status" -ne 2 ] || [ "$(head -n 1 <<<"$output")" != "$expected" ]; then
        echo "FAIL '$args': exit code $status, output: $output"
        failures=$((failures + 1))
    fi
done <<TABLE
|$usage
--prefix --qt-major|$usage
--build --triple|$usage
--prefix --qt-major 5 --triple|$usage
--prefix --qt-major 7|$usage
--prefix --triple arm-linux-gnueabi|$usage
--prefix --qt-major 6 extra|$usage
--build --qt-major 6 --triple i686-w64-mingw32|windows-qt: Qt 6 has no 32-bit Windows build; use --qt-major 5
TABLE

[ "$failures" -eq 0 ] || exit 1
echo "windows-qt: every wrong form of its arguments prints its message"
