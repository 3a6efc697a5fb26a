#!/usr/bin/env bash
# The clipboard on GNOME Shell 43 (headless, a virtual monitor, XWayland) with a native Wayland window
# holding the keyboard: GNOME's compositor offers no data-control interface, so Lumrik follows the X11
# selection, which GNOME keeps in step with native programs: copies made with wl-copy and xclip are listed on
# the clipboard page, one picked there reaches wl-paste and X11 programs, and a password manager's copy is left
# out, also once GNOME Shell puts it back as the password manager closes (wayland_clipboard.sh). Skipped where
# GNOME Shell is not installed.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wayland_common.sh"
source "$here/wayland_clipboard.sh"

start_screenshots
start_wayland_desktop gnome
start_native_window gnome-clipboard
bar_top=$(gnome_eval 'Main.panel.height')
[ "$bar_top" -gt 0 ] || fail "GNOME Shell shows no top bar"
clipboard_through_x11=1
start_lumrik_with_clipboard
run_clipboard_steps
echo PASS
