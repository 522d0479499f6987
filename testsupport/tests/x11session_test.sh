#!/usr/bin/env bash
# The waits of x11session.sh against xdotool stand-ins, so that they show faults without a
# display: a window that stays must fail wait_for_window_gone with a line that says so, a look
# that fails while the window stays must not count as gone, and a window that never comes must
# fail wait_for_window. Each row runs in a shell of its own; the rows that must fail wait two
# seconds, those that must pass the usual limit, which they end long before.
# Usage: x11session_test.sh <scratch folder>
set -euo pipefail

session=$(cd "$(dirname "$0")/.." && pwd)/x11session.sh
work=$1/x11session
rm -rf "$work"
mkdir -p "$work/bin"
failures=0

# Writes an xdotool stand-in whose "search" answers, look after look, with the given replies
# (a window id, "none" for no match, "error" for a failed look); the last reply repeats.
stand_in() {
    printf '%s\n' "$@" >"$work/replies"
    rm -f "$work/looks"
    cat >"$work/bin/xdotool" <<'STANDIN'
#!/usr/bin/env bash
[ "$1" = search ] || exit 0
echo x >>"$WORK/looks"
look=$(wc -l <"$WORK/looks")
reply=$(sed -n "${look}p" "$WORK/replies")
[ -n "$reply" ] || reply=$(tail -n 1 "$WORK/replies")
case "$reply" in
    none) exit 1 ;;
    error) echo "X Error of failed request: BadWindow" >&2; exit 1 ;;
    *) echo "$reply" ;;
esac
STANDIN
    chmod +x "$work/bin/xdotool"
}

# row <name> <expected status> <expected line in the output, or ""> <command>
row() {
    local name=$1 expected=$2 line=$3 command=$4 output status=0 limit=60
    [ "$expected" -eq 0 ] || limit=2
    output=$(PATH="$work/bin:$PATH" WORK=$work TEST_WAIT_SECONDS=$limit DISPLAY=:0 \
        bash -c "source '$session'; $command" 2>&1) || status=$?
    if [ "$status" -ne "$expected" ] ||
        { [ -n "$line" ] && ! grep -qxF "$line" <<<"$output"; }; then
        echo "FAIL: $name: status $status, expected $expected; output:"
        sed 's/^/    /' <<<"$output"
        failures=$((failures + 1))
    else
        echo "ok: $name"
    fi
}

stand_in 0x400001
row "a window that stays fails the wait for its end" 1 \
    "FAIL: the window matching '^About$' is still there after 2 s" \
    "wait_for_window_gone '^About\$'; echo 'went on'"

stand_in 0x400001 error 0x400001 error 0x400001
row "failed looks between finds do not count as gone" 1 \
    "FAIL: the window matching '^About$' is still there after 2 s" \
    "wait_for_window_gone '^About\$'"

stand_in 0x400001 0x400001 0x400001 none
row "a window that goes ends the wait" 0 "" "wait_for_window_gone '^About\$'"

stand_in none
row "a window that never comes fails the wait for it" 1 \
    "no window matching '^About$' within 2 s; the program is running; windows on :0:" \
    "program_pid=\$\$; xwininfo() { :; }
     about=\$(wait_for_window '^About\$') || fail 'no About box'"

stand_in none none 0x400002
row "a window that comes is found" 0 "0x400002" "wait_for_window '^About\$'"

[ "$failures" -eq 0 ] || exit 1
echo "PASS"
