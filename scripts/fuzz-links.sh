#!/usr/bin/env bash
# Fuzzes a lesson's setting where it comes from outside: a page's address (SettingFromQuery, which a
# link, a QR code or a stranger's page reaches) and the program's command line (SetUpLanguage and
# ReadCommandLine), each with libFuzzer for a bounded time, the two side by side.
#
#   scripts/fuzz-links.sh [seconds]      (default 60; CI runs it from scripts/test.sh)
#
# The core and the session are built by the project's CMake with clang++-14, AddressSanitizer,
# UndefinedBehaviorSanitizer (GITTER_SANITIZED_BUILD, asserts on) and libFuzzer's coverage, in
# build-fuzz/links/; the two targets (tests/fuzz/link_fuzzer.cpp, command_line_fuzzer.cpp) are
# linked against it, the command line's with Qt Core. Their contracts are in
# tests/fuzz/preset_contract.h and command_line_contract.h.
#
# First every earlier finding (tests/fuzz/link_regressions, command_line_regressions) is run once,
# then each fuzzer mutates the README's examples (tests/fuzz/link_seeds, command_line_seeds) with
# its dictionary (link.dict, command_line.dict). A broken contract, crash, leak, sanitizer report,
# an input slower than the timeout or a run over the memory limit fails the script and leaves the
# input in build-fuzz/findings/: fix the parser, then add the input to the regressions folder under
# a name that says what it is.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

seconds=${1:-60}
out=build-fuzz
libs=$out/links
CXX=clang++-14
# An input applies its preset to a fresh session at most once: a few curves, some 50 ms under the
# sanitizers. Ten seconds is a hang.
timeout_s=10
rss_limit_mb=2048
# A query or argument list of a few kilobytes already holds hundreds of items; longer inputs only
# repeat them (the corpus test reads a megabyte-long query once).
max_len=4096
flags=("-fsanitize=address,undefined" -fno-sanitize-recover=all -fno-omit-frame-pointer -O1 -g1)

cmake -S . -B "$libs" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER="$CXX" \
    -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DGITTER_SANITIZED_BUILD=ON -DBUILD_TESTING=OFF -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
nice -n 10 cmake --build "$libs" --target session -j "$(nproc)"
core=("$libs/session/libsession.a" "$libs/plot/libplot.a" "$libs/pattern/libpattern.a" "$libs/model/libmodel.a")

# The targets' own sources, each compiled once (through ccache where the project's builds use it),
# then linked with libFuzzer's driver; the command line's with Qt Core.
launcher=()
if command -v ccache >/dev/null; then
    launcher=(env CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1 ccache)
fi
# shellcheck disable=SC2207 # pkg-config prints several words on purpose
qt_flags=($(pkg-config --cflags Qt6Core)) qt_libs=($(pkg-config --libs Qt6Core))
objects=$libs/fuzz
mkdir -p "$objects" "$out/findings"
pids=()
for source in link_fuzzer preset_contract command_line_fuzzer command_line_contract ui/command_line ui/language; do
    [[ $source == */* ]] || source=tests/fuzz/$source
    nice -n 10 "${launcher[@]}" "$CXX" -std=c++20 "${flags[@]}" -fsanitize=fuzzer-no-link -fPIC -I. "${qt_flags[@]}" \
        -c "$source.cpp" -o "$objects/${source//\//_}.o" &
    pids+=($!)
done
for pid in "${pids[@]}"; do
    wait "$pid"
done
nice -n 10 "$CXX" "${flags[@]}" -fsanitize=fuzzer "$objects"/tests_fuzz_{link_fuzzer,preset_contract}.o "${core[@]}" \
    -pthread -o "$out/link_fuzzer"
nice -n 10 "$CXX" "${flags[@]}" -fsanitize=fuzzer "$objects"/tests_fuzz_{command_line_fuzzer,command_line_contract,preset_contract}.o \
    "$objects"/ui_{command_line,language}.o "${core[@]}" "${qt_libs[@]}" -pthread -o "$out/command_line_fuzzer"

# fuzz <target> <log> <libFuzzer arguments…>
fuzz() {
    local target=$1 log=$2
    shift 2
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "$out/$target" -timeout="$timeout_s" -rss_limit_mb="$rss_limit_mb" -max_len="$max_len" \
        -artifact_prefix="$out/findings/$target-" "$@" >"$log" 2>&1 || {
        tail -n 60 "$log"
        echo "Fuzzing: Fund in $out/findings/ (Protokoll: $log)." >&2
        return 1
    }
}

# Every earlier finding once (the normal build checks them too, in link_corpus_test). With none,
# libFuzzer would have no file to run, so the step is left out.
shopt -s nullglob
declare -A found
for target in link command_line; do
    regressions=("tests/fuzz/${target}_regressions"/*)
    found[$target]=${#regressions[@]}
    if ((${#regressions[@]})); then
        fuzz ${target}_fuzzer "$out/${target}_regressions.log" "${regressions[@]}"
    fi
done

# Then both fuzzers side by side, each from its seeds, into a corpus of its own. The corpus starts
# empty each run: every unit kept applies a preset of its own at start-up, and a few hundred from
# an earlier run would spend the minute replaying them (the seeds reach the parsers' coverage
# again within seconds).
status=0
pids=()
for target in link command_line; do
    rm -rf "$out/${target}_corpus"
    mkdir -p "$out/${target}_corpus"
    fuzz ${target}_fuzzer "$out/${target}_fuzz.log" -max_total_time="$seconds" -print_final_stats=1 \
        -dict=tests/fuzz/$target.dict "$out/${target}_corpus" tests/fuzz/${target}_seeds &
    pids+=($!)
done
for pid in "${pids[@]}"; do
    wait "$pid" || status=1
done
((status == 0)) || exit 1
for target in link command_line; do
    log=$out/${target}_fuzz.log
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1)
    echo "Fuzzing $target: ${found[$target]} Funde von früher geprüft, $runs Eingaben in $seconds s ($coverage), keine neuen Funde."
done
