# shellcheck shell=bash
# shellcheck disable=SC2034 # the package lists below are read by the scripts that source this file
# Sourced by ./run, ./test and the scripts: installs the Debian packages that
# are missing, or, when not root, prints the exact command and stops.

ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local cmd="apt-get install -y --no-install-recommends ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Please run as root:" >&2
        echo "  apt-get update && $cmd" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq >/dev/null
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# The three programs: Qt and a compiler, nothing else (./run, cmake --install);
# qt6-translations-l10n makes Qt's own dialogs (save, print) speak German; the
# command-line programs' German and English are built with Qt's lupdate and
# lrelease (qt6-tools-dev for CMake, qt6-l10n-tools and qt6-tools-dev-tools for
# the tools themselves). The window keeps its practice log with Qt SQL's SQLite
# driver (libqt6sql6-sqlite; Qt SQL itself comes with qt6-base-dev).
BUILD_PACKAGES=(cmake make g++ qt6-base-dev qt6-svg-dev qt6-translations-l10n fonts-dejavu-core
    qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools libqt6sql6-sqlite)
# The tests: GoogleTest; ccache, so that the build without tests reuses what the
# test build compiled with the same flags. The
# window tests run the real program under Xvfb, type with xdotool and compare
# screenshots with ImageMagick; PDFs are read back with poppler and the clipboard
# with xclip (the exercise sheets with poppler too); the fuzzers need clang and its runtime. The
# install tests validate the desktop files and build the .deb (dpkg-shlibdeps
# from dpkg-dev, and file, which CPack uses to find the programs). Formatting and
# scripts are checked with clang-format and shellcheck. The screen-reader test
# reads the window over a private session bus and the accessibility bus with
# pyatspi.
TEST_PACKAGES=(libgtest-dev ccache xvfb xauth xdotool imagemagick poppler-utils xclip
    clang libclang-rt-14-dev
    desktop-file-utils appstream dpkg-dev file clang-format shellcheck
    dbus dbus-bin dbus-daemon at-spi2-core python3-pyatspi python3-gi)
# scripts/bench; scripts/sheet-speed.sh times with hyperfine; scripts/bench-instructions counts
# with valgrind (callgrind).
BENCH_PACKAGES=(libbenchmark-dev hyperfine valgrind)
# scripts/icons.sh renders the PNG icons from the SVG.
ICON_PACKAGES=(librsvg2-bin)
