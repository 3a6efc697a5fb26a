#!/usr/bin/env bash
# Lumrik on KWin 5.27 (headless, virtual output, XWayland) with a native Wayland window holding the
# keyboard: the notch hangs at the top centre, opens on hover and closes as the pointer leaves it in every
# direction, a jump away too (wayland_notch.sh). Skipped where KWin is not installed.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wayland_common.sh"
source "$here/wayland_notch.sh"

start_screenshots
start_wayland_desktop kwin
start_native_window kwin-native
bar_top=0
wayland_slow_leave=0
start_lumrik_on_wayland
run_notch_steps
echo PASS
