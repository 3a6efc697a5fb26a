#!/usr/bin/env bash
# The guided tour under xfwm4 with xfce4-panel across the top (tests/fixtures/xfce4-panel/), where the window
# manager keeps the notch below the panel: Settings › About › Replay tour puts the first stop's spotlight on
# the closed notch where it shows on screen, with the card 20 pixels below it and centred on it, and
# Escape ends the tour. Checked from the windows' places on screen and the pixels, not from what the program
# believes the panel to be. Screenshots in tour_xfwm4/.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
source "$here/top_panel_common.sh"
start_screenshots

pid= panel_pid= wm=
trap 'end_journey "$pid" "$panel_pid" "$wm"' EXIT
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "stocksEnabled": false\n}\n' >"$defaults"
command -v xfwm4 >/dev/null || fail "xfwm4 is not installed"
# xfwm4 without its own compositor: the screenshots show the overlay as a plain desktop does.
xfwm4 --compositor=off >"$work/xfwm4.log" 2>&1 &
wm=$!
wait_for sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" ||
    fail "xfwm4 did not start: $(cat "$work/xfwm4.log")"
xsetroot -solid '#808080'

# The panel across the top keeps 27 pixels (26 and its border).
start_panel
wait_for work_top_is 27 || fail_with_shot "xfce4-panel kept no space at the top: $(xprop -root _NET_WORKAREA); $(cat "$work/panel.log")"

"$binary" >"$log" 2>&1 &
pid=$!
wait_for grep -q "observations" "$log" || fail "the launch did not finish"
wait_for sh -c "xdotool search --name 'Lumrik Notch' >/dev/null" || fail "no notch window"
# Where the notch shows: its window's top, read once it stands still, and the closed notch's dark pixels
# just below it.
top=$(wait_stable notch_top) || fail_with_shot "the notch window kept moving"
wait_for closed_notch_below "$top" || fail_with_shot "the closed notch does not show below $top"
shot closed
# The closed notch's lower edge on screen: the last dark row under its centre.
notch_bottom()
{
    local y=$top
    while [ "$y" -lt $((top + 80)) ] && is_dark 960 $((y + 1)); do
        y=$((y + 1))
    done
    echo "$y"
}
bottom=$(notch_bottom)

# The open notch's Settings icon, then About › Replay tour, and the tour at rest on its first stop. (The
# status icon goes to a StatusNotifier host on this desktop, not to a tray a journey can click.)
opens_on_hover "$top" notch
xdotool mousemove --sync 960 $((top + 10))
wait_for is_dark 960 $((top + 120)) || fail_with_shot "hovering the closed notch did not open it"
read -r ix iy < <(settled_read 460 "$top" 1000 200 nav_icon_at Settings) || fail_with_shot "no Settings icon"
xdotool mousemove --sync "$ix" "$iy" click 1
find_window "Lumrik Settings" || fail_with_shot "the Settings icon opened no window"
settings=$found_window
open_settings_section About about.tour || fail_with_shot "the About page shows no tour row"
read -r x y < <(settled_read 0 0 1920 1080 place about.tour) || fail_with_shot "the tour row did not come to rest"
xdotool mousemove --sync "$x" "$y" click 1
wait_for grep -q "Guided tour started with" "$log" || fail_with_shot "Replay tour started no tour"
settled_at() { [ "$(grep "Tour step settled:" "$log" | tail -1 | awk '{print $NF}')" = "$1" ]; }
wait_for settled_at openNotch || fail_with_shot "the tour did not come to rest on its first stop"
wait_settled 0 0 1920 1080 || fail_with_shot "the overlay kept moving"
shot first-stop

# The logged places are the display's (here the whole screen); the overlay's window may lie elsewhere
# (xfwm4 keeps it out of the panel's space), which must not move what it shows.
find_window "Lumrik Tour" || fail_with_shot "no tour overlay shows"
geometry=$(xdotool getwindowgeometry --shell "$found_window") || fail_with_shot "the tour overlay went"
eval "$geometry"
read -r sx sy sw sh cx cy cw ch < <(tour_placement)
spot_top=$sy spot_bottom=$((sy + sh)) card_top=$cy
echo "notch $top…$bottom; overlay window at $X $Y; spotlight $sx $sy $sw $sh; card $cx $cy $cw $ch"
# The spotlight is on the notch where it shows: from the notch's top edge to its lower edge.
[ $((spot_top - top)) -le 2 ] && [ $((top - spot_top)) -le 2 ] ||
    fail_with_shot "the spotlight's top is at $spot_top, the notch's at $top"
[ $((spot_bottom - bottom)) -le 3 ] && [ $((bottom - spot_bottom)) -le 3 ] ||
    fail_with_shot "the spotlight's lower edge is at $spot_bottom, the notch's at $bottom"
# The card hangs 20 below the notch, centred under it.
[ $((card_top - spot_bottom)) -eq 20 ] || fail_with_shot "the card's top is at $card_top, not 20 below $spot_bottom"
[ $((cx + cw / 2 - 960)) -le 2 ] && [ $((960 - cx - cw / 2)) -le 2 ] ||
    fail_with_shot "the card is not centred under the notch: $cx $cw"
# And they show there: the closed notch inside the spotlight's hole, the spotlight's outline along the
# notch's lower edge (without a compositor only the outline is drawn, light on the grey desktop), and the card's dark
# surface from its top edge down, the desktop just above it.
is_dark 960 $((top + 2)) || fail_with_shot "the closed notch does not show in the spotlight"
outline_below() { [ "$(screen_level 960 "$1")" -gt 180 ]; }
outline=
for y in $(seq $((spot_bottom - 4)) $((spot_bottom + 4))); do outline_below "$y" && outline=$y && break; done
[ -n "$outline" ] || fail_with_shot "no outline of the spotlight shows along the notch's lower edge ($spot_bottom)"
card_at() { [ "$(screen_level 960 "$1")" -lt 70 ]; }
card_at $((card_top + 4)) || fail_with_shot "no card shows from $card_top"
is_grey 960 $((card_top - 4)) || fail_with_shot "something other than the desktop shows just above the card"

# Escape ends the tour; the notch closes where it was.
click_tour_card
xdotool key Escape
wait_for grep -q "Guided tour ended" "$log" || fail_with_shot "Escape did not end the tour"
wait_for closed_notch_below "$top" || fail_with_shot "the notch did not close below the panel after the tour"
shot ended
echo "tour under xfwm4 passed; screenshots in $out"
