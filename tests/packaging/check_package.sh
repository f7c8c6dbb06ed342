#!/usr/bin/env bash
# Builds the Debian package and checks it as an installer would see it: the program, the
# desktop entry, the software-centre metainfo, the icons and the licence land in the standard
# places, entry and metainfo are valid, the package depends on the Qt libraries and the fonts,
# and the packaged program starts and keeps running.
#
#   check_package.sh <build dir> <app id> <source dir>
set -euo pipefail
build_dir=$1 id=$2 src=$(cd "$3" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cd "$build_dir"
cpack -G DEB -B "$work/out" >/dev/null
deb=$(ls "$work"/out/*.deb)
echo "package: $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqt6widgets6 libjpeg62-turbo fonts-liberation; do
  grep -q "$dep" <<<"$depends" || { echo "missing dependency $dep in: $depends"; exit 1; }
done

dpkg-deb -x "$deb" "$work/root"
share=$work/root/usr/share
icon_sizes=(32 48 128 256)
files=(usr/bin/gitterbeugung "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml"
       usr/share/doc/gitterbeugung/copyright)
for n in "${icon_sizes[@]}"; do files+=("usr/share/icons/hicolor/${n}x${n}/apps/$id.png"); done
for f in "${files[@]}"; do
  [ -e "$work/root/$f" ] || { echo "not in package: $f"; exit 1; }
done

bash "$here/validate_desktop_entry.sh" "$share/applications/$id.desktop"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"
# The installed tree as a software centre reads it: the metainfo's launchable finds the entry.
appstreamcli validate-tree --no-net "$work/root"

# The entry's icon name finds the installed icons, at every size.
icon=$(sed -n 's/^Icon=//p' "$share/applications/$id.desktop")
for n in "${icon_sizes[@]}"; do
  [ -f "$share/icons/hicolor/${n}x${n}/apps/$icon.png" ] || { echo "Icon=$icon: none at ${n}x${n}"; exit 1; }
  size=$(identify -format '%wx%h' "$share/icons/hicolor/${n}x${n}/apps/$id.png")
  [ "$size" = "${n}x${n}" ] || { echo "icon for ${n}x${n} is $size"; exit 1; }
done
differing=$(compare -metric AE "$src/resources/icon.png" "$share/icons/hicolor/32x32/apps/$id.png" null: 2>&1 || true)
[ "$differing" = 0 ] || { echo "the 32 px icon differs from resources/icon.png: $differing"; exit 1; }

# The package's licence is LICENSE: its copyright file names it and carries its text word for
# word (Debian's format indents the text and writes empty lines as " .").
copyright=$share/doc/gitterbeugung/copyright
grep -qx 'License: Expat' "$copyright" || { echo "copyright file names no Expat (MIT) licence"; exit 1; }
diff <(sed -n '/^Permission/,$p' "$src/LICENSE") <(sed -n '/^ Permission/,$p' "$copyright" | sed 's/^ \.$//; s/^ //') ||
  { echo "the copyright file's licence text is not LICENSE's"; exit 1; }
grep -qx "Copyright: $(sed -n 's/^Copyright (c) //p' "$src/LICENSE")" "$copyright" ||
  { echo "the copyright file's holder is not LICENSE's"; exit 1; }

# The packaged program must start and stay up until it is stopped (exit code 124 from timeout).
set +e
QT_QPA_PLATFORM=offscreen timeout 5 "$work/root/usr/bin/gitterbeugung"
status=$?
set -e
[ "$status" -eq 124 ] || { echo "packaged program ended with status $status"; exit 1; }
echo "package ok"
