#!/usr/bin/env bash
# The colour picker on the real program: over a red desktop, the picker's shortcut brings up the loupe, a
# click puts "#FF0000" on the clipboard with the transient marker (and no clipboard-history item), and the
# closed notch shows the peek; a lock (logind's stand-in on a private system bus) ends a pick with its
# sampler at once, while locked the shortcut is refused with no sampler and the clipboard untouched, and
# after the unlock it picks again; Esc during a pick changes nothing; a restart keeps the colour, stored in
# the settings file. Screenshots in colour_picker/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

start_screenshots

printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "stocksEnabled": false,\n  "colorPickerShortcutEnabled": true,\n  "clipboardEnabled": true\n}\n' \
    >"$defaults"

start_system_bus
start_logind_mock
start_openbox
pid=
tray_pid=
trap 'end_journey "$pid" ${tray_pid:+"$tray_pid"} "$logind" "$system_bus" "$wm"' EXIT
start_trayer
xsetroot -solid '#FF0000'
clipboard() { xclip -o -selection clipboard 2>/dev/null; }
targets() { xclip -o -selection clipboard -t TARGETS 2>/dev/null; }
launch()
{
    "$binary" >>"$log" 2>&1 &
    pid=$!
    wait_for xdotool search --name 'Lumrik Notch' || fail "no notch window"
    wait_for closed_notch_shown || fail_with_shot "the closed notch did not show"
}
launch
band=(560 0 800 40)

# The shortcut starts a pick: the loupe over the frozen desktop.
xdotool mousemove --sync 400 600
xdotool key ctrl+alt+super+c
wait_for logged 1 "Loupe shown" || fail_with_shot "the shortcut did not bring up the loupe"
sampler_shows() { xdotool search --onlyvisible --name '^Pick a Color$' >/dev/null; }
wait_for sampler_shows || fail_with_shot "no sampler window"
# The loupe follows the pointer.
xdotool mousemove --sync 420 620
wait_settled 0 0 1920 1080 || true
xdotool click 1
copied() { [ "$(clipboard)" = "#FF0000" ]; }
wait_for copied || fail_with_shot "the clipboard holds '$(clipboard)', not #FF0000"
targets | grep -qx 'org.nspasteboard.TransientType' || fail "no transient marker among: $(targets)"
wait_for logged 1 "Peek shows #FF0000" || fail_with_shot "the peek did not show"
wait_settled "${band[@]}" || true
shot peek
! grep -q "Clipboard kept" "$log" || fail "the picked colour became a clipboard item"
wait_for logged 1 "Rest over" || fail "the rest after the pick did not end"

# A locked session refuses a pick: the lock as a screen locker makes it, then the shortcut: no sampler, the clipboard as it was. The locker's unlock gives picks back.
echo "before the lock" | xclip -i -selection clipboard
# A lock while the sampler shows takes the frozen desktop down at once: it must not stay above the locker.
xdotool key ctrl+alt+super+c
wait_for logged 2 "Loupe shown" || fail_with_shot "the pick before the lock brought up no loupe"
wait_for sampler_shows || fail_with_shot "no sampler window before the lock"
lock_session
wait_for logged 1 "Pick ended: the screen is locked" || fail_with_shot "the lock did not end the pick"
wait_for grep -q "Lock: Face Unlock not armed (" "$log" || fail_with_shot "the program did not see the lock"
sampler_gone() { ! sampler_shows; }
wait_for sampler_gone || fail_with_shot "the sampler stayed up after the lock"
wait_for logged 2 "Notches back" || fail_with_shot "the notch did not come back after the lock"
# Within the rest after that pick, but the lock is what refuses it.
xdotool key ctrl+alt+super+c
wait_for logged 1 "Pick refused: the screen is locked" || fail_with_shot "the shortcut's press while locked was not refused"
! sampler_shows || fail_with_shot "a sampler showed while locked"
[ "$(log_count "Pick began")" -eq 2 ] || fail "a pick began while locked"
[ "$(clipboard)" = "before the lock" ] || fail "a pick while locked changed the clipboard to '$(clipboard)'"
shot locked
locker_unlocks
# The unlock reaches the program over the bus, the press over the X server: pressed again until it picks.
picks_after_press() {
    xdotool key ctrl+alt+super+c
    wait_for -t 2 logged "$1" "Pick began"
}
wait_for picks_after_press 3 || fail_with_shot "no pick after the unlock"
wait_for logged 3 "Loupe shown" || fail_with_shot "the pick after the unlock brought up no loupe"
wait_for sampler_shows || fail_with_shot "no sampler window after the unlock"
xdotool mousemove --sync 420 620 click 1
wait_for copied || fail_with_shot "the pick after the unlock copied '$(clipboard)'"
wait_for logged 3 "Rest over" || fail "the rest after the pick after the unlock did not end"

# Esc during a pick changes nothing. This time over a grid of colours, to look at the loupe.
xsetroot -mod 6 6 -fg '#00C000' -bg '#2040FF'
xdotool key ctrl+alt+super+c
wait_for logged 4 "Loupe shown" || fail_with_shot "the Esc pick did not bring up the loupe"
wait_for sampler_shows || fail_with_shot "no sampler window for the Esc pick"
xdotool mousemove --sync 700 500
wait_settled 0 0 1920 1080 || true
# Nothing stands above the picture, the tray's panel neither (xwininfo lists the top window first).
top=$(xwininfo -root -children | grep -E '^ +0x' | grep -v '(has no name)' | head -1)
[[ "$top" == *'"Pick a Color"'* ]] || fail_with_shot "a window stands above the sampler: $top"
shot loupe
xdotool key Escape
wait_for logged 2 "Sampler answered: cancelled" || fail_with_shot "Esc did not cancel the pick"
wait_for logged 4 "Notches back" || fail_with_shot "the notch did not come back after Esc"
copied || fail "Esc changed the clipboard to '$(clipboard)'"

# A restart keeps the colour: stored, and offered again by the next run's history.
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
grep -q '"colorPickerLastColor": "#FF0000"' "$defaults" || fail "the last colour was not stored: $(cat "$defaults")"
grep '"colorPickerRecentColors"' "$defaults" | grep -q '{"hex":"#FF0000","pinned":false}' ||
    fail "the recent colours were not stored: $(cat "$defaults")"
: >"$log"
launch

# The notch open: a right click on the eyedropper shows its menu with the colour.
xsetroot -solid '#FF0000'
hover_notch
nav_shows() { [ -n "$(nav_icon_at "$1")" ]; }
wait_for nav_shows "Color Picker" || fail_with_shot "the notch did not open on its eyedropper"
read -r ex ey < <(settled_read "${band[0]}" 0 "${band[2]}" 120 nav_icon_at "Color Picker") ||
    fail_with_shot "the navigation bar kept moving"
xdotool mousemove --sync "$ex" "$ey" click 3
menu_line() { grep "Color picker menu at" "$log" | tail -1; }
wait_for grep -q "Color picker menu at" "$log" || fail_with_shot "a right click on the eyedropper opened no menu"
menu_line | grep -q "Pick a Color | #FF0000 |" || fail_with_shot "the menu lacks the colour: $(menu_line)"
wait_settled 560 0 800 400 || true
shot menu
xdotool key Escape

# The clipboard page's strip copies the colour again, with its check mark.
echo "something else" | xclip -i -selection clipboard
wait_for nav_shows "Clipboard" || fail_with_shot "no clipboard icon in the navigation bar"
read -r cx cy < <(nav_icon_at "Clipboard")
xdotool mousemove --sync "$cx" "$cy" click 1
dot_at() { grep "Recent colour #FF0000 at" "$log" | tail -1 | awk '{print $(NF-1), $NF}'; }
dot_shows() { [ -n "$(dot_at)" ]; }
wait_for dot_shows || fail_with_shot "the clipboard page shows no strip"
read -r dx dy < <(settled_read 560 0 800 120 dot_at) || fail_with_shot "the strip kept moving"
xdotool mousemove --sync "$dx" "$dy" click 1
wait_for copied || fail_with_shot "the strip did not copy the colour again: '$(clipboard)'"
wait_for grep -q "Strip check mark: #FF0000" "$log" || fail_with_shot "the strip showed no check mark"
shot strip
wait_for grep -q "Strip check mark: none" "$log" || fail_with_shot "the check mark stayed"

# "Copy as" › HSL in the menu.
xdotool mousemove --sync "$ex" "$ey" click 3
wait_for logged 2 "Color picker menu at" || fail_with_shot "the menu did not open again"
wait_settled 560 0 800 400 || true
# Up wraps to "Copy as", Right opens it on "HEX".
xdotool key Up Right Down Down Return
wait_for stored_is colorPickerFormat hsl || fail_with_shot "Copy as › HSL stored $(stored colorPickerFormat)"
xdotool mousemove --sync 400 600
wait_for closed_notch_shown || fail_with_shot "the notch did not close"

# Settings › Color Picker: RGB, one up from HSL in its "Copy as" choice; the next pick copies rgb(255, 0, 0).
open_settings_from_tray
read -r wx wy _ _ < <(window_geometry "$settings")
click_sidebar ColorPicker || fail_with_shot "no Color Picker in the sidebar"
wait_for place_shows colorPickerFormat || fail_with_shot "the Color Picker page did not show"
read -r fx fy < <(wait_stable place colorPickerFormat)
xdotool mousemove --sync "$fx" "$fy" click 1
wait_settled "$wx" "$wy" 800 600 || true
shot settings
xdotool key Up Return
wait_for stored_is colorPickerFormat rgb || fail_with_shot "the page stored $(stored colorPickerFormat), not rgb"
xdotool mousemove --sync 400 600
xdotool key ctrl+alt+super+c
wait_for logged 1 "Loupe shown" || fail_with_shot "the pick after the restart did not bring up the loupe"
wait_for sampler_shows || fail_with_shot "no sampler window for the RGB pick"
xdotool mousemove --sync 420 620 click 1
rgb_copied() { [ "$(clipboard)" = "rgb(255, 0, 0)" ]; }
wait_for rgb_copied || fail_with_shot "the RGB pick copied '$(clipboard)'"
echo "colour picker: the shortcut picked #FF0000 (transient, no clipboard item), the peek showed, Esc kept it, stored for the next run; the menu and the strip offered it again; RGB copied rgb(255, 0, 0)"
