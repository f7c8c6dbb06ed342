#!/usr/bin/env bash
# Builds everything once more with clang++-14 and AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer (preset "asan", in build-asan/) and runs the C++ suite there: unit,
# widget, identity, real-window and screen-reader tests, so that the window's accessibility code
# runs instrumented. The page's WebAssembly, valgrind and the package gain nothing from the
# sanitizers and run in the normal build only. This is also the project's build with a second
# compiler. The preset's test environment makes every sanitizer report fatal and names the
# leak suppressions (tests/sanitizers/lsan.supp), so any finding fails the run.
#
# Of the identity tests only the corner cases and the colour ramp run here. The other shards
# repeat the same strip and curve routines over hundreds of parameter sets to compare numbers,
# which the normal build does; under the sanitizers they run mostly the code paths the corners
# and the unit tests run, at a third of this stage's test time. The benchmarks are not built.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset asan -DGITTER_BENCHMARKS=OFF >/dev/null
cmake --build --preset asan -j "$(nproc)"
ctest --preset asan -j "$(nproc)" --timeout 900 \
  -E '^(Strip|Curve)Identity\.(SlitCounts|RandomShard|RandomScrollPositions|EverySlitCount)' 
