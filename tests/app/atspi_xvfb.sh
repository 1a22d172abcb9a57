#!/usr/bin/env bash
# The program read through the accessibility bus a screen reader uses: a private
# session bus, the accessibility bus and its registry, the program with Qt's
# accessibility on, and a pyatspi script beside this one that reads it and
# types (atspi_read.py unless another is named).
#   atspi_xvfb.sh PROGRAM [SCRIPT]
# Exits 77 (skipped) when Xvfb, xdotool, D-Bus, at-spi2-core or pyatspi is missing.
set -euo pipefail
# shellcheck source=tests/app/xvfb.sh
source "$(dirname "$0")/xvfb.sh"

program=$1
script=${2:-atspi_read.py}
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
registry=/usr/libexec/at-spi2-registryd

if [ "${3:-}" != --in-session ]; then
    require_tools Xvfb xdotool dbus-run-session dbus-send
    for tool in "$launcher" "$registry"; do
        if [ ! -x "$tool" ]; then
            echo "skipped: $tool is not installed"
            exit 77
        fi
    done
    if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
        echo "skipped: python3-pyatspi is not installed"
        exit 77
    fi
    exec dbus-run-session -- "$0" "$program" "$script" --in-session
fi

work=$(mktemp -d)
pids=()
cleanup() {
    local status=$?
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT


xvfb_pid=
start_xvfb 1280x1024 "$work"
pids+=("$xvfb_pid")
DISPLAY=":$(cat "$work/display")"
export DISPLAY

"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
pids+=($!)
# Asked without activating it, so that only the launcher started here runs.
for _ in $(seq 100); do
    dbus-send --session --dest=org.freedesktop.DBus --print-reply /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null |
        grep -q 'boolean true' && break
    sleep 0.1
done
"$registry" >"$work/registry.log" 2>&1 &
pids+=($!)

mkdir -m 700 "$work/runtime"
# What the program keeps in the user's data folder (the practice log) stays
# here, where the script can read it.
XDG_DATA_HOME="$work/data"
export XDG_DATA_HOME
XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$program" >"$work/app.out" 2>"$work/app.err" &
pids+=($!)

title=${SCHRIFTLICH_TITLE:-Schriftliche Multiplikation und Division}
window=$(timeout 20 xdotool search --sync --name "^$title\$" |
    head -n 1) || fail "no window: $(cat "$work/app.err")"
/usr/bin/python3 "$here/$script" "$window"
