#!/usr/bin/env bash
# The page's script as TypeScript checks it: every module of web/ (// @ts-check, strict, with
# the shapes of the module's JSON and of gitterbeugung.js from JSDoc and web/*.d.ts), no output.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/npm_packages.sh"
"$here/node_modules/.bin/tsc" --project "$here/../../web/tsconfig.json"
echo "type_check: the page's modules check without error"
