#!/usr/bin/env bash
# Builds the .deb with cpack, unpacks it into a scratch root with dpkg -x and
# draws a worksheet with the schriftlich-render found there, Qt coming from the
# system. The picture must equal the build's own.
#   deb_package.sh BUILD_DIR RENDER
set -euo pipefail

build=$1
render=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$work/cpack.log")"
debs=("$work"/package/schriftlich_*.deb)
[[ -f ${debs[0]} && ${#debs[@]} = 1 ]] || fail "cpack made no single schriftlich_*.deb: ${debs[*]}"
deb=${debs[0]}
echo "${deb##*/}"
dpkg-deb --field "$deb" Package Version Architecture Section Depends

# Depends come from dpkg-shlibdeps: the Qt libraries the programs are linked
# against, with the versions they need.
depends=$(dpkg-deb --field "$deb" Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    [[ ", $depends," == *", $library "* ]] || fail "Depends lacks $library: $depends"
done

dpkg -x "$deb" "$work/root"
packaged="$work/root/usr/bin/schriftlich-render"
[[ -x $packaged && -x $work/root/usr/bin/schriftlich ]] || fail "the package holds no programs"
version=$(dpkg-deb --field "$deb" Version)
[ "$(env -u LD_LIBRARY_PATH "$packaged" --version)" = "schriftlich-render $version" ] ||
    fail "the packaged program is not version $version"

env -u LD_LIBRARY_PATH "$packaged" division 1458 143 --png "$work/packaged.png"
"$render" division 1458 143 --png "$work/expected.png"
file -b "$work/packaged.png" | grep -q '^PNG image data, 1022 x 609,' ||
    fail "the packaged program drew $(file -b "$work/packaged.png")"
cmp -s "$work/packaged.png" "$work/expected.png" ||
    fail "the packaged program draws 1458 : 143 differently from the build"
echo "the packaged schriftlich-render draws 1458 : 143 as the build does"
