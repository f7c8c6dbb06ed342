#!/usr/bin/env bash
# The whole project built with clang and its unit and widget tests run there: it must build
# with a second compiler (a packager's), and the exact results must not depend on one
# compiler's code generation (x87 register use, contraction, constant folding of long double).
#
#   bash tests/clang/clang_tests.sh CLANGXX SOURCE_DIR WORK_DIR
#
# Configures a build of its own in WORK_DIR (kept between runs, so a second run only rebuilds
# what changed), builds everything (program, tools, tests and benchmarks) and runs the tests
# labelled unit or widget, the widget tests under the German locale the users have. Left out
# are the slow ones (identity shards, soak run), which the normal build runs; of the identity
# tests the corner cases run here. The real window (Xvfb), valgrind, the page and the package
# are the normal build's. Exits non-zero on any failure. GITTER_CLANG_JOBS sets the parallel
# compile jobs and tests (default: every processor); the whole run is niced so that it stays
# out of the way of interactive work.
set -euo pipefail

if [[ $# -ne 3 ]]; then
    echo "usage: $0 CLANGXX SOURCE_DIR WORK_DIR" >&2
    exit 2
fi
clangxx=$1
source_dir=$2
work_dir=$3
jobs=${GITTER_CLANG_JOBS:-$(nproc)}

nice cmake -S "$source_dir" -B "$work_dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_COMPILER="$clangxx" \
    -DGITTER_X11_TESTS=OFF \
    -DGITTER_MEMCHECK_TESTS=OFF \
    -DGITTER_WEB_TESTS=OFF \
    -DGITTER_PACKAGE_TEST=OFF
nice cmake --build "$work_dir" -j "$jobs"

status=0
echo "== unit tests (clang)"
nice ctest --test-dir "$work_dir" -L unit -LE slow -j "$jobs" --output-on-failure || status=1
echo "== widget tests (clang, de_DE.UTF-8)"
LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 nice ctest --test-dir "$work_dir" -L widget -LE slow -j "$jobs" \
    --output-on-failure || status=1
echo "== identity_tests, corner cases (clang)"
nice "$work_dir/tests/identity_tests" --gtest_filter='*Identity.Corners' || status=1
exit $status
