#!/usr/bin/env bash
# The clipboard on KWin 5.27 (headless, virtual output, XWayland) with a native Wayland window holding the
# keyboard: copies made with wl-copy and with xclip (which KWin takes over to native programs only while an X11
# window has the keyboard) are listed on the clipboard page, a password manager's are not, and one picked there
# reaches wl-paste and X11 programs, which the password manager served until then (wayland_clipboard.sh).
# Skipped where KWin is not installed.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wayland_common.sh"
source "$here/wayland_clipboard.sh"

start_screenshots
start_wayland_desktop kwin
start_native_window kwin-clipboard
start_lumrik_with_clipboard
run_clipboard_steps
echo PASS
