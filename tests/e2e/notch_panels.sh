#!/usr/bin/env bash
# The real program on a virtual X display: its panel sits at the top centre of the display, the notch
# takes the pointer and the rest of the panel lets it through to the window beneath. (Xvfb here offers
# one RandR monitor only; several displays and displays leaving are covered by the unit tests.)
set -euo pipefail
binary=$1
source "$(dirname "$0")/common.sh"

printf '{\n  "onboardingCompleted": true\n}\n' >"$defaults"

# A window beneath the notch that can tell the pointer is over it.
start_desktop -geometry 1920x1080+0+0
"$binary" >"$log" 2>&1 &
pid=$!
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch panel"
panel=$(xdotool search --name 'Lumrik Notch' 2>/dev/null || true)
[ "$(echo "$panel" | wc -w)" -eq 1 ] || fail "expected one panel, got: $panel"
g=$(xdotool getwindowgeometry --shell "$panel" | tr '\n' ' ')
case "$g" in
    *"X=620 Y=0 WIDTH=680 HEIGHT=340"*) ;;
    *) fail "the panel is not at the display's top centre: $g" ;;
esac

# The window under the pointer, once the pointer is at the given place.
under() { xdotool mousemove --sync "$1" "$2"; xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p'; }
# The panel sets its input region once it has laid out the notch: wait for it to take the pointer.
notch_takes_pointer() { [ "$(under 960 8)" = "$panel" ]; }
wait_for notch_takes_pointer || fail "the notch itself does not take the pointer"
# Beside even the open notch (540 wide), so a notch that hover opened meanwhile changes nothing.
[ "$(under 640 300)" != "$panel" ] || fail "the empty panel area does not let the pointer through"

kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
kill "$desktop" 2>/dev/null || true
