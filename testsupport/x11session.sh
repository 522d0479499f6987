# Sourced by the tests that drive real program windows on the X display that xvfb-run
# provides: a window manager, the program in the background, its windows and its clean end.
# Everything started here is stopped when the test script exits.

pids=()
stop_started() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
}
trap stop_started EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# openbox, so that windows get frames and Alt+F4 asks them to close as the close box does. Its
# default configuration: an empty one makes it open an error window of its own.
start_window_manager() {
    openbox >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    fail "openbox did not start"
}

# Starts the command in the background; its process id is left in program_pid.
start_program() {
    "$@" &
    program_pid=$!
    pids+=("$program_pid")
}

# Prints the id of the first visible window whose title matches the regular expression. A
# loaded machine can take long to start a sanitizer build, hence the generous wait; when none
# appears, what the display shows and whether the program still runs go to stderr.
wait_for_window() {
    if timeout 60 xdotool search --sync --onlyvisible --name "$1" | head -n 1; then
        return 0
    fi
    {
        echo "no window matching '$1'; the program is $(kill -0 "$program_pid" 2>/dev/null ||
            echo "not ")running; windows on $DISPLAY:"
        xwininfo -root -tree | grep -E '^ +0x' | head -20
    } >&2
    return 1
}

# Waits for the program to end by itself and fails unless it ended with status 0.
expect_clean_exit() {
    timeout 30 tail --pid="$program_pid" -f /dev/null || fail "the program did not end"
    local status=0
    wait "$program_pid" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with $status"
}
