#!/usr/bin/env bash
# scripts/prove-debian's arguments: anything but one known release prints the usage line and
# ends with status 2 before touching anything (no cache folder, no root, no mounts).
#   prove_debian_test.sh <prove-debian script> <scratch folder>
set -euo pipefail

script=$1
scratch=$2
usage="usage: scripts/prove-debian bookworm|trixie"
failures=0

rm -rf "$scratch"
mkdir -p "$scratch"
for arguments in "" "sid" "Bookworm" "bookworm trixie" "--help" "bookworm --keep"; do
    status=0
    # shellcheck disable=SC2086 # each row is split into its arguments
    output=$(FLONIX_TARVOX_CACHE=$scratch/cache TMPDIR=$scratch "$script" $arguments 2>&1) || status=$?
    if [ "$status" -ne 2 ] || [ "$output" != "$usage" ]; then
        echo "FAIL '$arguments': status $status, output: $output"
        failures=$((failures + 1))
    fi
done
if [ -n "$(ls -A "$scratch")" ]; then
    echo "FAIL: the script left files behind: $(ls -A "$scratch")"
    failures=$((failures + 1))
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "prove-debian: every wrong argument list gives the usage line and status 2"
