#!/usr/bin/env bash
# Installs what is missing, builds the web page (build-web/site/) and serves it on this machine
# only: http://localhost:8000/ (PORT overrides the port).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --web
bash scripts/build-web.sh
port=${PORT:-8000}
echo "Die Seite: http://localhost:$port/  (Strg+C beendet den Server)"
# Python's server knows .wasm as application/wasm; the page also loads it when a server does not.
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site
