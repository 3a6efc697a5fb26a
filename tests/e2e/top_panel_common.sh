# Shared by the journeys with xfce4-panel at the top (sourced after common.sh): its default layout (26
# pixels and a border: tests/fixtures/xfce4-panel/) in the private home, the panel's start, and where the
# notch hangs and how it opens.
channels=$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml
mkdir -p "$channels"
cp "$(dirname "${BASH_SOURCE[0]}")/../fixtures/xfce4-panel/top.xml" "$channels/xfce4-panel.xml"
start_panel() {
    xfce4-panel >>"$work/panel.log" 2>&1 &
    panel_pid=$!
}
# The top of the work area the window manager reports (the panel's lower edge while it is at the top).
work_top() { xprop -root _NET_WORKAREA | sed -n 's/^[^=]*= [0-9]*, \([0-9]*\),.*/\1/p'; }
work_top_is() { [ "$(work_top)" = "$1" ]; }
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
    wait_for is_grey 960 120 || fail_with_shot "$2: leaving did not close the notch"
}
