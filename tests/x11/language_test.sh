#!/usr/bin/env bash
# The real program's language on an X server: German on a German system and for the C locale,
# English on any other, --lang overriding either. Each start is recognised by its window title.
#
#   language_test.sh <program>
set -euo pipefail
program=$1
source "$(dirname "$0")/test_session.sh"

German='Beugung und Interferenz am Gitter'
English='Diffraction and Interference at a Grating'
failures=0

expect_title() { # system-locale title arguments...
  local lang=$1 title=$2 wid=
  shift 2
  LANG=$lang LC_ALL= LC_MESSAGES= LANGUAGE= "$program" "$@" >"$work/program.log" 2>&1 &
  app_pid=$!
  for _ in $(seq 1 100); do
    wid=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n1 || true)
    [ -n "$wid" ] && break
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.2
  done
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=
  if [ -n "$wid" ]; then
    echo "ok: LANG=$lang $*: \"$title\""
  else
    echo "FAIL: LANG=$lang $*: no window \"$title\"" >&2
    cat "$work/program.log" >&2
    failures=$((failures + 1))
  fi
}

expect_title de_DE.UTF-8 "$German"
expect_title de_AT.UTF-8 "$German"
expect_title C.UTF-8 "$German"
expect_title en_GB.UTF-8 "$English"
expect_title fr_FR.UTF-8 "$English"
expect_title de_DE.UTF-8 "$English" --lang en
expect_title en_GB.UTF-8 "$German" --lang=de

if ((failures)); then
  echo "$failures failed" >&2
  exit 1
fi
echo "language_test: every start in its language"
