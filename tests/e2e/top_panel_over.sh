#!/usr/bin/env bash
# The notch beside xfce4-panel under fluxbox, which keeps kept-above windows in a layer over the docks'
# layer: with the panel across the top (tests/fixtures/xfce4-panel/) the notch hangs from the very top
# over the panel, shows there and opens on hover; a click on the panel leaves it over the panel; a panel
# started again while the program runs stays under the notch as well. Screenshots in top_panel_over/.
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
# No toolbar, and no wallpaper of fluxbox's style over the grey desktop.
mkdir -p "$HOME/.fluxbox"
printf 'background: none\n' >"$HOME/.fluxbox/overlay"
printf 'session.screen0.toolbar.visible: false\nsession.styleOverlay: %s\n' "$HOME/.fluxbox/overlay" \
    >"$HOME/.fluxbox/init"
fluxbox >"$work/fluxbox.log" 2>&1 &
wm=$!
wait_for sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" ||
    fail "fluxbox did not start: $(cat "$work/fluxbox.log")"
xsetroot -solid '#808080'

# A managed window keeps 27 pixels at the top (fluxbox's work area leaves the panels out).
panel_keeps_top() {
    local window
    for window in $(xprop -root _NET_CLIENT_LIST | sed 's/.*# //; s/,//g'); do
        xprop -id "$window" _NET_WM_STRUT_PARTIAL | grep -q '= 0, 0, 27,' && return 0
    done
    return 1
}
panel_gone() { ! panel_keeps_top; }

# 1. The panel across the top, started before the program: fluxbox stacks the notch over it.
start_panel
wait_for panel_keeps_top || fail_with_shot "xfce4-panel kept no space at the top: $(cat "$work/panel.log")"
# The panel shown and at rest before the program starts, as a desktop at login would be.
wait_for sh -c "xdotool search --onlyvisible --class xfce4-panel >/dev/null" || fail_with_shot "the panel is not shown"
wait_settled 0 0 1920 60 || fail_with_shot "the top of the screen kept changing after the panel started"
"$binary" >"$log" 2>&1 &
pid=$!
wait_for sh -c "xdotool search --name 'Lumrik Notch' >/dev/null" || fail "no notch window"
wait_for notch_top_is 0 || fail_with_shot "the notch kept above the panel does not hang over it: its top is at $(notch_top)"
wait_for closed_notch_below 0 || fail_with_shot "the closed notch does not show over the top panel"
shot over-closed
opens_on_hover 0 over

# 2. A click on the panel beside the notch: fluxbox keeps the panel under the notch, which stays over it.
xdotool mousemove --sync 600 12 click 1
wait_settled 560 0 800 60 || fail_with_shot "the notch kept moving after the click on the panel"
notch_top_is 0 || fail_with_shot "after a click on the panel the notch moved to $(notch_top)"
is_dark 960 2 || fail_with_shot "after a click on the panel the closed notch is covered"
shot clicked-closed

# 3. The panel quits and starts again while the program runs: the new panel stays under the notch too.
xfce4-panel --quit >>"$work/panel.log" 2>&1 || kill "$panel_pid"
wait "$panel_pid" 2>/dev/null || true
panel_pid=
wait_for panel_gone || fail_with_shot "the panel's space stayed after it quit"
start_panel
wait_for panel_keeps_top || fail_with_shot "the panel did not start again"
wait_for sh -c "xdotool search --onlyvisible --class xfce4-panel >/dev/null" || fail_with_shot "the panel is not shown"
wait_settled 0 0 1920 60 || fail_with_shot "the top of the screen kept changing after the panel came back"
notch_top_is 0 || fail_with_shot "under the panel started later the notch moved to $(notch_top)"
wait_for closed_notch_below 0 || fail_with_shot "the closed notch does not show over the later panel"
shot later-closed
opens_on_hover 0 later
grep -q "Cannot\|QXcb" "$log" && fail "the program complained: $(grep 'Cannot\|QXcb' "$log")"
echo "top panel over journey passed; screenshots in $out"
