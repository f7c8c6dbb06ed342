#!/usr/bin/env bash
# The core's tests built with clang and run: the exact results must not depend on one
# compiler's code generation (x87 register use, contraction, constant folding of long double).
#
#   bash tests/clang/core_tests_clang.sh CLANGXX SOURCE_DIR WORK_DIR
#
# Configures a build of its own in WORK_DIR (kept between runs, so a second run only rebuilds
# what changed), builds core_tests and identity_tests and runs both. Exits non-zero on any
# failure. GITTER_CLANG_JOBS sets the parallel compile jobs (default: every processor); the
# whole run is niced so that it stays out of the way of interactive work.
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
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER="$clangxx" \
    -DGITTER_BENCHMARKS=OFF \
    -DGITTER_X11_TESTS=OFF \
    -DGITTER_MEMCHECK_TESTS=OFF \
    -DGITTER_PACKAGE_TEST=OFF
nice cmake --build "$work_dir" --target core_tests identity_tests -j "$jobs"

status=0
for test in core_tests identity_tests; do
    echo "== $test (clang)"
    nice "$work_dir/tests/$test" || status=1
done
exit $status
