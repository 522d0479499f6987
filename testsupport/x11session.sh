# Sourced by the tests that drive real program windows on the X display that xvfb-run
# provides: a window manager, the program in the background, its windows and its clean end.
# Everything started here is stopped when the test script exits.
#
# Every wait here looks again and again until what it waits for is there, and fails with a line
# that says what did not happen once $TEST_WAIT_SECONDS (default 60) have passed: far more than
# a machine loaded many times over needs, so that only a real fault reaches it.
test_wait_seconds=${TEST_WAIT_SECONDS:-60}

# On X, Qt talks to D-Bus, and libdbus keeps no frame pointers: with the slow unwinder a leak's
# stack goes on through it, so that testsupport/lsan.supp can name libdbus's function instead
# of the whole library. (A sanitizer build only; the others ignore the option.)
export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}fast_unwind_on_malloc=0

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

# Runs the command every tenth of a second until it succeeds; returns 1 when it has not within
# the wait limit.
wait_until() {
    local deadline=$((SECONDS + test_wait_seconds))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# openbox, so that windows get frames and Alt+F4 asks them to close as the close box does. Its
# default configuration (an empty one makes it open an error window of its own), or the file
# that OPENBOX_CONFIG names.
window_manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
# openbox's output goes to a file that a failure shows. An openbox that ended before it took
# the display is started again (its end is noted in that file), until the wait limit.
start_window_manager() {
    openbox_log=$(mktemp)
    launch_openbox
    if wait_until window_manager_up; then
        rm -f "$openbox_log"
        return 0
    fi
    {
        echo "openbox on $DISPLAY: $(kill -0 "$openbox_pid" 2>/dev/null || echo "not ")running;" \
            "what it wrote:"
        tail -n 20 "$openbox_log"
    } >&2
    fail "openbox did not start within $test_wait_seconds s"
}
launch_openbox() {
    openbox ${OPENBOX_CONFIG:+--config-file "$OPENBOX_CONFIG"} >>"$openbox_log" 2>&1 &
    openbox_pid=$!
    pids+=("$openbox_pid")
}
window_manager_up() {
    window_manager_running && return 0
    if ! kill -0 "$openbox_pid" 2>/dev/null; then
        local status=0
        wait "$openbox_pid" || status=$?
        echo "(openbox ended with $status before it took the display; starting it again)" \
            >>"$openbox_log"
        launch_openbox
    fi
    return 1
}

# Starts the command in the background; its process id is left in program_pid.
start_program() {
    "$@" &
    program_pid=$!
    pids+=("$program_pid")
}

# Starts a Windows program under Wine, as start_program does, through wine-run.sh: Wine's own
# status of a program that ended well can be 137 on a loaded machine, the script's is the
# program's exit code, which expect_clean_exit then checks.
testsupport_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
start_windows_program() {
    start_program "$testsupport_dir/wine-run.sh" "$@"
}

# The ids of the visible windows whose titles match the regular expression, one a line. A
# window that goes away while xdotool reads it makes xdotool fail: the callers look again.
visible_windows() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null
}

# Prints the id of the first visible window whose title matches the regular expression. When
# none appears, what the display shows and whether the program still runs go to stderr.
wait_for_window() {
    local found=""
    if wait_until window_found "$1"; then
        echo "$found"
        return 0
    fi
    {
        echo "no window matching '$1' within $test_wait_seconds s; the program is" \
            "$(kill -0 "$program_pid" 2>/dev/null || echo "not ")running; windows on $DISPLAY:"
        xwininfo -root -tree | grep -E '^ +0x' | head -20
    } >&2
    return 1
}
window_found() {
    found=$(visible_windows "$1" | head -n 1) || true
    [ -n "$found" ]
}

# Waits until no visible window's title matches the regular expression, and fails when one
# still does at the wait limit. Gone means found by neither of two looks in a row, as a look
# also comes back empty when another window goes away while xdotool reads it.
wait_for_window_gone() {
    local misses=0
    wait_until window_missed_twice "$1" ||
        fail "the window matching '$1' is still there after $test_wait_seconds s"
}
window_missed_twice() {
    if [ -n "$(visible_windows "$1")" ]; then
        misses=0
    else
        misses=$((misses + 1))
    fi
    ((misses >= 2))
}

# The ids of the viewable override-redirect windows, which menus are (and tooltips), one a line.
popup_windows() {
    local window info
    for window in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
        info=$(xwininfo -id "$window" 2>/dev/null) || continue
        grep -q 'Map State: IsViewable' <<<"$info" &&
            grep -q 'Override Redirect State: yes' <<<"$info" && echo "$window"
    done
    return 0
}

# Runs xdotool with the arguments (a right click, a key) and waits until a menu opens, that is,
# a popup window that was not there before; fails naming $1 if none does. Keys sent before the
# menu is open would go to the window below it.
open_menu() {
    local name=$1 before
    shift
    before=$(popup_windows)
    xdotool "$@"
    wait_until new_popup_shown "$before" || fail "$name did not open within $test_wait_seconds s"
}
new_popup_shown() {
    [ -n "$(comm -13 <(sort <<<"$1") <(popup_windows | sort))" ]
}

# Waits for the clipboard to hold the text $1 and fails, naming $2 and what the clipboard
# holds, if it does not within the wait limit.
expect_clipboard() {
    local held=""
    wait_until clipboard_holds "$1" ||
        fail "$2 copied '$held', expected '$1' (waited $test_wait_seconds s)"
}
clipboard_holds() {
    held=$(xclip -o -selection clipboard 2>/dev/null || true)
    [ "$held" = "$1" ]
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

# Waits for the program to end by itself and fails unless it ended with status 0. A sanitizer
# build checks for leaks on its way out, which takes a while on a loaded machine.
expect_clean_exit() {
    timeout "$test_wait_seconds" tail --pid="$program_pid" -f /dev/null ||
        fail "the program did not end within $test_wait_seconds s"
    local status=0
    wait "$program_pid" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with $status"
}
