#!/usr/bin/env bash
# Renders the PNG icons in dist/icons from the scalable one. The PNGs are
# committed, so run this after changing the SVG and commit what it writes.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/packages.sh
source scripts/packages.sh
ensure_packages "${ICON_PACKAGES[@]}"

id=io.github.schriftlich.Schriftlich
icons=dist/icons/hicolor
for size in 16 24 32 48 64 128 256; do
    mkdir -p "$icons/${size}x$size/apps"
    rsvg-convert --width "$size" --height "$size" "$icons/scalable/apps/$id.svg" \
        --output "$icons/${size}x$size/apps/$id.png"
done
find "$icons" -name "$id.png" | sort
