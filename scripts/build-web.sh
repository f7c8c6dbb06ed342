#!/usr/bin/env bash
# Builds the web page into build-web/site/ with Debian's emscripten: the core and the session
# compiled to WebAssembly, the page, its texts and pictures. The first build on a machine also
# compiles emscripten's system libraries (about ten minutes on two cores, once per machine).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
# Debian's emscripten keeps a read-only cache. Ours lives in the user's cache folder, outside
# any clone, so that every clone and every later run on this machine reuses the compiled system
# libraries (GITTER_EM_CACHE names another place). Its optimiser needs Node's acorn from
# Debian's node modules.
em_cache=${GITTER_EM_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/gitterbeugung/em-cache}
mkdir -p "$em_cache"
export EM_CACHE=$em_cache EM_FROZEN_CACHE= NODE_PATH=/usr/share/nodejs EMCC_CORES=2
mkdir -p build-web
if [ ! -f build-web/CMakeCache.txt ]; then
  # Release; the top-level CMakeLists.txt adds -O3 and link-time optimisation. CMake's checks of
  # the compiler build static libraries, not programs: linking a test program at -O0 would make
  # emscripten compile a second, debug set of its system libraries that the page never uses.
  emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O3 -DNDEBUG" \
    -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY
fi
cmake --build build-web -j 2 --target web_site
echo "Seite gebaut: $root/build-web/site/"
