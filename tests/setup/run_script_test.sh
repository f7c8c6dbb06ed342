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
# The export needs no display. Should the arguments not reach the program, it would open its
# window on the offscreen platform and never end: once the program runs, it has a minute.
QT_QPA_PLATFORM=offscreen setsid bash "$work/clone/scripts/run.sh" --source white --export "$work/run.png" \
  >"$work/run.log" 2>&1 &
script=$!
started=
for _ in $(seq 1200); do
  kill -0 "$script" 2>/dev/null || break
  pgrep -f "^$work/clone/build/.*gitterbeugung" >/dev/null && started=${started:-$SECONDS}
  if [ -n "$started" ] && ((SECONDS - started > 60)); then
    kill -- -"$script"
    echo "FAIL: the program started by scripts/run.sh did not end: it did not get the arguments" >&2
    exit 1
  fi
  sleep 0.5
done
if ! wait "$script"; then
  tail -n 30 "$work/run.log"
  echo "FAIL: scripts/run.sh did not build and start the program" >&2
  exit 1
fi
"$program" --source white --export "$work/expected.png"
if ! cmp -s "$work/run.png" "$work/expected.png"; then
  echo "FAIL: the picture of scripts/run.sh --source white differs from the build's own" >&2
  exit 1
fi
echo "scripts/run.sh built and started the program in a fresh tree, with its arguments"
