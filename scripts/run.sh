#!/usr/bin/env bash
# Installs what is missing, builds Lumrik and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
# The compiler the tests build with (scripts/test_build.sh), so what runs is what was tested.
cmake -S . -B build/release -G Ninja -DCMAKE_CXX_COMPILER=clang++-16 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLUMRIK_BUILD_TESTS=OFF
cmake --build build/release
exec build/release/src/lumrik "$@"
