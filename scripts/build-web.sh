#!/usr/bin/env bash
# Builds the web page into build-web/site/ with Debian's emscripten: the core and the session
# compiled to WebAssembly, the page, its texts and pictures. The first build also compiles
# emscripten's system libraries into build-web/em-cache (several minutes, once).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
# Debian's emscripten keeps a read-only cache; ours lives in the build folder. Its optimiser
# needs Node's acorn from Debian's node modules.
export EM_CACHE=$root/build-web/em-cache EM_FROZEN_CACHE= NODE_PATH=/usr/share/nodejs EMCC_CORES=2
mkdir -p build-web
if [ ! -f build-web/CMakeCache.txt ]; then
  # -O2 as the desktop build; -O3 and SIMD are untried (README, Performance).
  emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG"
fi
cmake --build build-web -j 2 --target gitterbeugung_web
echo "Seite gebaut: $root/build-web/site/"
