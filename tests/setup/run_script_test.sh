#!/usr/bin/env bash
# scripts/run.sh in a fresh copy of the tree (the files a clone would hold, without any build):
# it must install, build and start the program with the arguments it is given. The run exports
# the white-light picture and ends, which must equal this build's export of the same setting.
#
#   run_script_test.sh <source tree> <gitterbeugung of this build>
set -euo pipefail
root=$1 program=$2
source "$root/tests/desktop_locale.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/clone"
git -C "$root" ls-files -z | (cd "$root" && xargs -0 tar cf -) | tar xf - -C "$work/clone"
# The export needs no display; should the arguments not reach the program, it would open its
# window on the offscreen platform and never end: the time limit turns that into a failure.
QT_QPA_PLATFORM=offscreen timeout 900 bash "$work/clone/scripts/run.sh" --source white --export "$work/run.png" \
  >"$work/run.log" 2>&1 || {
  tail -n 30 "$work/run.log"
  echo "FAIL: scripts/run.sh did not start the program and end (status $?)" >&2
  exit 1
}
"$program" --source white --export "$work/expected.png"
if ! cmp -s "$work/run.png" "$work/expected.png"; then
  echo "FAIL: the picture of scripts/run.sh --source white differs from the build's own" >&2
  exit 1
fi
echo "scripts/run.sh built and started the program in a fresh tree, with its arguments"
