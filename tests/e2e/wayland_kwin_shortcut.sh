#!/usr/bin/env bash
# The open-notch shortcut on KWin 5.27 (headless, XWayland), with a native Wayland window holding the
# keyboard, where no X11 grab sees the keys: Lumrik makes it one of Plasma's global shortcuts (KGlobalAccel,
# which KWin runs), and Meta+Alt+N pressed in the native window opens the notch, pressed again closes it,
# once each (no second toggle from an X11 grab). Skipped where KWin is not installed. A screenshot in
# wayland_kwin_shortcut/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wayland_common.sh"
source "$here/wayland_notch.sh"

start_screenshots
start_wayland_desktop kwin
start_native_window kwin-native
bar_top=0
export QT_LOGGING_RULES='com.quorvanta.app.App.debug=true'
start_lumrik_on_wayland
wait_for grep -q "Plasma holds the open-notch shortcut" "$log" || fail "Plasma did not take the shortcut"
dbus-send --session --print-reply --dest=org.kde.kglobalaccel /kglobalaccel org.kde.KGlobalAccel.allComponents |
    grep -q '/component/com_quorvanta_app' || fail "no component of Lumrik's among Plasma's shortcuts"
wait_for top_notch_shown || fail_with_shot "the closed notch never showed at the top centre"

toggles() { grep -c 'Toggle the notch of display' "$log" || true; }
press_chord super alt n
wait_for top_notch_open || fail_with_shot "Meta+Alt+N did not open the notch"
notch_area=(560 0 800 420)
notch_settled
shot opened
press_chord super alt n
wait_for top_notch_closed || fail_with_shot "Meta+Alt+N did not close the notch"
wait_settled 560 0 800 420 || fail_with_shot "the closed notch kept moving"
[ "$(toggles)" -eq 2 ] || fail "two presses toggled $(toggles) times"
echo PASS
