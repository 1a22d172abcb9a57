#!/usr/bin/env bash
# Time from exec to the first worksheet painted, under Xvfb: the median of N
# runs (default 10). Usage: scripts/startup.sh [PROGRAM] [N]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/release/app/schriftlich}
runs=${2:-10}
[ -x "$program" ] || { echo "no program at $program (build it with ./run or cmake --build --preset release)" >&2; exit 2; }

# The server picks a free display itself and writes its number to fd 3.
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb named no display" >&2; exit 1; }
display=:$(cat "$work/display")

times=()
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    coproc app { DISPLAY=$display SCHRIFTLICH_PROBE_FIRST_PAINT=1 exec "$program" 2>&1; }
    app_pid=$!
    while IFS= read -r line <&"${app[0]}"; do
        [[ $line == *"first worksheet painted"* ]] && break
    done
    end=$(date +%s%N)
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    times+=($(((end - start) / 1000)))
done
mapfile -t sorted < <(printf '%s\n' "${times[@]}" | sort -n)
median=${sorted[$((runs / 2))]}
echo "exec to first worksheet painted, $runs runs (µs): ${times[*]}"
echo "median: $((median / 1000)).$(printf '%03d' $((median % 1000))) ms"
