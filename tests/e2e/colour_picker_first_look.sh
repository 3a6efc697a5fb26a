#!/usr/bin/env bash
# The colour picker's first look at the screen: over a red desktop, the picture under the loupe never shows
# the notch, closed or open, without a compositor and with xcompmgr -c (whose client-side shadows and
# repaints come after the notch's hide); after each pick the notch comes back. Screenshots in
# colour_picker_first_look/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

start_screenshots
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "stocksEnabled": false,\n  "colorPickerShortcutEnabled": true\n}\n' \
    >"$defaults"
start_openbox
pid=
tray_pid=
compositor=
trap 'end_journey "$pid" ${compositor:+"$compositor"} ${tray_pid:+"$tray_pid"} "$wm"' EXIT
start_trayer
xsetroot -solid '#FF0000'
"$binary" >>"$log" 2>&1 &
pid=$!
wait_for closed_notch_shown || fail_with_shot "the closed notch did not show"

sampler_shows() { xdotool search --onlyvisible --name '^Pick a Color$' >/dev/null; }
sampler_gone() { ! sampler_shows; }
clipboard() { xclip -o -selection clipboard 2>/dev/null; }
# The colour of a pixel of the screen as the picker writes it (#RRGGBB).
pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -1; }
picks=0
before=
copied() { [ "$(clipboard)" != "$before" ]; }
# pick_and_look NAME X Y: the shortcut's pick, then a click where the notch was (X Y): the colour picked
# there, out of the picture the sampler took first, is the desktop's, not the notch's black.
pick_and_look() {
    local desktop
    desktop=$(pixel 100 900)
    before="before $1"
    echo "$before" | xclip -i -selection clipboard
    xdotool key ctrl+alt+super+c
    picks=$((picks + 1))
    wait_for logged "$picks" "Loupe shown" || fail_with_shot "$1: the shortcut did not bring up the loupe"
    wait_for sampler_shows || fail_with_shot "$1: no sampler window"
    xdotool mousemove --sync "$2" "$3"
    wait_settled 0 0 1920 1080 || true
    shot "$1"
    xdotool click 1
    wait_for copied || fail_with_shot "$1: the click picked nothing"
    [ "$(clipboard)" = "$desktop" ] ||
        fail "$1: the picture under the loupe shows $(clipboard) at $2 $3, not the desktop's $desktop (see $out/$1.png)"
    wait_for logged "$picks" "Rest over" || fail "$1: the rest after the pick did not end"
    xdotool mousemove --sync 400 700
    wait_for closed_notch_shown || fail_with_shot "$1: the notch did not come back"
}
# open_and_look NAME: the same from the open notch (the pointer opens it; the shortcut while it is open),
# picking in the middle of the open notch.
open_and_look() {
    hover_notch
    wait_for is_dark 960 200 || fail_with_shot "$1: the notch did not open"
    wait_settled 560 0 800 400 || true
    pick_and_look "$1" 960 150
}

xdotool mousemove --sync 400 700
pick_and_look closed 960 4
open_and_look open

xcompmgr -c >"$work/xcompmgr.log" 2>&1 &
compositor=$!
wait_for grep -q "A compositor runs" "$log" || fail_with_shot "the program did not see xcompmgr start"
xdotool mousemove --sync 400 700
wait_for closed_notch_shown || fail_with_shot "the closed notch did not show under xcompmgr"
pick_and_look composited-closed 960 4
pick_and_look composited-closed-again 1000 10
open_and_look composited-open
! grep -q "departure was not seen in time" "$log" || fail "a pick waited for its bound: $(grep -c 'departure was not seen' "$log") times"
echo "colour picker first look: no notch in the loupe's picture, closed or open, with and without xcompmgr -c ($picks picks)"
