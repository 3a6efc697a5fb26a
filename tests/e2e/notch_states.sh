#!/usr/bin/env bash
# The notch of the real program in its three looks, on a virtual X display with a white desktop: with a
# banner posted through the notification centre (the test hook LUMRIK_TEST_BANNER_AFTER posts the
# settings' sample banner, shown 5 s), closed, and opened by the pointer resting on it. Each state is saved as a
# screenshot in the test's output folder (notch_states/ beside where ctest runs it) and checked pixel by
# pixel: black where the notch or banner is drawn, white desktop where it is not.
set -euo pipefail
binary=$1
source "$(dirname "$0")/common.sh"

start_screenshots
# No prices in the closed notch: the price store stays idle and posts no outage banner of its own.
printf '{\n  "onboardingCompleted": true,\n  "cryptoShowInClosedNotch": false\n}\n' \
    >"$defaults"
# A white desktop: a window of one colour under the panel, a little short of the display so that it does
# not count as a full-screen window (which would tuck the notch away).
start_desktop -fg white -bg white -geometry 1920x1070+0+0

dark() { [ "$(shot_level "$1" "$2" "$3")" -lt 60 ] || fail "$1: ($2, $3) should be the notch, is $(shot_level "$1" "$2" "$3")"; }
light() { [ "$(shot_level "$1" "$2" "$3")" -gt 200 ] || fail "$1: ($2, $3) should be the desktop, is $(shot_level "$1" "$2" "$3")"; }

# Waits (up to the given seconds) until a fresh screenshot shows the pixel dark or light with the notch at
# rest (the other pixels of the state are read in that screenshot).
shows() { # name dark|light x y
    shot "$1"
    if [ "$2" = dark ]; then [ "$(shot_level "$1" "$3" "$4")" -lt 60 ]; else [ "$(shot_level "$1" "$3" "$4")" -gt 200 ]; fi
}
at_rest_shows() { shows "$@" && wait_settled 560 0 800 420 && shows "$@"; }
await() { # name seconds dark|light x y
    wait_for -t "$2" at_rest_shows "$1" "$3" "$4" "$5" || fail "$1: ($4, $5) never became $3"
}

xdotool mousemove --sync 20 900
LUMRIK_TEST_BANNER_AFTER=2 "$binary" >"$log" 2>&1 &
pid=$!
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch panel"

# The banner (posted 2 s after the panels) hangs below the closed notch, then leaves after its 5 s. On a
# loaded machine the first screenshot may come after the banner has shown: the closed notch is checked
# once it has gone.
await banner 60 dark 960 62
dark banner 960 4
light banner 720 150
await banner_gone 60 light 960 62

# Closed: a black notch at the top centre (1920 wide display: centre 960), white beside and below it.
await closed 30 dark 960 4
light closed 1180 4
light closed 960 70
light closed 720 150

# Hover opens the notch into the page stack: black well below and beside the closed notch.
xdotool mousemove --sync 900 200 mousemove --sync 960 40 mousemove --sync 960 6
await open 30 dark 730 120
dark open 960 4
dark open 1190 120
light open 640 300
xdotool mousemove --sync 20 900
await closed_again 30 light 730 120

kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
kill "$desktop" 2>/dev/null || true
echo "screenshots in $out"
