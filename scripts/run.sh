#!/usr/bin/env bash
# Installs what is missing, builds Lumrik and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMRIK_BUILD_TESTS=OFF
cmake --build build/release
exec build/release/src/lumrik "$@"
