#!/usr/bin/env bash
# Builds the .deb with cpack, unpacks it into a scratch root with dpkg -x and
# draws a worksheet with the schriftlich-render found there and an exercise sheet
# with the schriftlich-sheet, Qt coming from the system. Both must equal the
# build's own.
#   deb_package.sh BUILD_DIR RENDER SHEET
set -euo pipefail

build=$1
render=$2
sheet=$3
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
# The SQLite driver of the practice log is a plugin, named by hand.
[[ ", $depends," == *", libqt6sql6-sqlite,"* ]] || fail "Depends lacks libqt6sql6-sqlite: $depends"

dpkg -x "$deb" "$work/root"
packaged="$work/root/usr/bin/schriftlich-render"
for program in schriftlich schriftlich-render schriftlich-sheet schriftlich-check; do
    [ -x "$work/root/usr/bin/$program" ] || fail "the package holds no $program"
done
version=$(dpkg-deb --field "$deb" Version)
for program in schriftlich-render schriftlich-sheet schriftlich-check; do
    [ "$(env -u LD_LIBRARY_PATH "$work/root/usr/bin/$program" --version)" = "$program $version" ] ||
        fail "the packaged $program is not version $version"
done

env -u LD_LIBRARY_PATH "$packaged" division 1458 143 --png "$work/packaged.png"
"$render" division 1458 143 --png "$work/expected.png"
file -b "$work/packaged.png" | grep -q '^PNG image data, 1022 x 609,' ||
    fail "the packaged program drew $(file -b "$work/packaged.png")"
cmp -s "$work/packaged.png" "$work/expected.png" ||
    fail "the packaged program draws 1458 : 143 differently from the build"
echo "the packaged schriftlich-render draws 1458 : 143 as the build does"

packagedSheet="$work/root/usr/bin/schriftlich-sheet"
env -u LD_LIBRARY_PATH "$packagedSheet" division --count 5 --seed 7 --pdf "$work/packaged.pdf"
"$sheet" division --count 5 --seed 7 --pdf "$work/expected.pdf"
cmp -s "$work/packaged.pdf" "$work/expected.pdf" ||
    fail "the packaged program makes sheet 7 differently from the build"
echo "the packaged schriftlich-sheet makes sheet 7 as the build does"

# The check program needs nothing but the package either: 408 : 4 = 12 is the
# quotient's 0 forgotten, exit status 4.
status=0
verdict=$(env -u LD_LIBRARY_PATH "$work/root/usr/bin/schriftlich-check" division 408 4 --answer 12) ||
    status=$?
[ "$status" = 4 ] || fail "the packaged schriftlich-check ended with $status, not 4, for 408 : 4 = 12"
[[ $verdict == *'"error":"zero-in-quotient-forgotten"'* ]] ||
    fail "the packaged schriftlich-check said: $verdict"
echo "the packaged schriftlich-check finds the 0 forgotten in 408 : 4 = 12"
