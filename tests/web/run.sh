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

cd "$here"
export PUPPETEER_SKIP_DOWNLOAD=1 PUPPETEER_SKIP_CHROME_DOWNLOAD=1
[ -d node_modules/puppeteer-core ] || npm ci --no-audit --no-fund
SITE=$root/build-web/site REFERENCES=$work/references EXPORT=$work/export.png \
  node --test --test-concurrency=1 page_test.mjs
