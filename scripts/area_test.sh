#!/usr/bin/env bash
# The one-area loop: builds one area's test program in the test tree (build/test, configured by
# scripts/test_build.sh) and runs that area's unit tests as scripts/test.sh runs them: no display, a private
# session bus, the tests' own fonts, the sanitizers' settings (scripts/test_env.sh). The journeys and fuzz
# targets of the area are left out. Extra arguments go to ctest.
#   scripts/area_test.sh markets              build lumrik_markets_tests, run the tests labelled markets
#   scripts/area_test.sh markets -R Alert     only the tests whose names hold "Alert"
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 1 ]; then
    echo "usage: scripts/area_test.sh AREA [ctest arguments]   (AREA: a folder of tests/, e.g. markets)" >&2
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
# A tree configured before is only rebuilt (cmake configures again by itself when a CMakeLists.txt changed).
if [ -f "$build/build.ninja" ]; then
    cmake --build "$build" --parallel "$jobs" --target "lumrik_${area}_tests"
else
    scripts/test_build.sh "lumrik_${area}_tests"
fi

source scripts/test_env.sh
exec dbus-run-session -- ctest --test-dir "$build" --output-on-failure -j "$jobs" -L "^${area}\$" -LE '^(e2e|fuzz)$' "$@"
