#!/usr/bin/env bash
# The real program in a real X server: waits for the window, checks the first
# worksheet, types a new first factor and checks that the paint box shows
# exactly what the render command draws for it.
#   e2e_xvfb.sh PROGRAM RENDER
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is missing.
set -euo pipefail
# shellcheck source=tests/app/xvfb.sh
source "$(dirname "$0")/xvfb.sh"

program=$1
render=$2
title="Schriftliche Multiplikation und Division"

require_tools Xvfb xdotool import convert compare identify

# Both programs must lay text out at the same resolution and scale.
unset QT_FONT_DPI QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR \
    QT_ENABLE_HIGHDPI_SCALING QT_SCALE_FACTOR_ROUNDING_POLICY

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
    local status=$?
    if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; wait "$app_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT


start_xvfb 1280x1024 "$work"

mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb SCHRIFTLICH_PROBE_FIRST_PAINT=1 \
    "$program" >"$work/app.out" 2>"$work/app.err" &
app_pid=$!

window=$(timeout 20 xdotool search --sync --name "^$title\$" | head -n 1) ||
    fail "no window named '$title'"
for _ in $(seq 200); do
    grep -q "^schriftlich: first worksheet painted$" "$work/app.err" && break
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended: $(cat "$work/app.err")"
    sleep 0.05
done
grep -q "^schriftlich: first worksheet painted$" "$work/app.err" || fail "no first paint"

geometry=$(xdotool getwindowgeometry --shell "$window")
eval "$geometry"
# The window as it has always been, under a menu bar of one line.
menu=$((HEIGHT - 690))
if [ "$WIDTH" != 1022 ] || [ "$menu" -lt 10 ] || [ "$menu" -gt 60 ]; then
    fail "client area is ${WIDTH}x${HEIGHT}"
fi

# The paint box is the client area below the menu bar and the 81 pixels of the bar.
expect_worksheet() {
    local first=$1 second=$2
    "$render" multiplication "$first" "$second" --png "$work/expected.png" ||
        fail "render command failed for $first, $second"
    # compare measures only where two pictures overlap, so the sizes are checked first.
    local size
    size=$(identify -format %wx%h "$work/expected.png")
    [ "$size" = 1022x609 ] || fail "render command drew ${size}, not 1022x609"
    local differing=
    for _ in $(seq 50); do
        import -window "$window" "$work/window.png"
        convert "$work/window.png" -crop "1022x609+0+$((menu + 81))" +repage "$work/shown.png"
        size=$(identify -format %wx%h "$work/shown.png")
        [ "$size" = 1022x609 ] || fail "paint box area is ${size}, not 1022x609"
        differing=$(compare -metric AE "$work/shown.png" "$work/expected.png" null: 2>&1 || true)
        [ "$differing" = 0 ] && return 0
        sleep 0.1
    done
    cp "$work/window.png" "${TMPDIR:-/tmp}/schriftlich-e2e-window.png"
    fail "paint box differs from the worksheet of $first, $second in $differing pixels" \
        "(screenshot in ${TMPDIR:-/tmp}/schriftlich-e2e-window.png)"
}

expect_worksheet "145,8" "14,03"

# The first field has the keyboard at start.
xdotool windowfocus --sync "$window"
xdotool key ctrl+a
xdotool type --delay 50 "12,5"
expect_worksheet "12,5" "14,03"

[ ! -s "$work/app.out" ] || fail "unexpected output: $(cat "$work/app.out")"
echo "window shows the worksheets of 145,8 and 12,5 times 14,03 pixel for pixel"
