#!/usr/bin/env bash
# Builds everything once more with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer
# (preset "asan", in build-asan/) and runs the whole test suite there, the real-window tests
# included. The preset's test environment makes every sanitizer report fatal and names the
# leak suppressions (tests/sanitizers/lsan.supp), so any finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc)"
ctest --preset asan -j "$(nproc)" --timeout 900
