#!/usr/bin/env bash
# The web tests: builds the page, makes the desktop's pictures of the same scenes, and drives
# the page in headless Debian Chromium, or with "firefox" shows the scenes in Debian's Firefox ESR
# (never a downloaded browser).
#
#   run.sh <scene_pictures> <gitterbeugung> <marked_exports> [chromium|firefox]
set -euo pipefail
scene_pictures=$1 program=$2 marked_exports=$3 engine=${4:-chromium}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$root/tests/desktop_locale.sh"
bash "$root/scripts/build-web.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/references"
"$scene_pictures" "$here/scenes.txt" "$root/resources/background.png" "$work/references"
"$program" --export "$work/export.png"
# The window's exports with the order marks shown, for the settings the page's test opens.
mkdir "$work/marked"
for setting in "startup:" "white:source=white" "helium-five:source=helium&slits=5"; do
  "$marked_exports" "$work/marked/${setting%%:*}.png" "${setting#*:}"
done
# The teaching aids alone, together, without and with the projector: pictures and drawing lists.
for aids in o m f w wr ofwmr op mp fp wp wrp ofwmrp p; do
  "$marked_exports" "$work/marked/lab-$aids.png" "" "$aids" "$work/marked/lab-$aids.json"
done

# The curves files the page's "Daten speichern (CSV)" must equal, under the German locale.
mkdir "$work/csv"
"$program" --csv "$work/csv/startup.csv"
"$program" --source mercury --slits 100 --csv "$work/csv/mercury-100.csv"

bash "$here/npm_packages.sh"
cd "$here"
# The screens and the offline page are the browser's own matters: checked in Chromium alone.
# Each file runs in a browser of its own, two at a time in this order: page_test.mjs, the longest,
# in one, the others one after another beside it.
tests=(page_test.mjs)
[ "$engine" = chromium ] && tests+=(screens_test.mjs offline_test.mjs lab_test.mjs figure_test.mjs sound_test.mjs qr_code_test.mjs)
SITE=$root/build-web/site REFERENCES=$work/references EXPORT=$work/export.png MARKED=$work/marked CSV=$work/csv \
  ENGINE=$engine \
  node --test --test-concurrency=2 "${tests[@]}"
