#!/usr/bin/env bash
# Installs what is missing, builds the program alone (as a packager does: no tests, benchmarks or
# web page) and starts it with this script's arguments:
#   bash scripts/run.sh --source white --slits 5
# It builds in build/ like the test command (which turns the tests on again), so that either
# reuses what the other compiled.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --program
cmake --preset default -DBUILD_TESTING=OFF >/dev/null
cmake --build --preset default -j "$(nproc)" --target gitterbeugung
# The build writes down where it put the program, so this follows the build's layout.
exec "$(cat build/program-path.txt)" "$@"
