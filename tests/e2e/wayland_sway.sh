#!/usr/bin/env bash
# Lumrik on sway 1.7 (headless, XWayland) with swaybar at the top and foot, a native Wayland window, holding
# the keyboard: the notch hangs at the top centre just below the bar (sway would float a managed window in
# the middle of the screen), opens on hover and closes as the pointer leaves it in every direction
# (wayland_notch.sh). Skipped where sway is not installed.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wayland_common.sh"
source "$here/wayland_notch.sh"

start_screenshots
wayland_swaybar=1
start_wayland_desktop sway
start_native_window sway-native
bar_top=$(swaybar_height)
wait_settled 560 0 800 "$bar_top"
bar_digest=$(screen_digest 560 0 800 "$bar_top")
start_lumrik_on_wayland
run_notch_steps
echo PASS
