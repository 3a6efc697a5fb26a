#!/usr/bin/env bash
# Installs what is missing, builds Lumrik, its tests and fuzz targets with AddressSanitizer and
# UndefinedBehaviorSanitizer (scripts/test_build.sh), and runs every test headless on a private D-Bus
# session bus, side by side: unit tests, the journeys (each on an X display of its own) and each fuzz
# target for LUMRIK_FUZZ_SECONDS (default 15). Then the market, settings and notch tests run again under a
# comma-decimal locale.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS=0
scripts/test_build.sh
# The face tests' portraits come from two Debian packages, unpacked, never installed.
scripts/fetch_portraits.sh
echo "== set-up and build: ${SECONDS} s"
build=build/test
jobs=${LUMRIK_JOBS:-$(nproc)}

# No desktop of the caller, nor its settings or fonts.
source scripts/test_env.sh
status=0
# What failed, with the end of its output, gathered after each run for the last lines of the log.
failures=$build/failed_tests.txt
rm -f "$failures"
record_failures() { { echo "== failed $1:"; scripts/test_failures.py "$build"; } >>"$failures"; }
# Stress mode: LUMRIK_STRESS=N runs the journeys N times over (stopping at the first failure) while
# stress-ng keeps every core busy, as a loaded CI machine would.
if [ -n "${LUMRIK_STRESS:-}" ]; then
    stress-ng --cpu "$jobs" --quiet &
    load=$!
    trap 'kill "$load" 2>/dev/null || true' EXIT
    dbus-run-session -- ctest --test-dir "$build" --output-on-failure -j "$jobs" -L '^e2e$' \
        --repeat "until-fail:$LUMRIK_STRESS" "$@" || status=$?
    exit "$status"
fi
dbus-run-session -- ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@" || { status=$?; record_failures "in the whole suite"; }
echo "== tests: ${SECONDS} s since the start"
# Wire data and files must read the same whatever the user's locale: the areas that read numbers run once
# more with a comma as the decimal separator.
echo "== markets, settings and notch again under de_DE.UTF-8"
LC_ALL=de_DE.UTF-8 dbus-run-session -- ctest --test-dir "$build" --output-on-failure -j "$jobs" \
    -L '^(markets|settings|notch)$' "$@" || { status=$?; record_failures "under de_DE.UTF-8"; }
[ -s "$failures" ] && cat "$failures"
echo "== done: ${SECONDS} s since the start"
exit "$status"
