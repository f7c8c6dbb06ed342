#!/usr/bin/env bash
# The core's tests with the software extended type in place of the x87 unit: the curves,
# strips and reference pictures must come out exactly as with the x87 unit.
#
#   bash tests/soft/core_tests_soft.sh SOURCE_DIR WORK_DIR [SCENE_PICTURES]
#
# One build stands for every platform whose long double is not the x87 format, with the paths
# the x87 build leaves untried: GCC's -mlong-double-64 (long double is plain double, as with MSVC
# and on Apple silicon), so the core computes with the software type and reads its literals from
# their text; the software type's functions from MPFR (GITTER_BINARY128=OFF), as where there is
# no binary128; its exact results in two 64-bit words (GITTER_TWO_WORDS), as in the page and
# where there is no unsigned __int128. The binary128 functions are the page's own, whose scenes
# the web tests compare with the x87 build's; both kinds of function are held to correct
# rounding by the software type's tests in the normal build. Libraries built for the 80-bit
# long double (the C++ and C libraries, gtest, Qt) are only safe where no long double crosses
# into them; the core's own long double use ends where Extended begins, and the tests run here
# pass none.
#
# Given the x87 build's scene_pictures, the page's scenes (tests/web/scenes.txt) are also run
# in this build and their plot pictures, strip colours and control states compared byte for
# byte.
#
# Configures a build of its own in WORK_DIR (kept between runs, so a second run only rebuilds
# what changed), builds core_tests, session_tests and identity_tests and runs them; of the
# identity tests only the corner cases, since the straightforward reference renderers they
# compare with take minutes a shard in software arithmetic. Exits non-zero on any failure.
# GITTER_SOFT_JOBS sets the parallel compile jobs (default: every processor); the whole run is
# niced so that it stays out of the way of interactive work. Line tables only (-g1): nothing
# reads more, and full debug information costs a third of the compile.
set -euo pipefail

variant=(-DGITTER_BINARY128=OFF "-DCMAKE_CXX_FLAGS=-mlong-double-64 -DGITTER_TWO_WORDS=1")
name="software extended type: long double 64, MPFR, two words"
if [[ $# -lt 2 || $# -gt 3 ]]; then
    echo "usage: $0 SOURCE_DIR WORK_DIR [SCENE_PICTURES]" >&2
    exit 2
fi
source_dir=$1
work_dir=$2
x87_scenes=${3:-}
jobs=${GITTER_SOFT_JOBS:-$(nproc)}

nice cmake -S "$source_dir" -B "$work_dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
    "${variant[@]}" \
    -DGITTER_BENCHMARKS=OFF \
    -DGITTER_X11_TESTS=OFF \
    -DGITTER_MEMCHECK_TESTS=OFF \
    -DGITTER_PACKAGE_TEST=OFF
targets=(core_tests session_tests identity_tests)
[[ -n $x87_scenes ]] && targets+=(scene_pictures)
nice cmake --build "$work_dir" --target "${targets[@]}" -j "$jobs"

status=0
for test in core_tests session_tests; do
    echo "== $test ($name)"
    nice "$work_dir/tests/$test" || status=1
done
echo "== identity_tests, corner cases ($name)"
nice "$work_dir/tests/identity_tests" --gtest_filter='*Identity.Corners' || status=1

if [[ -n $x87_scenes ]]; then
    echo "== the page's scenes, x87 against $name"
    out=$(mktemp -d)
    trap 'rm -rf "$out"' EXIT
    mkdir "$out/x87" "$out/soft"
    scenes=$source_dir/tests/web/scenes.txt background=$source_dir/resources/background.png
    "$x87_scenes" "$scenes" "$background" "$out/x87"
    nice "$work_dir/tests/web/scene_pictures" "$scenes" "$background" "$out/soft"
    if diff -r "$out/x87" "$out/soft" >/dev/null && [[ -n $(ls "$out/x87") ]]; then
        echo "$(ls "$out/x87" | wc -l) files identical"
    else
        diff -rq "$out/x87" "$out/soft" || true
        status=1
    fi
fi
exit $status
