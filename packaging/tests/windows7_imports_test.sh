#!/usr/bin/env bash
# Whether every .exe and .dll of a Windows ZIP can load on Windows 7: lists their imports
# (objdump -p) and finds each import from an API-set DLL (api-ms-win-*, ext-ms-*, which
# Windows 7 resolves only in part) and each import of a function that Windows 7 lacks
# (windows8-functions.txt beside this script).
#   windows7_imports_test.sh <objdump> <ZIP> [EXPECTED...]
# Without EXPECTED the ZIP passes when nothing is found (the legacy ZIPs). With EXPECTED
# (function names) it passes when each of them is found, which shows that the check sees the
# imports of a ZIP that needs a newer Windows (the Qt 6 ZIP).
set -euo pipefail

objdump=$1
zip=$2
shift 2
expected=("$@")
here=$(dirname "$0")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work"

# "function<TAB>first Windows" of the list.
newer=$(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$here/windows8-functions.txt" |
    awk '{ name = $1; $1 = ""; sub(/^ /, ""); print name "\t" $0 }')

found=$work/found
: >"$found"
count=0
while IFS= read -r -d '' binary; do
    count=$((count + 1))
    # objdump -p: "DLL Name: X.dll" opens each DLL's import list, ended by an empty line; its
    # entries are "<vma> <hint> <name>" (binutils 2.40) or "<vma> <ordinal> <hint> <name>"
    # (2.44, the ordinal "<none>" for an import by name): the name is the last field, and an
    # import by ordinal alone has "<none>" there.
    "$objdump" -p "$binary" | awk -v file="${binary#"$work"/}" '
        /^[[:space:]]*DLL Name:/ { dll = $3; listing = 1; next }
        listing && /^[[:space:]]*$/ { listing = 0; next }
        listing && /^[[:space:]]+[0-9a-f]+[[:space:]]/ && $NF ~ /^[A-Za-z_]/ { print file "\t" dll "\t" $NF }
    ' >>"$work/imports"
done < <(find "$work" -type f \( -iname '*.exe' -o -iname '*.dll' \) -print0)
[ "$count" -gt 0 ] || { echo "FAIL: no .exe or .dll in $zip"; exit 1; }
echo "$count executables and DLLs, $(wc -l <"$work/imports") imports"

# Imports from API sets, and imports of the listed functions.
awk -F '\t' -v newer="$newer" '
    BEGIN { n = split(newer, lines, "\n"); for (i = 1; i <= n; i++) { split(lines[i], f, "\t"); since[f[1]] = f[2] } }
    tolower($2) ~ /^(api-ms-win-|ext-ms-)/ { print $1 ": " $3 " from the API set " $2 (($3 in since) ? " (" since[$3] ")" : ""); next }
    $3 in since { print $1 ": " $3 " from " $2 " (" since[$3] ")" }
' "$work/imports" | sort -u >"$found"

if [ ${#expected[@]} -eq 0 ]; then
    if [ -s "$found" ]; then
        echo "FAIL: imports that Windows 7 lacks:"
        cat "$found"
        exit 1
    fi
    echo "no import needs a Windows newer than Windows 7"
    exit 0
fi

cat "$found"
missing=0
for name in "${expected[@]}"; do
    if ! grep -q ": $name from " "$found"; then
        echo "FAIL: $name not found among the imports"
        missing=1
    fi
done
[ "$missing" -eq 0 ] && echo "the known imports of a newer Windows are found"
exit "$missing"
