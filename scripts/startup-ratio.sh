#!/usr/bin/env bash
# Start-up of the window against a bare Qt Widgets window: exec to the first
# painted worksheet of PROGRAM, and exec to the first paint of a window with a
# label, a line edit and a painted box that this script builds itself (Release,
# the same compiler and Qt). Both run under one Xvfb, alternating, N times each
# (default 21); prints both medians and their ratio, of the time on the clock
# and, less disturbed by other work on a busy machine, of the processor time the
# program itself used until then.
# Usage: scripts/startup-ratio.sh [PROGRAM] [N]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/release/app/schriftlich}
runs=${2:-21}
[ -x "$program" ] || { echo "no program at $program (build it with ./run or cmake --build --preset release)" >&2; exit 2; }
for tool in Xvfb g++ pkg-config; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb=
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT

# The bare window: what every Qt Widgets program with such a window pays.
cat >"$work/bare.cpp" <<'EOF'
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>

class Box : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawText(20, 40, QStringLiteral("145,8 \u00B7 14,03"));
        static bool announced = false;
        if (!announced) {
            announced = true;
            std::fputs("bare: first worksheet painted\n", stderr);
            std::fflush(stderr);
        }
    }
};

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    column->addWidget(new QLabel(QStringLiteral("Zahl 1 =")));
    column->addWidget(new QLineEdit(QStringLiteral("145,8")));
    auto* box = new Box;
    box->setMinimumSize(1022, 609);
    column->addWidget(box);
    window.show();
    return application.exec();
}
EOF
# shellcheck disable=SC2046 # the flags are separate words
g++ -std=c++20 -O2 -fPIC "$work/bare.cpp" -o "$work/bare" $(pkg-config --cflags --libs Qt6Widgets)

# The server picks a free display itself and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb named no display" >&2; exit 1; }
display=:$(cat "$work/display")

# "WALL CPU": microseconds from exec of "$@" to its line saying the first
# worksheet is painted, and the processor time its threads used until then.
time_once() {
    local start end line cpu=0 used stat
    start=$(date +%s%N)
    coproc app { DISPLAY=$display SCHRIFTLICH_PROBE_FIRST_PAINT=1 exec "$@" 2>&1; }
    local app_pid=$!
    while IFS= read -r line <&"${app[0]}"; do
        [[ $line == *"first worksheet painted"* ]] && break
    done
    end=$(date +%s%N)
    for stat in /proc/"$app_pid"/task/*/schedstat; do
        read -r used _ <"$stat" && cpu=$((cpu + used))
    done
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    echo "$(((end - start) / 1000)) $((cpu / 1000))"
}

median() {
    printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"
}

# One run of each first, unmeasured, so that both start from warm file caches.
time_once "$program" >/dev/null
time_once "$work/bare" >/dev/null
window=()
bare=()
window_cpu=()
bare_cpu=()
for _ in $(seq "$runs"); do
    read -r wall cpu < <(time_once "$program")
    window+=("$wall")
    window_cpu+=("$cpu")
    read -r wall cpu < <(time_once "$work/bare")
    bare+=("$wall")
    bare_cpu+=("$cpu")
done
echo "window, $runs runs (µs): ${window[*]}"
echo "bare,   $runs runs (µs): ${bare[*]}"
report() {
    awk -v what="$1" -v w="$2" -v b="$3" 'BEGIN {
        printf "median %s: window %.1f ms, bare %.1f ms, ratio %.3f\n", what, w / 1000, b / 1000, w / b }'
}
report "exec to first painted worksheet" "$(median "${window[@]}")" "$(median "${bare[@]}")"
report "processor time until then" "$(median "${window_cpu[@]}")" "$(median "${bare_cpu[@]}")"
