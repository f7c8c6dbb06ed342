#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (unit, widget and real-window tests;
# the real-window tests start their own X server with xvfb-run).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
cd build
ctest --output-on-failure -j "$(nproc)" --timeout 900
bash ../scripts/test-sanitizers.sh # the suite again under ASan, LSan and UBSan (build-asan/, about 15 min)
# About 75 s: the JPEG decoder under libFuzzer for 60 s (clang build of its own in build-fuzz/).
bash ../scripts/fuzz-decoder.sh 60
