#!/usr/bin/env bash
# The desktop entry, the metainfo, LICENSE and the screenshot agree with each other and with the
# build: one id names the metainfo, its launchable and the entry's icon; the metainfo's licence
# is LICENSE's; its release is the project's version; the screenshot's stated size is the
# committed picture's. The validators check each file alone, not these ties.
#
#   check_metadata.sh <source dir> <app id> <project version>
set -euo pipefail
src=$1 id=$2 version=$3
metainfo=$src/packaging/$id.metainfo.xml
desktop=$src/packaging/$id.desktop
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
# The text of the first element <tag ...>text</tag> on one line, attributes ignored.
element() { sed -n "s|^ *<$1\( [^>]*\)\?>\([^<]*\)</$1>.*|\2|p" "$metainfo" | head -n1; }

[ -f "$metainfo" ] || { echo "FAIL: no metainfo $metainfo" >&2; exit 1; }
[ -f "$desktop" ] || { echo "FAIL: no desktop entry $desktop" >&2; exit 1; }

[ "$(element id)" = "$id" ] || fail "metainfo id '$(element id)' is not $id"
launchable=$(element launchable)
[ "$launchable" = "$id.desktop" ] || fail "launchable '$launchable' is not $id.desktop"
grep -qx "Icon=$id" "$desktop" || fail "desktop entry: $(grep '^Icon=' "$desktop") is not Icon=$id"
grep -qx 'Exec=gitterbeugung' "$desktop" || fail "desktop entry does not start gitterbeugung"
[ "$(element binary)" = gitterbeugung ] || fail "metainfo provides binary '$(element binary)'"

[ "$(head -n1 "$src/LICENSE")" = "MIT License" ] || fail "LICENSE is not the MIT licence"
[ "$(element project_license)" = MIT ] || fail "project_license '$(element project_license)' is not MIT (LICENSE)"

releases=$(grep -o '<release [^>]*>' "$metainfo")
grep -q "version=\"$version\"" <<<"$(head -n1 <<<"$releases")" ||
  fail "newest release in the metainfo ($(head -n1 <<<"$releases")) is not the project's version $version"

image=$(grep -o '<image [^>]*>[^<]*</image>' "$metainfo" | head -n1)
size=$(identify -format '%wx%h' "$src/packaging/screenshot.png")
[[ $image == *"width=\"${size%x*}\" height=\"${size#*x}\""* ]] ||
  fail "screenshot is $size, the metainfo says: $image"
[[ $image == *">https://"*"/screenshot.png</image>" ]] || fail "screenshot address: $image"

((failed == 0)) && echo "metadata consistent: $id, MIT, release $version, screenshot $size"
exit "$failed"
