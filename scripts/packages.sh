# Sourced by ./run, ./test and ./bench: installs the Debian packages that are
# missing, or, when not root, prints the exact command and stops.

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
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

BUILD_PACKAGES=(cmake make g++ qt6-base-dev libgtest-dev libbenchmark-dev fonts-dejavu-core)
# The window tests run the real program under Xvfb, type with xdotool and compare
# screenshots with ImageMagick; the fuzzers need clang and its runtime; the
# exercise sheets are read back with poppler, and scripts/sheet-speed.sh times
# them with hyperfine.
TEST_PACKAGES=(xvfb xauth xdotool imagemagick clang libclang-rt-14-dev poppler-utils hyperfine)
