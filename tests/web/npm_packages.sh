#!/usr/bin/env bash
# The web tests' npm packages (package-lock.json: the browser driver and the type checker),
# installed into tests/web/node_modules when one is missing. Never a downloaded browser: the
# tests drive Debian's Chromium and Firefox ESR.
set -euo pipefail
cd "$(dirname "$0")"
export PUPPETEER_SKIP_DOWNLOAD=1 PUPPETEER_SKIP_CHROME_DOWNLOAD=1
if ! npm ls --depth=0 >/dev/null 2>&1; then
  npm ci --no-audit --no-fund
fi
