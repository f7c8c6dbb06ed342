#!/usr/bin/env bash
# The web tests: builds the page, makes the desktop's pictures of the same scenes, and drives
# the page in headless Debian Chromium (never a downloaded browser).
#
#   run.sh <scene_pictures> <gitterbeugung>
set -euo pipefail
scene_pictures=$1 program=$2
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$root/tests/desktop_locale.sh"
bash "$root/scripts/build-web.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/references"
"$scene_pictures" "$here/scenes.txt" "$root/resources/background.png" "$work/references"
"$program" --export "$work/export.png"

bash "$here/npm_packages.sh"
cd "$here"
SITE=$root/build-web/site REFERENCES=$work/references EXPORT=$work/export.png \
  node --test --test-concurrency=1 page_test.mjs screens_test.mjs offline_test.mjs
