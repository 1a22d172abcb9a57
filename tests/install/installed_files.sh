#!/usr/bin/env bash
# cmake --install into a scratch DESTDIR with prefix /usr, then checks what a
# desktop reads there: the desktop entry and the AppStream file pass their
# validators, and the names they use lead to the installed program and icons.
#   installed_files.sh BUILD_DIR
set -euo pipefail

build=$1
id=io.github.schriftlich.Schriftlich
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
usr="$work/root/usr"
(cd "$work/root" && find . -type f | sort)

desktop="$usr/share/applications/$id.desktop"
metainfo="$usr/share/metainfo/$id.metainfo.xml"
for file in bin/schriftlich bin/schriftlich-render bin/schriftlich-sheet bin/schriftlich-check \
    "share/applications/$id.desktop" \
    "share/metainfo/$id.metainfo.xml" "share/icons/hicolor/scalable/apps/$id.svg" \
    "share/icons/hicolor/64x64/apps/$id.png" share/doc/schriftlich/LICENSE; do
    [ -f "$usr/$file" ] || fail "/usr/$file was not installed"
done
for program in schriftlich schriftlich-render schriftlich-sheet schriftlich-check; do
    [ -x "$usr/bin/$program" ] || fail "/usr/bin/$program was installed without execute permission"
done

# The command-line programs carry their translations: nothing beside them is needed.
for program in schriftlich-render schriftlich-sheet schriftlich-check; do
    help=$(env -u LC_ALL -u LANGUAGE LANG=de_DE.UTF-8 "$usr/bin/$program" --help | head -1)
    [[ $help == "Aufruf: $program "* ]] || fail "the installed $program speaks no German: $help"
    help=$(env -u LC_ALL -u LANGUAGE LANG=C.UTF-8 "$usr/bin/$program" --help | head -1)
    [[ $help == "usage: $program "* ]] || fail "the installed $program speaks no English: $help"
done
echo "the installed command-line programs speak German and English"

echo "== desktop-file-validate"
# It exits 0 on hints and warnings too; here any remark fails.
remarks=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $remarks"
[ -z "$remarks" ] || fail "desktop-file-validate: $remarks"
echo "no remarks"
echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$metainfo"

# What the validators cannot know: that the names point at installed files.
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = schriftlich ] || fail "Exec=$(entry Exec) is not the installed program"
[ "$(entry Icon)" = "$id" ] || fail "Icon=$(entry Icon) names no installed icon"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the AppStream file does not launch $id.desktop"
grep -q "<id>$id</id>" "$metainfo" || fail "the AppStream id is not $id"

# Each PNG icon is as large as the folder it is in says.
while IFS= read -r png; do
    folder=${png%/apps/*}
    size=${folder##*/}
    actual=$(file -b "$png" | sed -n 's/^PNG image data, \([0-9]*\) x \([0-9]*\),.*/\1x\2/p')
    [ "$actual" = "$size" ] || fail "$png is ${actual:-no PNG}, not $size"
done < <(find "$usr/share/icons/hicolor" -name "$id.png")
echo "installed files are complete and valid"
