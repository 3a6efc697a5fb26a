#!/usr/bin/env bash
# The notch beside xfce4-panel under openbox: with the panel across the top (its default layout, 26 pixels
# and a border: tests/fixtures/xfce4-panel/) the closed notch hangs from the panel's lower edge, shows there
# and opens on hover; moved to the bottom edge the notch goes back to the very top; quit and started again
# while the program runs, the notch follows it down. Screenshots in top_panel/.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
start_screenshots

pid=
panel_pid=
trap 'end_journey "${pid:-}" "${panel_pid:-}" "${wm:-}"' EXIT
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false\n}\n' >"$defaults"
channels=$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml
mkdir -p "$channels"
cp "$here/../fixtures/xfce4-panel/top.xml" "$channels/xfce4-panel.xml"
start_openbox
xsetroot -solid '#808080'

# The top of the work area the window manager reports (the panel's lower edge while it is at the top).
work_top() { xprop -root _NET_WORKAREA | sed -n 's/^[^=]*= [0-9]*, \([0-9]*\),.*/\1/p'; }
work_top_is() { [ "$(work_top)" = "$1" ]; }
# The panel keeps its space at the bottom: the work area ends above the display's bottom edge.
work_ends_above_bottom() { xprop -root _NET_WORKAREA | grep -Eq '= 0, 0, 1920, 10[0-6][0-9],'; }
start_panel() {
    xfce4-panel >>"$work/panel.log" 2>&1 &
    panel_pid=$!
}
# The notch window's top edge on the screen.
notch_top() {
    xdotool getwindowgeometry --shell "$(xdotool search --name 'Lumrik Notch' | head -1)" | sed -n 's/^Y=//p'
}
notch_top_is() { [ "$(notch_top)" = "$1" ]; }
# The closed notch shows just below y and stands still there.
closed_notch_below() { is_dark 960 $(($1 + 2)) && wait_settled 560 "$1" 800 40; }
# Hovering the closed notch at y opens it: the open notch reaches far down; leaving closes it again.
opens_on_hover() { # y name
    xdotool mousemove --sync 960 600
    xdotool mousemove --sync 1010 $(($1 + 10))
    wait_for is_dark 960 $(($1 + 120)) || fail_with_shot "$2: hovering the closed notch did not open it"
    wait_settled 460 "$1" 1000 200 || fail_with_shot "$2: the open notch did not come to rest"
    shot "$2-open"
    xdotool mousemove --sync 960 900
    wait_for is_grey 960 $(($1 + 120)) || fail_with_shot "$2: leaving did not close the notch"
}

# 1. The panel across the top, started before the program.
start_panel
wait_for work_top_is 27 || fail_with_shot "xfce4-panel kept no space at the top: $(xprop -root _NET_WORKAREA); $(cat "$work/panel.log")"
"$binary" >"$log" 2>&1 &
pid=$!
wait_for sh -c "xdotool search --name 'Lumrik Notch' >/dev/null" || fail "no notch window"
wait_for notch_top_is 27 || fail_with_shot "the notch does not hang from the top panel: its top is at $(notch_top)"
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
