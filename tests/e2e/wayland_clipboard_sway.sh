#!/usr/bin/env bash
# The clipboard on sway 1.7 (headless, XWayland) with a native Wayland window holding the keyboard: copies made with
# wl-copy are listed on the clipboard page, and one picked there reaches wl-paste (wayland_clipboard.sh).
# Skipped where sway is not installed.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wayland_common.sh"
source "$here/wayland_clipboard.sh"

start_screenshots
start_wayland_desktop sway
start_native_window sway-clipboard
start_lumrik_with_clipboard
run_clipboard_steps
echo PASS
