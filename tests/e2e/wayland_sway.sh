#!/usr/bin/env bash
# Lumrik on sway 1.7 (headless, XWayland) with swaybar at the top and foot, a native Wayland window, holding
# the keyboard: the notch hangs at the top centre just below the bar (sway would float a managed window in
# the middle of the screen), opens on hover and closes as the pointer leaves it in every direction
# (wayland_notch.sh); Meta+Alt+N, bound in sway's configuration to lumrik --toggle-notch, opens and closes it
# while foot has the keyboard. Skipped where sway is not installed.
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
echo PASS
