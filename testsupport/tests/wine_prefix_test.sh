#!/usr/bin/env bash
# make_wine_prefix against Wine stand-ins: a step that fails stops it with that step's status
# and a line naming the step, followed by what Wine printed, never silently; with no failing
# step it ends with 0.
# Usage: wine_prefix_test.sh <scratch folder>
set -euo pipefail

wine_prefix=$(cd "$(dirname "$0")/.." && pwd)/wine-prefix.sh
work=$1/wine-prefix
rm -rf "$work"
mkdir -p "$work/bin"
failures=0

# The stand-ins end with status 7 and print a line when their step is the one in $FAILS
# ("wineboot", "winecfg", "reg" or "wineserver").
cat >"$work/bin/wine" <<'STANDIN'
#!/usr/bin/env bash
if [ "$1" = "$FAILS" ]; then
    echo "stand-in: $1 could not go on"
    exit 7
fi
STANDIN
cat >"$work/bin/wineserver" <<'STANDIN'
#!/usr/bin/env bash
if [ "$FAILS" = wineserver ]; then
    echo "stand-in: wineserver could not go on"
    exit 7
fi
STANDIN
chmod +x "$work/bin/wine" "$work/bin/wineserver"

# row <failing step, or ""> <expected status> <expected text in the output, or "">
row() {
    local output status=0
    output=$(PATH="$work/bin:$PATH" FAILS=$1 WINE="$work/bin/wine" WINE_WINDOWS_VERSION=win7 \
        bash -c 'set -euo pipefail; source "$1"; make_wine_prefix "$2"' _ "$wine_prefix" \
        "$work/prefix" 2>&1) || status=$?
    if [ "$status" -ne "$2" ] || [[ "$output" != *"$3"* ]] ||
        { [ -n "$1" ] && [[ "$output" != *"stand-in: $1 could not go on"* ]]; }; then
        echo "FAIL ${1:-no failing step}: status $status, expected $2; output: $output"
        failures=$((failures + 1))
    else
        echo "ok   ${1:-no failing step}"
    fi
}
row "" 0 ""
row wineboot 7 "wine-prefix: wineboot --init failed with status 7"
row winecfg 7 "wine-prefix: winecfg -v win7 failed with status 7"
row wineserver 7 "wine-prefix: wineserver -w failed with status 7"
# Linking the CJK font to the platform's faces, where fontconfig finds one.
if [ -n "$(fc-match -f '%{file}' ':lang=zh-cn' 2>/dev/null || true)" ]; then
    row reg 7 "wine-prefix: linking Tahoma to"
fi

[ "$failures" -eq 0 ]
