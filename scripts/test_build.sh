#!/usr/bin/env bash
# Installs what the tests need and builds the test tree build/test: clang with AddressSanitizer and
# UndefinedBehaviorSanitizer, the unit tests, the end-to-end journeys' program (with the test hooks) and the
# fuzz targets (the core library instrumented for them), all from one compile. Arguments are build targets (default: all).
# ccache is used when installed. LUMRIK_FUZZ=OFF leaves the fuzz targets out (a smaller tree).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
build=build/test
jobs=${LUMRIK_JOBS:-$(nproc)}
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs
# A tree configured earlier with another compiler is configured afresh (CMake cannot switch in place).
if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++-16$' "$build/CMakeCache.txt"; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # Files built on the precompiled headers are cached only when the cache overlooks the headers' times
    # and the macros a precompiled header defines; paths below the checkout count relative to it.
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    export CCACHE_BASEDIR=$PWD
fi
# The tree keeps line tables only: enough for the sanitizers' and the debugger's stack traces with file and
# line, at a fifth of the size. LUMRIK_DEBUG_FLAGS=-g keeps everything for a debugging session.
# The libraries are shared here, so the test programs and fuzz targets hold only their own
# code (the tree is some 2 GB instead of 15); LUMRIK_SHARED_LIBS=OFF links every program statically.
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-16 -DCMAKE_BUILD_TYPE=Debug -DLUMRIK_BUILD_TESTS=ON \
    -DLUMRIK_TEST_HOOKS=ON -DLUMRIK_SHARED_LIBS="${LUMRIK_SHARED_LIBS:-ON}" \
    -DCMAKE_CXX_FLAGS_DEBUG="${LUMRIK_DEBUG_FLAGS:--gline-tables-only}" \
    -DLUMRIK_BUILD_FUZZ="${LUMRIK_FUZZ:-ON}" -DLUMRIK_SANITIZE=ON "${launcher[@]}"
if [ $# -gt 0 ]; then
    cmake --build "$build" --target "$@"
else
    cmake --build "$build"
fi
