#!/usr/bin/env bash
# The program's shortcuts on sway 1.7 (headless, XWayland, swaybar at the top), with foot, a native Wayland
# window, beside the settings window: sway holds the shortcuts, so the settings show under each one the
# bindsym line to add with a Copy button, and its row says that it works only while an X11 window has the
# keyboard until sway's configuration has the line. The line copied with the button, added to sway's
# configuration and sway reloaded (swaymsg reload), the row says so, and the keys pressed while foot has the
# keyboard do what they do: Meta+Alt+N opens and closes the notch (Settings › General), Ctrl+Alt+Meta+A turns
# Keep Awake on and off (Settings › Extras). Skipped where sway is not installed. Screenshots in
# wayland_sway_shortcut/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wayland_common.sh"
source "$here/wayland_notch.sh"

wayland_needs xclip
start_screenshots
wayland_swaybar=1
start_wayland_desktop sway
start_native_window sway-native
bar_top=$(swaybar_height)
# Keep Awake asks logind: a stand-in on a system bus of the journey's own.
start_system_bus
start_logind_mock
wayland_pids+=("$logind" "$system_bus")
export QT_LOGGING_RULES='com.quorvanta.app.App.debug=true;com.quorvanta.app.Settings.debug=true'
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "converterEnabled": false,\n  "keepAwakeShortcutEnabled": true\n}\n' \
    >"$defaults"
"$binary" --settings >"$log" 2>&1 &
pid=$!
journey_pids=("$pid" "${journey_pids[@]}")
wait_for sh -c "xdotool search --name 'Lumrik Notch' >/dev/null" || fail "no notch window"

# Where a control of the settings window is, once it stands still: place_at NAME
place_at() { wait_stable place "$1"; }
# The wheel turned over the page, as a person scrolls, until the control named shows in the window, clear of
# its edges: scroll_to NAME
scroll_to()
{
    local geometry wx wy ww wh y turns=0
    # Where sway has put the window, once it stays there.
    settings_geometry() { xdotool search --onlyvisible --name '^Lumrik Settings$' getwindowgeometry --shell | tr '\n' ' '; }
    geometry=$(wait_stable settings_geometry) || fail_with_shot "the settings window kept moving"
    wx=$(sed -n 's/.*X=\([0-9]*\).*/\1/p' <<<"$geometry")
    wy=$(sed -n 's/.*Y=\([0-9]*\).*/\1/p' <<<"$geometry")
    ww=$(sed -n 's/.*WIDTH=\([0-9]*\).*/\1/p' <<<"$geometry")
    wh=$(sed -n 's/.*HEIGHT=\([0-9]*\).*/\1/p' <<<"$geometry")
    echo "scrolling the settings window at $wx $wy ${ww}x$wh to $1"
    pointer_to $((wx + ww * 2 / 3)) $((wy + wh / 2))
    while :; do
        wait_settled "$wx" "$wy" "$ww" "$wh" || fail_with_shot "the settings page kept moving"
        y=$(place "$1" | awk '{print $2}' || true)
        [ -n "$y" ] && [ "$y" -gt $((wy + 60)) ] && [ "$y" -lt $((wy + wh - 60)) ] && return 0
        [ $((turns += 1)) -le 30 ] || fail_with_shot "$1 never came into view"
        pointer_scroll 3
    done
}
click_place()
{
    local x y
    wait_for place_shows "$1" || fail_with_shot "the settings show no $1"
    read -r x y < <(place_at "$1") || fail_with_shot "$1 kept moving"
    pointer_to "$x" "$y"
    pointer_click
}
# The shortcut's row says one thing until the line is in sway's configuration and another after: the line is
# copied with its Copy button, added, sway reloaded, and the row drawn anew. add_line REQUEST NAME
add_line()
{
    local request=$1 name=$2 rx ry before line
    scroll_to "desktopLineCopy.$request"
    wait_for place_shows "shortcutKeys.$request" || fail_with_shot "the settings show no row for the $request shortcut"
    read -r rx ry < <(place_at "shortcutKeys.$request") || fail_with_shot "the $request row kept moving"
    local row=($((rx - 300)) $((ry - 22)) 600 44)
    wait_settled "${row[@]}" || fail_with_shot "the $request row kept changing"
    before=$(screen_digest "${row[@]}")
    shot "$name-before"
    click_place "desktopLineCopy.$request"
    copied() { xclip -o -selection clipboard 2>/dev/null | grep -q "^bindsym .* --$request\$"; }
    wait_for copied || fail_with_shot "Copy put no bindsym line on the clipboard: $(xclip -o -selection clipboard 2>&1)"
    line=$(xclip -o -selection clipboard)
    echo "$line" >>"$work/sway.conf"
    echo "added to sway's configuration: $line"
    swaymsg reload >/dev/null || fail "swaymsg reload failed"
    wait_for logged 1 "sway's configuration binds the $request shortcut" ||
        fail_with_shot "Lumrik did not see the line in sway's configuration"
    wait_redrawn "$before" "${row[@]}" || fail_with_shot "the $request row reads the same after the line was added"
    shot "$name-after"
    echo "the $request row changed once sway's configuration had: $line"
}

wait_for place_shows sidebar.General || fail_with_shot "the settings window did not show"
add_line toggle-notch general
press_chord super alt n
wait_for top_notch_open || fail_with_shot "Meta+Alt+N did not open the notch"
press_chord super alt n
wait_for top_notch_closed || fail_with_shot "Meta+Alt+N did not close the notch"

click_place sidebar.Extras
add_line toggle-keep-awake extras
press_chord ctrl alt super a
wait_for logged 1 "Keep Awake on until" || fail_with_shot "Ctrl+Alt+Meta+A did not turn Keep Awake on"
press_chord ctrl alt super a
wait_for logged 1 "Keep Awake off" || fail_with_shot "Ctrl+Alt+Meta+A did not turn Keep Awake off"
[ "$(log_count "Keep Awake on until")" -eq 1 ] || fail "one press turned Keep Awake on more than once"
echo PASS
