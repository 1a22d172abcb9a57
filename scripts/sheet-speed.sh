#!/usr/bin/env bash
# A 20-task exercise sheet with its solutions against one rendered worksheet,
# side by side, each a whole process (Qt's start included), Release build.
# Prints the medians and their ratio.
#   scripts/sheet-speed.sh [RUNS] [FORMAT]
# RUNS: runs of each (default 15); FORMAT: what the render command writes,
# pdf (default) or png.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
format=${2:-pdf}
case $format in png | pdf) ;; *) echo "FORMAT is png or pdf" >&2; exit 2 ;; esac
# shellcheck source=scripts/packages.sh
source scripts/packages.sh
ensure_packages hyperfine

cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target schriftlich-sheet schriftlich-render >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sheet="build/release/tools/schriftlich-sheet division --count 20 --seed 1 --pdf $work/sheet.pdf"
render="build/release/tools/schriftlich-render division 1458 143 --$format $work/render.$format"

hyperfine --style basic --warmup 3 --runs "$runs" --export-csv "$work/times.csv" \
    -n sheet "$sheet" -n render "$render"

# command,mean,stddev,median,user,system,min,max
awk -F, 'NR > 1 { median[$1] = $4 }
    END {
        printf "median: 20-task sheet %.1f ms, one worksheet (%s) %.1f ms, ratio %.2f\n",
            median["sheet"] * 1000, format, median["render"] * 1000, median["sheet"] / median["render"]
    }' format="$format" "$work/times.csv"
