#!/usr/bin/env bash
# The real program in a real X server, read by real clients:
#  - Ctrl+Shift+C puts the worksheet on the clipboard; xclip lists image/png and
#    text/plain, and the PNG it reads equals the render command's picture;
#  - at QT_SCALE_FACTOR=2 the paint box shows, pixel for pixel, what the render
#    command draws with --scale 2.
#   export_xvfb.sh PROGRAM RENDER
# Exits 77 (skipped) when Xvfb, xdotool, xclip or ImageMagick is missing.
set -euo pipefail
# shellcheck source=tests/app/xvfb.sh
source "$(dirname "$0")/xvfb.sh"

program=$1
render=$2
title="Schriftliche Multiplikation und Division"

require_tools Xvfb xdotool xclip import convert compare identify

unset QT_FONT_DPI QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR \
    QT_ENABLE_HIGHDPI_SCALING QT_SCALE_FACTOR_ROUNDING_POLICY

work=$(mktemp -d)
xvfb_pid=
app_pid=
stop_program() {
    if [ -n "$app_pid" ]; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
        app_pid=
    fi
}
cleanup() {
    local status=$?
    stop_program
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT


# A screen large enough for the window at scale 2.
start_xvfb 2600x1600 "$work"
mkdir -m 700 "$work/runtime"

# Starts the program with the given environment and waits for its first
# worksheet; sets $window.
window=
start_program() {
    : >"$work/app.err"
    env "$@" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb SCHRIFTLICH_PROBE_FIRST_PAINT=1 \
        "$program" >"$work/app.out" 2>"$work/app.err" &
    app_pid=$!
    window=$(timeout 20 xdotool search --sync --name "^$title\$" | head -n 1) ||
        fail "no window named '$title'"
    for _ in $(seq 200); do
        grep -q "^schriftlich: first worksheet painted$" "$work/app.err" && return 0
        kill -0 "$app_pid" 2>/dev/null || fail "the program ended: $(cat "$work/app.err")"
        sleep 0.05
    done
    fail "no first paint"
}

# Compares two pictures pixel for pixel, sizes first (compare measures only
# where they overlap).
expect_same_picture() {
    local shown=$1 expected=$2 what=$3
    local size_shown size_expected differing
    size_shown=$(identify -format %wx%h "$shown")
    size_expected=$(identify -format %wx%h "$expected")
    [ "$size_shown" = "$size_expected" ] || fail "$what is ${size_shown}, expected ${size_expected}"
    differing=$(compare -metric AE "$shown" "$expected" null: 2>&1 || true)
    [ "$differing" = 0 ] || {
        cp "$shown" "${TMPDIR:-/tmp}/schriftlich-export-shown.png"
        fail "$what differs in $differing pixels (in ${TMPDIR:-/tmp}/schriftlich-export-shown.png)"
    }
}

# --- The clipboard, read by xclip ---------------------------------------------
start_program
xdotool windowfocus --sync "$window"
xdotool key ctrl+shift+c
targets=
for _ in $(seq 50); do
    targets=$(xclip -selection clipboard -t TARGETS -o 2>/dev/null || true)
    grep -qx "image/png" <<<"$targets" && break
    sleep 0.1
done
grep -qx "image/png" <<<"$targets" || fail "clipboard offers no image/png: $targets"
grep -qx "text/plain" <<<"$targets" || fail "clipboard offers no text/plain: $targets"

xclip -selection clipboard -t image/png -o >"$work/clipboard.png"
"$render" multiplication "145,8" "14,03" --png "$work/expected.png"
expect_same_picture "$work/clipboard.png" "$work/expected.png" "the clipboard's PNG"

text=$(xclip -selection clipboard -t UTF8_STRING -o)
[ "$text" = "145,8 · 14,03 = 2045,574" ] || fail "clipboard text is '$text'"
stop_program

# --- The window at scale 2 ------------------------------------------------------
start_program QT_SCALE_FACTOR=2
geometry=$(xdotool getwindowgeometry --shell "$window")
eval "$geometry"
menu=$((HEIGHT - 1380))
if [ "$WIDTH" != 2044 ] || [ "$menu" -lt 20 ] || [ "$menu" -gt 120 ]; then
    fail "client area at scale 2 is ${WIDTH}x${HEIGHT}"
fi
"$render" multiplication "145,8" "14,03" --scale 2 --png "$work/expected2.png"
# The paint box is the client area below the menu bar and the bar, 81 logical
# pixels high.
for attempt in $(seq 30); do
    import -window "$window" "$work/window2.png"
    convert "$work/window2.png" -crop "2044x1218+0+$((menu + 162))" +repage "$work/shown2.png"
    if [ "$(compare -metric AE "$work/shown2.png" "$work/expected2.png" null: 2>&1 || true)" = 0 ]; then
        break
    fi
    [ "$attempt" = 30 ] || sleep 0.1
done
expect_same_picture "$work/shown2.png" "$work/expected2.png" "the paint box at scale 2"
stop_program

echo "clipboard holds the render command's PNG and the task line; at scale 2 the window shows --scale 2 pixel for pixel"
