#!/usr/bin/env bash
# The English translation is complete and current: lupdate, run over the sources with the
# options of the build's update_translations target, finds no text that the committed .ts lacks
# or no longer needs, and every text there has its English.
#
#   translations_complete.sh <lupdate> <gitterbeugung_en.ts> <include-dir> <source>...
set -euo pipefail
lupdate=$1 committed=$2 include=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$committed" "$work/current.ts"
"$lupdate" -silent -I "$include" -source-language de -locations none -no-obsolete \
    "$@" -ts "$work/current.ts"
if ! cmp -s "$committed" "$work/current.ts"; then
    echo "FAIL: $committed is not up to date with the sources; run the target update_translations" >&2
    diff -u "$committed" "$work/current.ts" >&2 || true
    exit 1
fi
if grep -n 'type="unfinished"' "$committed" >&2; then
    echo "FAIL: texts without an English translation (above)" >&2
    exit 1
fi
echo "translations_complete: $(grep -c '<message' "$committed") texts, all translated"
