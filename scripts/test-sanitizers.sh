#!/usr/bin/env bash
# Builds everything once more with clang++-14 and AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer (preset "asan", in build-asan/) and runs the C++ suite there: unit,
# widget, identity, real-window and screen-reader tests, so that the window's accessibility code
# runs instrumented. The page's WebAssembly, valgrind and the package gain nothing from the
# sanitizers and run in the normal build only. This is also the project's build with a second
# compiler. The preset's test environment makes every sanitizer report fatal and names the
# leak suppressions (tests/sanitizers/lsan.supp), so any finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc)"
ctest --preset asan -j "$(nproc)" --timeout 900
