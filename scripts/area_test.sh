#!/usr/bin/env bash
# The one-area loop: builds one area's test program in the test tree (build/test, configured by
# scripts/test_build.sh) and runs that area's unit tests as scripts/test.sh runs them: no display, a private
# session bus, the tests' own fonts, the sanitizers' settings (scripts/test_env.sh). The journeys and fuzz
# targets of the area are left out. Extra arguments go to ctest.
#   scripts/area_test.sh markets              build lumrik_markets_tests, run the tests labelled markets
#   scripts/area_test.sh markets -R Alert     only the tests whose names hold "Alert"
# A host's tests that show the features as the program registers them (tests/notch/registered/) are a program
# of their own over the composition root: its own tests are built and run first, then that program is built
# and its tests run. --own leaves the second program out, building nothing above the host.
#   scripts/area_test.sh notch                lumrik_notch_tests, then lumrik_notch_registered_tests
#   scripts/area_test.sh --own notch          lumrik_notch_tests alone
set -euo pipefail
cd "$(dirname "$0")/.."
own=false
if [ "${1:-}" = --own ]; then
    own=true
    shift
fi
if [ $# -lt 1 ]; then
    echo "usage: scripts/area_test.sh [--own] AREA [ctest arguments]   (AREA: a folder of tests/, e.g. markets)" >&2
    exit 2
fi
area=$1
shift
build=build/test
jobs=${LUMRIK_JOBS:-$(nproc)}
if [ ! -d "tests/$area" ]; then
    echo "no test area tests/$area" >&2
    exit 2
fi

# build TARGET: a tree configured before is only rebuilt (cmake configures again by itself when a
# CMakeLists.txt changed).
build() {
    if [ -f "$build/build.ninja" ]; then
        cmake --build "$build" --parallel "$jobs" --target "$1"
    else
        scripts/test_build.sh "$1"
    fi
}
# run LABEL EXCLUDED [ctest arguments]: the tests labelled LABEL but for the journeys, the fuzz targets and
# those labelled EXCLUDED.
run() {
    local label=$1 excluded=$2
    shift 2
    (source scripts/test_env.sh &&
        dbus-run-session -- ctest --test-dir "$build" --output-on-failure -j "$jobs" -L "^${label}\$" \
            -LE "^(e2e|fuzz${excluded})\$" "$@")
}

# An area whose tests are all in registered/ has no program of its own. Its own tests go first: a failure
# there stops before the program over the composition root is built.
if [ -n "$(find "tests/$area" -path "tests/$area/registered" -prune -o -name '*.cpp' -print -quit)" ]; then
    build "lumrik_${area}_tests"
    run "$area" "|${area}_registered" "$@"
fi
if [ -d "tests/$area/registered" ] && ! $own; then
    build "lumrik_${area}_registered_tests"
    run "${area}_registered" "" "$@"
fi
