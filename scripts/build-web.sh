#!/usr/bin/env bash
# Builds the web page into build-web/site/ with Debian's emscripten: the core and the session
# compiled to WebAssembly, the page, its texts and pictures. emscripten's system libraries come
# compiled with Debian's package; the first build on a machine takes about a minute and a half on
# two cores.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
# Debian's emscripten keeps a read-only cache. Ours lives in the user's cache folder, outside
# any clone, so that every clone and every later run on this machine reuses whatever system
# library emscripten compiles there (GITTER_EM_CACHE names another place). Its optimiser needs
# Node's acorn from Debian's node modules.
em_cache=${GITTER_EM_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/gitterbeugung/em-cache}
mkdir -p "$em_cache"
# Debian's package ships the system libraries compiled, in that read-only cache: a new cache of
# ours starts with links to them, so that emscripten compiles only what they lack. The page
# links nothing they lack (libc, libc++, libc++abi, compiler-rt, dlmalloc and the small ones
# emscripten always links, in their LTO build), and its files come out the same, byte for byte,
# as with the libraries compiled here, which took seven of the first build's nine minutes on two
# cores. emscripten never writes to a library it finds, and erasing the cache removes the links,
# not Debian's files.
debian_libraries=/usr/share/emscripten/cache/sysroot/lib/wasm32-emscripten
if [ ! -e "$em_cache/sysroot/lib/wasm32-emscripten" ] && [ -d "$debian_libraries" ]; then
  mkdir -p "$em_cache/sysroot/lib"
  cp -rs "$debian_libraries" "$em_cache/sysroot/lib/"
fi
export EM_CACHE=$em_cache EM_FROZEN_CACHE= NODE_PATH=/usr/share/nodejs EMCC_CORES=2
mkdir -p build-web
if [ ! -f build-web/CMakeCache.txt ]; then
  # Release; the top-level CMakeLists.txt adds -O3 and link-time optimisation. CMake's checks of
  # the compiler build static libraries, not programs: linking a test program at -O0 would make
  # emscripten compile a second, debug set of its system libraries that the page never uses.
  emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O3 -DNDEBUG" \
    -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY
fi
# The site by default; "web_bench" adds the browser benchmark's module (bench/web_bench.mjs).
cmake --build build-web -j 2 --target "${@:-web_site}"
echo "Seite gebaut: $root/build-web/site/"
