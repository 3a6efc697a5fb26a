#!/usr/bin/env bash
# Lumrik on GNOME Shell 43 (headless, a virtual monitor, XWayland) with foot, a native Wayland window,
# holding the keyboard: the notch hangs at the top centre just below GNOME's top bar, opens on hover and
# closes as the pointer leaves it in every direction, downward onto the native window too
# (wayland_notch.sh). Skipped where GNOME Shell is not installed.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wayland_common.sh"
source "$here/wayland_notch.sh"

start_screenshots
start_wayland_desktop gnome
start_native_window gnome-native
bar_top=$(gnome_eval 'Main.panel.height')
[ "$bar_top" -gt 0 ] || fail "GNOME Shell shows no top bar"
start_lumrik_on_wayland
run_notch_steps
echo PASS
