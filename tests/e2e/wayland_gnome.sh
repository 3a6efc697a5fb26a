#!/usr/bin/env bash
# Lumrik on GNOME Shell 43 (headless, a virtual monitor, XWayland) with foot, a native Wayland window,
# holding the keyboard: the notch hangs at the top centre just below GNOME's top bar, opens on hover and
# closes as the pointer leaves it in every direction, up onto the top bar (in one move and slowly), in a
# jump and slowly downward onto the native window too (wayland_notch.sh), though the pointer moves as an
# absolute one (a tablet's, a virtual machine's) and XWayland keeps its last place on the notch then: GNOME
# tells that input came which the notch did not hear. Super+Alt+N, one of GNOME's custom keyboard shortcuts
# running lumrik --toggle-notch, opens and closes it while foot has the keyboard, after those leaves.
# Skipped where GNOME Shell is not installed.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wayland_common.sh"
source "$here/wayland_notch.sh"

start_screenshots
# The shortcut as Lumrik's settings add it to GNOME's keyboard shortcuts once the user agrees.
gnome_shortcut lumrik "$binary --toggle-notch" '<Super><Alt>n'
start_wayland_desktop gnome
start_native_window gnome-native
bar_top=$(gnome_eval 'Main.panel.height')
[ "$bar_top" -gt 0 ] || fail "GNOME Shell shows no top bar"
start_lumrik_on_wayland
run_notch_steps

# The desktop's shortcut, pressed while the native window has the keyboard, opens the notch and closes it.
start_gnome_media_keys
press_chord super alt n
wait_for top_notch_open || fail_with_shot "Super+Alt+N did not open the notch"
shot toggled-open
press_chord super alt n
wait_for top_notch_closed || fail_with_shot "Super+Alt+N did not close the notch again"
echo "the desktop's shortcut opened and closed the notch"
echo PASS
