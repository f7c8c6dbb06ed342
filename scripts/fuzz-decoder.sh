#!/usr/bin/env bash
# Fuzzes the info page's JPEG decoder (ui/jpeg_decoder.cpp) with libFuzzer for a bounded time.
#
#   scripts/fuzz-decoder.sh [seconds]      (default 60; CI runs it from scripts/test.sh)
#
# The project builds with gcc; libFuzzer needs clang, so the fuzzer is one clang++ command of its own
# in build-fuzz/: the decoder and tests/fuzz/jpeg_decoder_fuzzer.cpp with AddressSanitizer (leaks
# included) and UndefinedBehaviorSanitizer, every report fatal. libjpeg is Debian's shared library,
# not instrumented: the fuzzer steers by the decoder's own code and the marker dictionary.
#
# First every earlier finding (tests/fuzz/regressions) is decoded once, then the fuzzer mutates the
# info picture and the seeds of tests/fuzz/seeds (make_fuzz_seeds). A crash, leak, sanitizer report,
# an input slower than the timeout or a run over the memory limit fails the script and leaves the
# input in build-fuzz/findings/: fix the decoder, then add the input to tests/fuzz/regressions under
# a name that says what it is (name_WxH.jpg if it must decode to W × H, otherwise it must be refused).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

seconds=${1:-60}
out=build-fuzz
CXX=clang++-14
# An input at the decoder's limits (4096 × 4096, the most scan work allowed) takes about a second;
# ten means a hang, not a slow picture.
timeout_s=10
# The decoder's own worst case is about 200 MB (a 4096² RGB picture plus libjpeg's coefficient buffers
# for a progressive stream); AddressSanitizer's quarantine and allocator caches add a few hundred more
# (peak seen: 590 MB). A runaway allocation still stops the run.
rss_limit_mb=2048
# Room for the 167 KiB info picture, and not much more: longer inputs only repeat data.
max_len=262144

mkdir -p "$out/corpus" "$out/findings"
# shellcheck disable=SC2046 # pkg-config prints several words on purpose
nice -n 10 "$CXX" -std=c++20 -g -O1 -fPIC -fno-omit-frame-pointer \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -I. $(pkg-config --cflags Qt6Gui libjpeg) \
    tests/fuzz/jpeg_decoder_fuzzer.cpp ui/jpeg_decoder.cpp \
    $(pkg-config --libs Qt6Gui libjpeg) -o "$out/jpeg_decoder_fuzzer"

fuzz() {
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "$out/jpeg_decoder_fuzzer" -timeout="$timeout_s" -rss_limit_mb="$rss_limit_mb" -max_len="$max_len" \
        -artifact_prefix="$out/findings/" "$@" >"$log" 2>&1 || {
        tail -n 80 "$log"
        echo "Fuzzing: Fund in $out/findings/ (Protokoll: $log)." >&2
        exit 1
    }
}

# Every earlier finding once, under the sanitizers (the normal build decodes them in jpeg_corpus_test).
log="$out/regressions.log"
fuzz tests/fuzz/regressions/*
# Then fuzz from the valid streams. The regressions stay out of the corpus: they sit at the decoder's
# limits on purpose, and mutating them would spend the run on half-second inputs.
cp resources/info.jpg "$out/corpus/"
log="$out/fuzz.log"
fuzz -max_total_time="$seconds" -dict=tests/fuzz/jpeg.dict -print_final_stats=1 "$out/corpus" tests/fuzz/seeds
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
echo "Fuzzing: $(ls tests/fuzz/regressions | wc -l) Funde von früher geprüft, $runs Eingaben in $seconds s, keine neuen Funde."
