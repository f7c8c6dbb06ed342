#!/usr/bin/env bash
# The core's tests with the software extended type forced on x86 (GITTER_SOFT_EXTENDED): the
# curves, strips and reference pictures must come out exactly as with the x87 unit.
#
#   bash tests/soft/core_tests_soft.sh SOURCE_DIR WORK_DIR
#
# Configures a build of its own in WORK_DIR (kept between runs, so a second run only rebuilds
# what changed), builds core_tests, session_tests and identity_tests and runs them. Exits
# non-zero on any failure. GITTER_SOFT_JOBS sets the parallel compile jobs (default: every
# processor); the whole run is niced so that it stays out of the way of interactive work.
set -euo pipefail

if [[ $# -ne 2 ]]; then
    echo "usage: $0 SOURCE_DIR WORK_DIR" >&2
    exit 2
fi
source_dir=$1
work_dir=$2
jobs=${GITTER_SOFT_JOBS:-$(nproc)}

nice cmake -S "$source_dir" -B "$work_dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DGITTER_SOFT_EXTENDED=ON \
    -DGITTER_BENCHMARKS=OFF \
    -DGITTER_X11_TESTS=OFF \
    -DGITTER_MEMCHECK_TESTS=OFF \
    -DGITTER_PACKAGE_TEST=OFF
nice cmake --build "$work_dir" --target core_tests session_tests identity_tests -j "$jobs"

status=0
for test in core_tests session_tests identity_tests; do
    echo "== $test (software extended)"
    nice "$work_dir/tests/$test" || status=1
done
exit $status
