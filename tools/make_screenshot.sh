#!/usr/bin/env bash
# The software-centre screenshot, packaging/screenshot.png: the program's window as it opens,
# on an X server of its own (Xvfb, 1280 × 1024), cropped to the panels with the window's own
# margin around them (the window's lower part is empty at its design size).
#
#   bash tools/make_screenshot.sh [program [output.png]]
#       program     default build/ui/gitterbeugung (build it first)
#       output.png  default packaging/screenshot.png
#   bash tools/make_screenshot.sh --check program committed.png
#       takes the screenshot into a temporary file and fails while it differs from the
#       committed one by a single pixel
#
# Needs xvfb, xdotool and imagemagick (scripts/install-deps.sh). The PNG is written without
# time stamps, so that the same window gives the same file.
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

# Without an X server start one and run this script again on it.
if [ -z "${GITTER_SCREENSHOT_DISPLAY:-}" ]; then
  exec env GITTER_SCREENSHOT_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24" \
    bash "$0" ${check:+--check} "$program" "$output"
fi

work=$(mktemp -d)
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work

"$program" >"$work/program.log" 2>&1 &
app_pid=$!
wid=
for _ in $(seq 1 100); do
  wid=$(xdotool search --onlyvisible --name '^Beugung und Interferenz am Gitter$' 2>/dev/null | head -n1 || true)
  [ -n "$wid" ] && break
  kill -0 "$app_pid" 2>/dev/null || { echo "make_screenshot: the program ended: $(cat "$work/program.log")" >&2; exit 1; }
  sleep 0.2
done
[ -n "$wid" ] || { echo "make_screenshot: no window appeared" >&2; exit 1; }

# The panels span (8, 6)–(1009, 713) of the window; the crop keeps 8 pixels around them.
grab() { import -window "$wid" -crop 1017x719+0+0 +repage "$1"; }
# The first computation runs when the window is first activated. Give it 3 s, then take
# pictures until two in a row agree, so that a slow machine does not catch a half-drawn one.
sleep 3
grab "$work/previous.png"
shot=
for _ in $(seq 1 20); do
  sleep 0.5
  grab "$work/current.png"
  if [ "$(compare -metric AE "$work/previous.png" "$work/current.png" null: 2>&1 || true)" = 0 ]; then
    shot=$work/current.png
    break
  fi
  mv "$work/current.png" "$work/previous.png"
done
[ -n "$shot" ] || { echo "make_screenshot: the window did not settle" >&2; exit 1; }

if [ -n "$check" ]; then
  differing=$(compare -metric AE "$output" "$shot" null: 2>&1 || true)
  if [ "$differing" != 0 ]; then
    cp "$shot" /tmp/gitterbeugung_screenshot_now.png
    echo "make_screenshot: $output differs from the window in $differing pixels" \
         "(now: /tmp/gitterbeugung_screenshot_now.png); run tools/make_screenshot.sh" >&2
    exit 1
  fi
  echo "screenshot up to date"
else
  convert "$shot" -strip -define png:exclude-chunks=date,time "$output"
  echo "written: $output ($(identify -format '%wx%h' "$output"))"
fi
