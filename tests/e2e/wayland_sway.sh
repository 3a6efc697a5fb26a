#!/usr/bin/env bash
# Lumrik on sway 1.7 (headless, XWayland) with swaybar at the top and foot, a native Wayland window, holding
# the keyboard: the notch hangs at the top centre just below the bar (sway would float a managed window in
# the middle of the screen), opens on hover and closes as the pointer leaves it in every direction
# (wayland_notch.sh); Meta+Alt+N, bound in sway's configuration to lumrik --toggle-notch, opens and closes it
# while foot has the keyboard. The notch goes back below the bar after `swaymsg reload` (which starts swaybar
# anew, and tells nothing when the new bar takes its place), goes up to the top edge as the bar is hidden and
# down again as it shows, and stays below it on its output as a second output is added (which gets no notch:
# only the main display has one unless the settings say otherwise). sway 1.7's headless outputs cannot be
# switched off, so none is removed. Skipped where sway is not installed.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wayland_common.sh"
source "$here/wayland_notch.sh"

start_screenshots
wayland_swaybar=1
# The shortcut as the settings tell a sway user to add it.
wayland_sway_config="bindsym Mod4+Mod1+n exec $binary --toggle-notch"
start_wayland_desktop sway
start_native_window sway-native
bar_top=$(swaybar_height)
wait_settled 560 0 800 "$bar_top"
bar_digest=$(screen_digest 560 0 800 "$bar_top")
start_lumrik_on_wayland
run_notch_steps

# The desktop's shortcut, pressed while the native window has the keyboard, opens the notch and closes it.
press_chord super alt n
wait_for top_notch_open || fail_with_shot "Meta+Alt+N did not open the notch"
shot toggled-open
press_chord super alt n
wait_for top_notch_closed || fail_with_shot "Meta+Alt+N did not close the notch again"
native_has_keyboard || fail_with_shot "the native window lost the keyboard to the shortcut"
echo "the desktop's shortcut opened and closed the notch"

# The closed notch hangs just below a bar TOP pixels high (0: at the top edge), and the bar shows as it did
# before the program started (DIGEST, of the bar's middle; none without a bar).
below_bar()
{
    local top=$1 digest=${2:-}
    is_dark 960 $((top + 3)) && ! is_dark 960 $((top + 40)) && wait_settled 560 0 800 $((top + 40)) || return 1
    [ "$top" -eq 0 ] || [ "$(screen_digest 560 0 800 "$top")" = "$digest" ]
}
# 4. sway's own reload ends the bar and starts it again.
swaymsg reload >/dev/null || fail "swaymsg reload failed"
wait_for swaybar_height || fail "swaybar did not come back after the reload"
wait_for below_bar "$bar_top" "$bar_digest" || fail_with_shot "the notch did not go back below the bar after swaymsg reload"
shot after-reload
echo "after swaymsg reload: below the bar"
# 5. The bar hidden, then shown.
swaymsg bar mode invisible >/dev/null || fail "the bar could not be hidden"
wait_for below_bar 0 || fail_with_shot "the notch did not go up to the top edge as the bar was hidden"
shot bar-hidden
swaymsg bar mode dock >/dev/null || fail "the bar could not be shown"
wait_for below_bar "$bar_top" "$bar_digest" || fail_with_shot "the notch did not go back below the bar as it showed"
shot bar-shown
echo "the bar hidden and shown: the notch followed"
# 6. A second output, to the right of the first, with a bar of its own.
swaymsg create_output >/dev/null || fail "sway added no output"
second_bar() { swaymsg -t get_workspaces | python3 -c 'import json, sys
sys.exit(0 if any(w["rect"]["x"] >= 1920 and w["rect"]["y"] > 0 for w in json.load(sys.stdin)) else 1)'; }
wait_for second_bar || fail "the second output has no bar"
wait_for below_bar "$bar_top" "$bar_digest" || fail_with_shot "the notch left its place below the bar as an output was added"
shot output-added
is_dark $((1920 + 960)) $((bar_top + 3)) && fail_with_shot "the second output shows a notch, which only the settings give it"
echo "an output added: the notch stays below the bar of its own"
echo PASS
