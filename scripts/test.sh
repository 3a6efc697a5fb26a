#!/usr/bin/env bash
# Installs what is missing, builds Lumrik and its tests with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test headless on a private D-Bus session bus, then the market, settings and notch tests
# again under a comma-decimal locale.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
build=build/test
jobs=${LUMRIK_JOBS:-$(nproc)}
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMRIK_BUILD_TESTS=ON -DLUMRIK_SANITIZE=ON
cmake --build "$build"

# Tests see no desktop of the caller: no display, no session bus, their own folders.
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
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
dbus-run-session -- ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@" || status=$?
# Wire data and files must read the same whatever the user's locale: the areas that read numbers run once
# more with a comma as the decimal separator.
echo "== markets, settings and notch again under de_DE.UTF-8"
LC_ALL=de_DE.UTF-8 dbus-run-session -- ctest --test-dir "$build" --output-on-failure -j "$jobs" \
    -L '^(markets|settings|notch)$' "$@" || status=$?
exit "$status"
