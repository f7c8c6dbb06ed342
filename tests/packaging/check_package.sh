#!/usr/bin/env bash
# Builds the Debian package and checks it as an installer would see it: the program, the
# desktop entry and the icon land in the standard places, the entry is valid, the package
# depends on the Qt libraries and the fonts, and the packaged program starts and keeps running.
set -euo pipefail
build_dir=$1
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
for f in usr/bin/gitterbeugung usr/share/applications/gitterbeugung.desktop \
         usr/share/icons/hicolor/32x32/apps/gitterbeugung.png; do
  [ -e "$work/root/$f" ] || { echo "not in package: $f"; exit 1; }
done
desktop-file-validate "$work/root/usr/share/applications/gitterbeugung.desktop"
grep -q '^Categories=.*Education.*Science.*Physics' "$work/root/usr/share/applications/gitterbeugung.desktop"

# The packaged program must start and stay up until it is stopped (exit code 124 from timeout).
set +e
QT_QPA_PLATFORM=offscreen timeout 5 "$work/root/usr/bin/gitterbeugung"
status=$?
set -e
[ "$status" -eq 124 ] || { echo "packaged program ended with status $status"; exit 1; }
echo "package ok"
