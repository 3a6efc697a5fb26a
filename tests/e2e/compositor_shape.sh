#!/usr/bin/env bash
# The notch when the compositor comes and goes: with xcompmgr running, the pointer opens the notch and
# leaves it; then xcompmgr ends while the notch rests closed. The grey desktop must show around the closed
# notch at once (no black box where the open notch's window lies), and again once xcompmgr starts anew.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
start_screenshots
notch_shot() { shot_area "$1" 560 0 800 400; }
# Points inside the open notch's window (680 × 340 at the top centre) but off the closed notch.
grey_around_closed_notch() { is_grey 700 300 && is_grey 960 200 && is_grey 1250 100; }
# The pointer opens the notch and leaves it; it has closed and stands still.
hover_open_and_leave() { # name
    xdotool mousemove 960 5
    wait_for is_dark 960 120 || fail_with_shot "$1: hover did not open the notch"
    wait_settled 560 0 800 400
    notch_shot "$1-open"
    xdotool mousemove 960 700
    wait_for is_grey 960 120 || fail_with_shot "$1: leaving did not close the notch"
    wait_settled 560 0 800 400
}

printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false\n}\n' >"$defaults"
openbox >"$work/openbox.log" 2>&1 &
wm=$!
wait_for sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window' || fail "openbox did not start"
xsetroot -solid '#808080'
compositor=
pid=
trap 'end_journey "$pid" "$compositor" "$wm"' EXIT

"$binary" >"$log" 2>&1 &
pid=$!
wait_for is_dark 960 2 || fail_with_shot "the closed notch never showed"
wait_settled 560 0 800 400
grey_around_closed_notch || fail_with_shot "without a compositor the closed notch stands in a box"

xcompmgr >"$work/xcompmgr.log" 2>&1 &
compositor=$!
wait_for grep -q "A compositor runs" "$log" || fail_with_shot "the program did not see xcompmgr start"
hover_open_and_leave composited
grey_around_closed_notch || fail_with_shot "with xcompmgr the closed notch stands in a box"
notch_shot composited-closed

# xcompmgr ends while nothing moves: the notch's window is cut to the notch at once.
kill "$compositor"
wait "$compositor" 2>/dev/null || true
compositor=
wait_for grep -q "No compositor runs" "$log" || fail_with_shot "the program did not see xcompmgr end"
wait_for grey_around_closed_notch || fail_with_shot "a black box stayed after xcompmgr ended"
wait_settled 560 0 800 400
notch_shot after-compositor
grey_around_closed_notch || fail_with_shot "a black box came back after xcompmgr ended"
is_dark 960 2 || fail_with_shot "the closed notch went away with the compositor"

# And back: a compositor starting again shows the whole window's transparency; nothing turns black.
xcompmgr >"$work/xcompmgr.log" 2>&1 &
compositor=$!
wait_for sh -c "[ \$(grep -c 'A compositor runs' '$log') -ge 2 ]" || fail_with_shot "xcompmgr's return was missed"
wait_settled 560 0 800 400
notch_shot composited-again
grey_around_closed_notch || fail_with_shot "with xcompmgr back the closed notch stands in a box"
hover_open_and_leave composited-again
grey_around_closed_notch || fail_with_shot "after a hover with xcompmgr back the closed notch stands in a box"
echo "compositor journey passed; screenshots in $out"
