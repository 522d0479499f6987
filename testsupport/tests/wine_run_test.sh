#!/usr/bin/env bash
# wine-run.sh against a Wine stand-in, so that it shows its faults without Wine: the status is
# the one the program's cmd wrote, whatever Wine's own status says (killed after a good end
# too), a code that is not 0 never becomes 0, a missing code is a failure that says so, the
# program's path and arguments reach cmd as Windows sees them, and the QT_ settings reach Wine
# in the names it passes on to Windows programs, but not the Linux side's platform plugin.
# Usage: wine_run_test.sh <scratch folder>
set -euo pipefail

wine_run=$(cd "$(dirname "$0")/.." && pwd)/wine-run.sh
work=$1/wine-run
rm -rf "$work"
mkdir -p "$work/bin" "$work/program folder"
failures=0

# The stand-in writes $WRITES (nothing when empty) to the file that WINE_RUN_STATUS names, as
# cmd does, records its arguments, and then ends with status $ENDS or, for "killed", by SIGKILL,
# as Wine ends a process that leaves too slowly.
cat >"$work/bin/wine" <<'STANDIN'
#!/usr/bin/env bash
printf '%s\n' "$WINE_RUN_PROGRAM" "$@" >"$WORK/arguments"
env | grep '^WINEQT_' | sort >"$WORK/qt-settings"
if [ -n "$WRITES" ]; then
    status=${WINE_RUN_STATUS#Z:}
    printf '%s \r\n' "$WRITES" >"${status//\\//}"
fi
[ "$ENDS" = killed ] && kill -KILL $$
exit "$ENDS"
STANDIN
chmod +x "$work/bin/wine"

# row <name> <code written> <how Wine ends> <expected status> <expected line in the output, or "">
row() {
    local output status=0
    output=$(WORK=$work WRITES=$2 ENDS=$3 WINE="$work/bin/wine" \
        "$wine_run" "$work/program folder/Program.exe" 2>&1) || status=$?
    if [ "$status" -ne "$4" ] || [[ "$output" != *"$5"* ]]; then
        echo "FAIL $1: status $status, expected $4; output: $output"
        failures=$((failures + 1))
    else
        echo "ok   $1"
    fi
}
row "ended well, Wine's status 0" 0 0 0 ""
row "ended well, Wine killed it on its way out" 0 killed 0 ""
row "ended with 3" 3 3 3 ""
row "ended with 3, Wine killed it on its way out" 3 killed 3 ""
row "ended with 256, which is not 0 in 8 bits either" 256 0 1 "ended with 256"
row "ended with an exception code (0xC0000005)" -1073741819 0 5 ""
row "no code recorded" "" killed 1 "without its exit code being recorded"

# The path as Windows sees it (the Z: drive is the Unix root), arguments one by one.
WORK=$work WRITES=0 ENDS=0 WINE="$work/bin/wine" QT_SCALE_FACTOR=2 QT_QPA_PLATFORM=offscreen \
    "$wine_run" "$work/program folder/Program.exe" --gtest_filter='A.*' "two words" >/dev/null
expected_program="Z:$(realpath "$work")/program folder/Program.exe"
expected=("${expected_program//\//\\}" cmd /c "Z:${wine_run//\//\\}" "--gtest_filter=A.*" "two words")
expected[3]=${expected[3]%.sh}.cmd
mapfile -t arguments <"$work/arguments"
if [ "${arguments[*]}" = "${expected[*]}" ] && [ "${#arguments[@]}" -eq "${#expected[@]}" ]; then
    echo "ok   path and arguments"
else
    echo "FAIL path and arguments: got $(printf '[%s] ' "${arguments[@]}")," \
        "expected $(printf '[%s] ' "${expected[@]}")"
    failures=$((failures + 1))
fi

# Wine drops QT_ variables and turns WINEQT_ ones into them; the log is to reach the output,
# and the Linux side's platform plugin is not the Windows program's.
if grep -qx WINEQT_SCALE_FACTOR=2 "$work/qt-settings" &&
    grep -qx WINEQT_FORCE_STDERR_LOGGING=1 "$work/qt-settings" &&
    ! grep -q '^WINEQT_QPA' "$work/qt-settings"; then
    echo "ok   Qt settings"
else
    echo "FAIL Qt settings: got [$(paste -sd ' ' "$work/qt-settings")]"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo PASS
exit "$failures"
