#!/usr/bin/env bash
# Builds the fuzz targets in the test tree (scripts/test_build.sh) and runs every target side by side for
# LUMRIK_FUZZ_SECONDS each (default 20) from its seed corpus, with leak detection, then prints each
# target's coverage. The test suite (scripts/test.sh) runs the same targets as its "fuzz" tests.
set -euo pipefail
cd "$(dirname "$0")/.."
targets=()
for source in fuzz/*.cpp; do
    name=${source##*/}
    targets+=("lumrik_fuzz_${name%.cpp}")
done
scripts/test_build.sh "${targets[@]}"
export LUMRIK_FUZZ_SECONDS=${LUMRIK_FUZZ_SECONDS:-20}
source scripts/sanitizer_env.sh
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
for target in "${targets[@]}"; do
    echo "${target#lumrik_fuzz_}"
done | xargs -P "${LUMRIK_JOBS:-$(nproc)}" -I{} sh -c \
    'fuzz/run_one.sh build/test/fuzz/lumrik_fuzz_{} {} >"$0/{}.out" 2>&1; echo $? >"$0/{}.status"' "$results"
failed=0
echo "== coverage after ${LUMRIK_FUZZ_SECONDS}s per target"
for target in "${targets[@]}"; do
    name=${target#lumrik_fuzz_}
    head -1 "$results/$name.out"
    if [ "$(cat "$results/$name.status")" != 0 ]; then
        failed=$((failed + 1))
        tail -n +2 "$results/$name.out"
    fi
done
echo "fuzz: $((${#targets[@]} - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
