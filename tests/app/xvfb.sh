# shellcheck shell=bash
# Sourced by the tests that run the real program in a real X server.

# require_tools TOOL...: exits 77, the skip status, when one of them is missing.
require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "skipped: $tool is not installed"
            exit 77
        fi
    done
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# start_xvfb SIZE DIR: a server on a free display that it picks itself, with a
# screen of SIZE (WxH) at the 96 dpi the render command assumes, since fonts
# follow the screen's resolution; its log goes to DIR. Sets $xvfb_pid and
# exports DISPLAY. The server does not reset when its last client leaves: a
# client that connects during such a reset (xdotool right after the check
# below, or after the accessibility bus set its property) is refused.
start_xvfb() {
    local dir=$2
    Xvfb -displayfd 3 -screen 0 "$1x24" -dpi 96 -nolisten tcp -noreset 3>"$dir/display" \
        >"$dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$dir/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$dir/xvfb.log")"
        sleep 0.1
    done
    [ -s "$dir/display" ] || fail "Xvfb named no display"
    DISPLAY=":$(cat "$dir/display")"
    export DISPLAY
    # Named is not yet serving: a server that lost the display to one still
    # shutting down has to be noticed here, not as a program that cannot start.
    for _ in $(seq 100); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb on $DISPLAY stopped: $(cat "$dir/xvfb.log")"
        sleep 0.1
    done
    fail "Xvfb on $DISPLAY takes no clients: $(cat "$dir/xvfb.log")"
}
