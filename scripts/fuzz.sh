#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time from its seed corpus.
# LUMRIK_FUZZ_SECONDS sets the time per target (default 20).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
seconds=${LUMRIK_FUZZ_SECONDS:-20}
build=build/fuzz
jobs=${LUMRIK_JOBS:-$(nproc)}
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMRIK_BUILD_TESTS=OFF \
    -DLUMRIK_BUILD_FUZZ=ON -DLUMRIK_SANITIZE=ON
targets=()
for source in fuzz/*.cpp; do
    name=${source##*/}
    targets+=("lumrik_fuzz_${name%.cpp}")
done
cmake --build "$build" --target "${targets[@]}"
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
passed=0
failed=0
for target in "$build"/fuzz/lumrik_fuzz_*; do
    [ -f "$target" ] && [ -x "$target" ] || continue
    name=${target##*/lumrik_fuzz_}
    corpus=$(mktemp -d)
    [ -d "fuzz/corpus/$name" ] && cp -r "fuzz/corpus/$name/." "$corpus/"
    echo "== fuzz $name (${seconds}s)"
    if "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$corpus" >"$corpus.log" 2>&1; then
        passed=$((passed + 1))
        grep -E "stat::number_of_executed_units" "$corpus.log" || true
    else
        failed=$((failed + 1))
        tail -40 "$corpus.log"
    fi
    rm -rf "$corpus" "$corpus.log"
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
