#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (unit, widget, real-window, screen-reader
# and web tests; the real-window tests start their own X servers). Each stage prints its time
# when it ends, and the run ends with a table of them, so that the next slow stage is seen.
set -euo pipefail
cd "$(dirname "$0")/.."

times=()
stage() { # name command...
  local name=$1 start=$SECONDS status=0 failed=""
  shift
  echo "== $name"
  "$@" || status=$?
  ((status)) && failed="  failed with status $status"
  times+=("$(printf '%-44s %5d s%s' "$name" $((SECONDS - start)) "$failed")")
  echo "== $name: $((SECONDS - start)) s$failed"
  if ((status)); then
    printf '%s\n' "${times[@]}"
    exit "$status"
  fi
}

stage "install missing packages" bash scripts/install-deps.sh
stage "build" bash scripts/build.sh
stage "tests" ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 900
# The C++ once more under ASan, LSan and UBSan (build-asan/); see the script for what it runs.
stage "tests under the sanitizers" bash scripts/test-sanitizers.sh
# The fuzzers, each for 60 s, side by side: the JPEG decoder (clang build of its own in
# build-fuzz/), and a lesson's preset from a page's address and from the command line (two
# fuzzers, clang build of their own in build-fuzz/links/).
fuzzing() {
  local decoder=0 presets=0
  bash scripts/fuzz-decoder.sh 60 &
  bash scripts/fuzz-links.sh 60 || presets=$?
  wait $! || decoder=$?
  ((decoder == 0 && presets == 0))
}
stage "fuzzing the JPEG decoder and the lesson presets" fuzzing

echo "== stage times"
printf '%s\n' "${times[@]}"
echo "== all stages passed in $SECONDS s"
