#!/usr/bin/env bash
# The software-centre screenshot, packaging/screenshot.png: the program's own figure of white
# light through five slits, written by its --export on a German system (no display needed).
#
#   bash tools/make_screenshot.sh [program [output.png]]
#       program     default build/ui/gitterbeugung (build it first)
#       output.png  default packaging/screenshot.png
#   bash tools/make_screenshot.sh --check program committed.png
#       makes the picture in a temporary file and fails while it differs from the committed
#       one by a single pixel
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

check=
if [ "${1:-}" = --check ]; then
  check=1
  shift
fi
program=$(realpath "${1:-$root/build/ui/gitterbeugung}")
output=$(realpath -m "${2:-$root/packaging/screenshot.png}")
[ -x "$program" ] || { echo "make_screenshot: no program at $program (build first)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
LC_ALL=de_DE.UTF-8 XDG_RUNTIME_DIR=$work "$program" --source white --slits 5 --export "$work/shot.png"

if [ -n "$check" ]; then
  differing=$(compare -metric AE "$output" "$work/shot.png" null: 2>&1 || true)
  if [ "$differing" != 0 ]; then
    cp "$work/shot.png" /tmp/gitterbeugung_screenshot_now.png
    echo "make_screenshot: $output differs from the program's figure in $differing pixels" \
         "(now: /tmp/gitterbeugung_screenshot_now.png); run tools/make_screenshot.sh" >&2
    exit 1
  fi
  echo "screenshot up to date"
else
  # Without time stamps, so that the same figure gives the same file.
  convert "$work/shot.png" -strip -define png:exclude-chunks=date,time "$output"
  echo "written: $output ($(identify -format '%wx%h' "$output"))"
fi
