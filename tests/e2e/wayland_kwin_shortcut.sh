#!/usr/bin/env bash
# The program's shortcuts on KWin 5.27 (headless, XWayland), with a native Wayland window holding the
# keyboard, where no X11 grab sees the keys: Lumrik makes each one of Plasma's global shortcuts (KGlobalAccel,
# which KWin runs), an action of its own component. Meta+Alt+N pressed in the native window opens the notch,
# pressed again closes it, once each (no second toggle from an X11 grab); Ctrl+Alt+Meta+A turns Keep Awake on
# and off, Ctrl+Alt+Meta+C starts a pick, Ctrl+Alt+Meta+Q counts Quit All down and, pressed again, asks the
# X11 program to quit. Skipped where KWin is not installed. Screenshots in wayland_kwin_shortcut/ beside where
# ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wayland_common.sh"
source "$here/wayland_notch.sh"

start_screenshots
start_wayland_desktop kwin
start_native_window kwin-native
bar_top=0
# Keep Awake asks logind: a stand-in on a system bus of the journey's own.
start_system_bus
start_logind_mock
wayland_pids+=("$logind" "$system_bus")
export QT_LOGGING_RULES='com.quorvanta.app.App.debug=true;com.quorvanta.app.ColorPicker.debug=true;com.quorvanta.app.Notch.debug=true'
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "converterEnabled": false,\n  "clipboardEnabled": true,\n  "keepAwakeShortcutEnabled": true,\n  "colorPickerShortcutEnabled": true,\n  "quitAllEnabled": true,\n  "quitAllAfterAction": "nothing"\n}\n' \
    >"$defaults"
"$binary" >"$log" 2>&1 &
pid=$!
journey_pids=("$pid" "${journey_pids[@]}")
wait_for sh -c "xdotool search --name 'Lumrik Notch' >/dev/null" || fail "no notch window"
# Plasma's list of shortcuts has each of Lumrik's, as its shortcut settings show them.
wait_for grep -q "Plasma holds the toggle-notch shortcut\|Plasma holds the open-notch shortcut" "$log" ||
    fail "Plasma did not take the open-notch shortcut"
dbus-send --session --print-reply --dest=org.kde.kglobalaccel /kglobalaccel org.kde.KGlobalAccel.allComponents |
    grep -q '/component/com_quorvanta_app' || fail "no component of Lumrik's among Plasma's shortcuts"
names() {
    dbus-send --session --print-reply --dest=org.kde.kglobalaccel /component/com_quorvanta_app \
        org.kde.kglobalaccel.Component.shortcutNames
}
for action in toggle-notch toggle-keep-awake pick-color quit-all; do
    wait_for sh -c "dbus-send --session --print-reply --dest=org.kde.kglobalaccel /component/com_quorvanta_app org.kde.kglobalaccel.Component.shortcutNames | grep -q '\"$action\"'" ||
        fail "Plasma's shortcuts of Lumrik lack $action: $(names)"
done
for action in toggle-keep-awake pick-color quit-all; do
    wait_for grep -q "Plasma holds the $action shortcut" "$log" || fail "Plasma did not take the $action shortcut"
done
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

# The other shortcuts, pressed while the native window has the keyboard, do what they do in an X11 session.
run_other_shortcut_steps
echo PASS
