#!/usr/bin/env bash
# scripts/web.sh as the README gives it: it builds the page (already built by the test web_build,
# so nothing is compiled again) and serves it; the page, its module and its script must answer.
#
#   web_script_test.sh <source tree>
set -euo pipefail
root=$1
work=$(mktemp -d)
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
PORT=$port setsid bash "$root/scripts/web.sh" >"$work/web.log" 2>&1 &
server=$!
trap 'kill -- -$server 2>/dev/null || true; rm -rf "$work"' EXIT

# Until the server answers, or the script has ended without serving (the build may take a while).
answers() { python3 -c 'import sys, urllib.request; urllib.request.urlopen(sys.argv[1], timeout=5)' "$1" 2>/dev/null; }
for _ in $(seq 600); do
  answers "http://127.0.0.1:$port/" && break
  kill -0 "$server" 2>/dev/null || { cat "$work/web.log"; echo "FAIL: scripts/web.sh ended without serving" >&2; exit 1; }
  sleep 1
done
# The page, its script and its module, each whole: as many bytes as the built file holds.
python3 - "$port" "$root/build-web/site" <<'PY'
import pathlib, sys, urllib.request
port, site = sys.argv[1], pathlib.Path(sys.argv[2])
for name in ["index.html", "main.js", "gitterbeugung.js", "gitterbeugung.wasm"]:
    body = urllib.request.urlopen(f"http://127.0.0.1:{port}/{name}", timeout=10).read()
    if body != (site / name).read_bytes():
        sys.exit(f"FAIL: /{name} is not the built file")
if b"<title>Beugung und Interferenz am Gitter</title>" not in urllib.request.urlopen(f"http://127.0.0.1:{port}/").read():
    sys.exit("FAIL: / is not the page")
PY
echo "scripts/web.sh served the page on port $port"
