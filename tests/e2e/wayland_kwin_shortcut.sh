#!/usr/bin/env bash
# The program's shortcuts on KWin 5.27 (headless, XWayland), with a native Wayland window holding the
# keyboard, where no X11 grab sees the keys: Lumrik makes each one of Plasma's global shortcuts (KGlobalAccel,
# which KWin runs), an action of its own component. Meta+Alt+N pressed in the native window opens the notch,
# pressed again closes it, once each (no second toggle from an X11 grab). After the pointer has left the open
# notch where XWayland keeps its last place on it (slowly down onto the native window, or in a jump), the
# shortcut, and then lumrik --toggle-notch, open the notch for good: the place XWayland kept is no pointer
# coming in. Ctrl+Alt+Meta+A turns Keep Awake on and off, Ctrl+Alt+Meta+C starts a pick, Ctrl+Alt+Meta+Q
# counts Quit All down and, pressed again, asks the X11 program to quit. Skipped where KWin is not installed.
# Screenshots in wayland_kwin_shortcut/ beside where ctest runs it.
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

# The notch opened by the shortcut stays open: KWin's word on the pointer, as it starts to tell, finds the
# pointer off the notch, and a place XWayland kept on it is no pointer coming in.
scripts_told() { grep -c 'KWin tells where the pointer is while the notch is open' "$log" || true; }
stays_open()
{
    local told=$1 what=$2
    wait_for top_notch_open || fail_with_shot "$what did not open the notch"
    wait_for sh -c "[ \$(grep -c 'KWin tells where the pointer is while the notch is open' '$log') -gt $told ]" ||
        fail "KWin was not asked where the pointer is"
    rest_still 1.5 "${notch_area[@]}" || fail_with_shot "the notch kept moving after $what"
    top_notch_open || fail_with_shot "the notch opened by $what closed by itself"
}
for leave in slowly-down jump; do
    pointer_to 960 600
    pointer_to $((1010 - ${#leave})) 18
    wait_for top_notch_open || fail_with_shot "hovering did not open the notch (before leaving $leave)"
    notch_settled
    if [ "$leave" = jump ]; then
        # From the open notch's middle, below where the closed one is.
        pointer_to 960 150
        pointer_to 1900 1070
    else
        for y in $(seq 30 10 700); do
            pointer_to 960 "$y"
        done
    fi
    wait_for top_notch_closed || fail_with_shot "leaving $leave did not close the notch"
    wait_settled "${notch_area[@]}" || fail_with_shot "the closed notch kept moving"
    shot "closed-after-$leave"
    told=$(scripts_told)
    if [ "$leave" = jump ]; then
        "$binary" --toggle-notch || fail "lumrik --toggle-notch failed"
        stays_open "$told" "lumrik --toggle-notch after the jump"
    else
        press_chord super alt n
        stays_open "$told" "Meta+Alt+N after the slow leave down"
    fi
    shot "opened-after-$leave"
    press_chord super alt n
    wait_for top_notch_closed || fail_with_shot "Meta+Alt+N did not close the notch (after leaving $leave)"
    echo "left $leave, then the shortcut opened the notch for good"
done
# The other shortcuts, pressed while the native window has the keyboard, do what they do in an X11 session.
run_other_shortcut_steps
echo PASS
