#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time from its seed corpus, with leak
# detection on. LUMRIK_FUZZ_SECONDS sets the time per target (default 20); at the end every target's
# coverage (libFuzzer's edge count "cov" and feature count "ft") is printed.
# The library under test is instrumented as well: clang-16 is preferred (clang 14 leaves three coroutine
# files of the market-data code uninstrumented, see fuzz/CMakeLists.txt).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
seconds=${LUMRIK_FUZZ_SECONDS:-20}
build=${LUMRIK_FUZZ_BUILD:-build/fuzz}
jobs=${LUMRIK_JOBS:-$(nproc)}
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs
cc=clang cxx=clang++
if command -v clang++-16 >/dev/null; then
    cc=clang-16 cxx=clang++-16
fi
CC=$cc CXX=$cxx cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMRIK_BUILD_TESTS=OFF \
    -DLUMRIK_BUILD_FUZZ=ON -DLUMRIK_SANITIZE=ON
targets=()
for source in fuzz/*.cpp; do
    name=${source##*/}
    targets+=("lumrik_fuzz_${name%.cpp}")
done
cmake --build "$build" --target "${targets[@]}"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
passed=0
failed=0
coverage=()
for target in "$build"/fuzz/lumrik_fuzz_*; do
    [ -f "$target" ] && [ -x "$target" ] || continue
    name=${target##*/lumrik_fuzz_}
    corpus=$(mktemp -d)
    [ -d "fuzz/corpus/$name" ] && cp -r "fuzz/corpus/$name/." "$corpus/"
    echo "== fuzz $name (${seconds}s)"
    if "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -detect_leaks=1 \
        -print_final_stats=1 "$corpus" >"$corpus.log" 2>&1; then
        passed=$((passed + 1))
        grep -E "stat::number_of_executed_units" "$corpus.log" || true
    else
        failed=$((failed + 1))
        tail -40 "$corpus.log"
    fi
    # The last status line carries the final counts: "#N DONE cov: E ft: F corp: ..."
    last=$(grep -E "^#[0-9]+.*cov: " "$corpus.log" | tail -1 || true)
    edges=$(sed -nE 's/.* cov: ([0-9]+).*/\1/p' <<<"$last")
    features=$(sed -nE 's/.* ft: ([0-9]+).*/\1/p' <<<"$last")
    coverage+=("$(printf '%-22s cov %6s  ft %6s' "$name" "${edges:-?}" "${features:-?}")")
    rm -rf "$corpus" "$corpus.log"
done
echo "== coverage after ${seconds}s per target"
printf '%s\n' "${coverage[@]}"
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
