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
# default configuration (an empty one makes it open an error window of its own), or the file
# that OPENBOX_CONFIG names.
start_window_manager() {
    openbox ${OPENBOX_CONFIG:+--config-file "$OPENBOX_CONFIG"} >/dev/null 2>&1 &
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
    local deadline=$((SECONDS + 60)) found
    while ((SECONDS < deadline)); do
        # A window that goes away while xdotool reads it makes xdotool fail: it looks again.
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        if [ -n "$found" ]; then
            echo "$found"
            return 0
        fi
        sleep 0.1
    done
    {
        echo "no window matching '$1'; the program is $(kill -0 "$program_pid" 2>/dev/null ||
            echo "not ")running; windows on $DISPLAY:"
        xwininfo -root -tree | grep -E '^ +0x' | head -20
    } >&2
    return 1
}

# Waits up to five seconds until no visible window's title matches the regular expression.
wait_for_window_gone() {
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
}

# Waits up to five seconds for the clipboard to hold the text $1 and fails, naming $2 and what
# the clipboard holds, if it does not.
expect_clipboard() {
    local held=""
    for _ in $(seq 25); do
        held=$(xclip -o -selection clipboard 2>/dev/null || true)
        [ "$held" = "$1" ] && return 0
        sleep 0.2
    done
    fail "$2 copied '$held', expected '$1'"
}

# Prints "left top right bottom" of a window's frame on the screen: the client area's absolute
# position and size (xwininfo) grown by the frame extents that the window manager announces.
frame_of() {
    local info x y width height extents left right top bottom
    info=$(xwininfo -id "$1")
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    width=$(sed -n 's/.*Width: *//p' <<<"$info")
    height=$(sed -n 's/.*Height: *//p' <<<"$info")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
    IFS=, read -r left right top bottom <<<"${extents:-0,0,0,0}"
    echo "$((x - left)) $((y - top)) $((x + width + right)) $((y + height + bottom))"
}

# Prints "0 0 width height" of the screen.
screen_area() {
    local info
    info=$(xwininfo -root)
    echo "0 0 $(sed -n 's/.*Width: *//p' <<<"$info") $(sed -n 's/.*Height: *//p' <<<"$info")"
}

# Fails unless the rectangle $2 ("left top right bottom") is centred on the rectangle $3 within
# a pixel each way; $1 names it in the message.
expect_centred() {
    local l t r b al at ar ab dx dy
    read -r l t r b <<<"$2"
    read -r al at ar ab <<<"$3"
    # Twice the distance between the centres, so that half pixels stay whole.
    dx=$(((l + r) - (al + ar)))
    dy=$(((t + b) - (at + ab)))
    ((dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2)) ||
        fail "$1: the frame ($2) is not centred on ($3): off by $dx/2, $dy/2 pixels"
    echo "$1: frame ($2) centred on ($3)"
}

# Waits for the program to end by itself and fails unless it ended with status 0.
expect_clean_exit() {
    timeout 30 tail --pid="$program_pid" -f /dev/null || fail "the program did not end"
    local status=0
    wait "$program_pid" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with $status"
}
