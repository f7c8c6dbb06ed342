#!/usr/bin/env bash
# desktop-file-validate fails only on errors and prints warnings and hints with exit status 0;
# here anything it has to say about the entry fails, and the categories must be exactly these.
#
#   validate_desktop_entry.sh <file.desktop>
set -euo pipefail
entry=$1
out=$(desktop-file-validate "$entry" 2>&1) || { echo "$out"; exit 1; }
[ -z "$out" ] || { echo "desktop-file-validate: $out"; exit 1; }
grep -qx 'Categories=Education;Physics;' "$entry" ||
  { echo "categories of $entry: $(grep '^Categories=' "$entry" || echo none)"; exit 1; }
echo "desktop entry valid: $entry"
