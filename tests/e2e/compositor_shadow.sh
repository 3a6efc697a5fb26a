#!/usr/bin/env bash
# The notch under compositors that draw window shadows, started before the program as on most desktops:
# xcompmgr -c and picom -c beside openbox. Closed and open, the desktop's own grey shows 40 px beyond the
# notch's edges, just outside its corners and beside the notch's window (680 × 340 at the top centre):
# no shadowed box around the window's transparent margins. The notch is still drawn, and opens on hover.
# Screenshots in compositor_shadow/.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
start_screenshots

pid=
compositor=
trap 'end_journey "${pid:-}" "${compositor:-}" "${wm:-}"' EXIT
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false\n}\n' >"$defaults"
start_openbox
xsetroot -solid '#808080'
command -v picom >/dev/null || fail "picom is not installed (scripts/deps.sh)"

notch_shot() { shot_area "$1" 510 0 900 420; }
# Every point given (x y, …) shows the desktop's own grey (128), not darkened by a shadow.
all_desktop() { # what x y [x y …]
    local what=$1 x y level
    shift
    while [ $# -gt 0 ]; do
        x=$1 y=$2
        shift 2
        level=$(screen_level "$x" "$y")
        [ "$level" -ge 122 ] && [ "$level" -le 134 ] ||
            fail_with_shot "$what: a shadow at $x,$y (level $level; the desktop is 128)"
    done
}
# Just beside the notch's window (620 … 1299, 0 … 339): left, right, below, past its lower right corner.
beside_window=(614 100 1304 100 960 344 1304 344)

for name in xcompmgr picom; do
    case $name in
    xcompmgr) xcompmgr -c >"$work/$name.log" 2>&1 & ;;
    picom) picom -c --backend xrender >"$work/$name.log" 2>&1 & ;;
    esac
    compositor=$!
    # The compositor's window (the owner of its selection) tells it runs.
    wait_for sh -c "xwininfo -root -children | grep -q '\"$name\"'" || fail "$name did not start: $(cat "$work/$name.log")"
    "$binary" >"$log" 2>&1 &
    pid=$!
    wait_for closed_notch_shown || fail_with_shot "$name: the closed notch never showed"
    # Read once the whole area around the notch is at rest, not only the notch (the compositor paints the
    # window's surroundings on its own time).
    wait_settled 510 0 900 420 || fail_with_shot "$name: the closed notch did not come to rest"
    notch_shot "$name-closed"
    # The closed notch covers 868 … 1051 and 0 … 23.
    all_desktop "$name, closed" 960 64 827 12 1092 12 864 27 1055 27 "${beside_window[@]}"

    xdotool mousemove --sync 960 600
    xdotool mousemove --sync 1010 10
    wait_for is_dark 960 120 || fail_with_shot "$name: hovering the closed notch did not open it"
    wait_settled 510 0 900 420 || fail_with_shot "$name: the open notch did not come to rest"
    notch_shot "$name-open"
    # The open notch covers 709 … 1210 and 0 … 199.
    all_desktop "$name, open" 960 240 668 100 1251 100 705 203 1214 203 "${beside_window[@]}"
    is_dark 715 100 && is_dark 1204 100 || fail_with_shot "$name: the open notch is not drawn to its edges"
    xdotool mousemove --sync 960 900
    wait_for is_grey 960 120 || fail_with_shot "$name: leaving did not close the notch"

    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
    kill "$compositor"
    wait "$compositor" 2>/dev/null || true
    compositor=
    wait_for is_grey 960 2 || fail_with_shot "$name: the notch stayed after the program quit"
done
echo "compositor shadow journey passed; screenshots in $out"
