#!/usr/bin/env bash
# The notch beside xfce4-panel under openbox: with the panel across the top (its default layout, 26 pixels
# and a border: tests/fixtures/xfce4-panel/) and started first, openbox stacks the notch above it (docks
# and kept-above windows share a layer) and the notch hangs from the very top over it; a click on the
# panel raises it over the notch, which then hangs from the panel's lower edge, shows there, opens on
# hover and stays there when raised again; moved to the bottom edge the notch goes back to the very top;
# quit and started again while the program runs (the new panel stacked above), the notch follows it down.
# Screenshots in top_panel/.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
source "$here/top_panel_common.sh"
start_screenshots

pid=
panel_pid=
trap 'end_journey "${pid:-}" "${panel_pid:-}" "${wm:-}"' EXIT
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false\n}\n' >"$defaults"
start_openbox
xsetroot -solid '#808080'

# The panel keeps its space at the bottom: the work area ends above the display's bottom edge.
work_ends_above_bottom() { xprop -root _NET_WORKAREA | grep -Eq '= 0, 0, 1920, 10[0-6][0-9],'; }
# The notch's window, and whether the window manager stacks it above every other.
notch_window() { printf '0x%x' "$(xdotool search --name 'Lumrik Notch' | head -1)"; }
notch_stacked_top() { [ "$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*[#,] //')" = "$(notch_window)" ]; }

# 1. The panel across the top, started before the program: the notch, stacked above it, hangs over it.
start_panel
wait_for work_top_is 27 || fail_with_shot "xfce4-panel kept no space at the top: $(xprop -root _NET_WORKAREA); $(cat "$work/panel.log")"
"$binary" >"$log" 2>&1 &
pid=$!
wait_for sh -c "xdotool search --name 'Lumrik Notch' >/dev/null" || fail "no notch window"
wait_for notch_top_is 0 || fail_with_shot "the notch stacked above the panel does not hang over it: its top is at $(notch_top)"
wait_for closed_notch_below 0 || fail_with_shot "the closed notch does not show over the top panel"
shot over-closed
opens_on_hover 0 over
# A click on the panel beside the notch: openbox raises the panel over it, and the notch goes below.
xdotool mousemove --sync 600 12 click 1
wait_for notch_top_is 27 || fail_with_shot "the notch stays under the raised panel: its top is at $(notch_top)"
# Raised again, the notch stays below the panel rather than move at each click.
xdotool windowraise "$(notch_window)"
wait_for notch_stacked_top ||
    fail_with_shot "the notch was not raised: $(xprop -root _NET_CLIENT_LIST_STACKING)"
wait_settled 560 0 800 60 || fail_with_shot "the notch kept moving after it was raised"
notch_top_is 27 || fail_with_shot "raised again, the notch went back over the panel: its top is at $(notch_top)"
wait_for closed_notch_below 27 || fail_with_shot "the closed notch does not show below the top panel"
shot top-closed
opens_on_hover 27 top

# 2. The panel moved to the bottom edge: the notch goes back to the very top.
xfconf-query -c xfce4-panel -p /panels/panel-1/position -s 'p=10;x=0;y=0'
wait_for work_ends_above_bottom || fail_with_shot "the panel did not move to the bottom: $(xprop -root _NET_WORKAREA)"
wait_for notch_top_is 0 || fail_with_shot "with the panel at the bottom the notch stays at $(notch_top)"
wait_for closed_notch_below 0 || fail_with_shot "the closed notch does not show at the top"
shot bottom-closed
opens_on_hover 0 bottom

# 3. The panel quits, then starts again at the top while the program runs: the notch follows it down.
xfconf-query -c xfce4-panel -p /panels/panel-1/position -s 'p=6;x=0;y=0'
wait_for work_top_is 27 || fail_with_shot "the panel did not come back to the top"
xfce4-panel --quit >>"$work/panel.log" 2>&1 || kill "$panel_pid"
wait "$panel_pid" 2>/dev/null || true
panel_pid=
wait_for work_top_is 0 || fail_with_shot "the panel's space stayed after it quit"
wait_for notch_top_is 0 || fail_with_shot "without a panel the notch stays at $(notch_top)"
start_panel
wait_for work_top_is 27 || fail_with_shot "the panel did not start again"
wait_for notch_top_is 27 || fail_with_shot "the notch did not move below the panel started later: $(notch_top)"
wait_for closed_notch_below 27 || fail_with_shot "the closed notch does not show below the later panel"
shot later-closed
opens_on_hover 27 later
grep -q "Cannot\|QXcb" "$log" && fail "the program complained: $(grep 'Cannot\|QXcb' "$log")"
echo "top panel journey passed; screenshots in $out"
