#!/usr/bin/env bash
# Lumrik on KWin 5.27 (headless, virtual output, XWayland) with a native Wayland window holding the
# keyboard: the notch hangs at the top centre, opens on hover and closes as the pointer leaves it in every
# direction, a jump away and a slow leave downward from the clipboard list too, which KWin tells XWayland
# nothing of: Lumrik asks KWin where the pointer is while the notch is open (wayland_notch.sh). Skipped
# where KWin is not installed.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wayland_common.sh"
source "$here/wayland_notch.sh"

start_screenshots
start_wayland_desktop kwin
start_native_window kwin-native
bar_top=0
start_lumrik_on_wayland
run_notch_steps
# Closed, the notch leaves no script of Lumrik's loaded in KWin.
script_unloaded()
{
    [ "$(gdbus call --session --dest org.kde.KWin --object-path /Scripting \
        --method org.kde.kwin.Scripting.isScriptLoaded com.quorvanta.app.pointer)" = "(false,)" ]
}
wait_for script_unloaded || fail "Lumrik's script is still loaded in KWin with the notch closed"
echo PASS
