#!/usr/bin/env bash
# Builds the Debian package from the build tree and runs Debian's own package checker on it:
# any error or warning fails, overrides included; its informational notes are shown only.
# Usage: lintian_test.sh <cpack> <build dir> <empty scratch dir>
# Exits 77 (ctest: skipped) where lintian is not installed.
set -euo pipefail

cpack=$1
build=$2
out=$3/lintian

if ! command -v lintian >/dev/null 2>&1; then
    echo "SKIP: lintian is not installed (scripts/setup installs it): the package is not checked"
    exit 77
fi

rm -rf "$out"
(cd "$build" && "$cpack" -G DEB -B "$out" >/dev/null)
deb=$out/flonix-tarvox_1.0_$(dpkg --print-architecture).deb
if [ ! -f "$deb" ]; then
    echo "FAIL: no $(basename "$deb") in $out: $(ls "$out")" >&2
    exit 1
fi

lintian --version
# Exit status 2 on any error or warning; the report lists the informational tags as well.
status=0
lintian --fail-on error,warning --no-override --display-info "$deb" || status=$?
if [ "$status" -ne 0 ]; then
    echo "FAIL: lintian reports errors or warnings (exit status $status) on $(basename "$deb")" >&2
    exit 1
fi
echo "PASS"
