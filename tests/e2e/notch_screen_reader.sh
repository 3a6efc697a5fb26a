#!/usr/bin/env bash
# The open notch's clipboard page and the colour picker with the keyboard alone and a screen reader listening
# (every event it speaks from heard: focus, states, changed names), in German. Two copies made in another
# program and two colours picked before are there.
#  1. Meta+Alt+N opens the notch with the keyboard on the shown page's icon at once, heard before any Tab.
#  2. The recent colours read as Tab stops (focusable) before the ring comes to them.
#  3. Space on the older copy's pin pins it: the copy goes to the top and the keyboard stays on its pin,
#     heard as renamed ("Unpin") and checked; Tab goes on from there.
#  4. Space on the colour picker's icon starts a pick: the loupe is heard focused with the colour under it,
#     the arrows across a pattern of lines are heard as the colour changes, fewer times than they are pressed, and the last
#     colour heard is the one under the loupe; Escape cancels.
# Screenshots in notch_screen_reader/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
source "$here/accessibility_bus.sh"

start_screenshots
pid=
listener=
hearer=
a11y_launcher=
a11y_registry=
trap 'end_journey "${pid:-}" ${listener:+"$listener"} ${hearer:+"$hearer"} "${terminal_pid:-}" "${a11y_registry:-}" "${a11y_launcher:-}" "${wm:-}"' EXIT
start_accessibility_bus || exit $?
printf '%s\n' '{' '  "onboardingCompleted": true,' '  "cryptoEnabled": false,' '  "musicEnabled": false,' \
    '  "converterEnabled": false,' '  "calendarEnabled": false,' '  "clipboardEnabled": true,' \
    '  "language": "de",' \
    '  "colorPickerRecentColors": [{"hex": "#FF8000", "pinned": false}, {"hex": "#2040FF", "pinned": false}]' \
    '}' >"$defaults"
export LUMRIK_A11Y_CATALOGUE=$here/../../resources/translations/lumrik_de.ts

start_openbox
xsetroot -solid '#808080'
start_terminal reader-terminal "cat > /dev/null"
start_heard_program "$binary"
start_hearing
wait_for grep -q 'Launch step 22' "$log" || fail "the launch did not finish"
copy_kept 'first from xclip'
copy_kept 'second from xclip'
wait_for terminal_active || fail_with_shot "the terminal does not have the keyboard"

# 1. The shortcut: the shown page's icon has the keyboard at once, and a screen reader hears it.
xdotool mousemove --sync 960 700
heard_from=$(($(wc -l <"$focus_log") + 1))
xdotool key super+alt+n
wait_for notch_open || fail_with_shot "Meta+Alt+N did not open the notch"
wait_for notch_active || fail_with_shot "the shortcut's notch did not get the keyboard (active $(active))"
page_icon_focused() { walker focus-reported "$pid" "Zwischenablage" "page tab"; }
wait_for page_icon_focused || fail_with_shot "nothing has the keyboard before the first Tab: $(walker focus-reported "$pid" Zwischenablage)"
wait_for focus_heard "Zwischenablage" || fail_with_shot "the page icon's focus was not heard ($(tail -3 "$focus_log"))"
notch_settled
shot opened
walker roles "$pid" clipboard "Lumrik Notch" || fail_with_shot "the clipboard page breaks a screen reader's rules"

# 2. A recent colour is a Tab stop before the ring comes to it.
walker element "$pid" "#FF8000" | grep -qw focusable || fail_with_shot "the colour reads $(walker element "$pid" "#FF8000")"

# 3. The older copy's pin: Space pins it, and the keyboard stays on it as it moves to the top.
notch_key_to Tab "„first from xclip“ anheften"
heard_mark
xdotool key space
on_unpin() { walker focus-reported "$pid" "„first from xclip“ lösen" "check box"; }
wait_for on_unpin || fail_with_shot "after Space the keyboard is not on the pin pressed: $(walker focus-reported "$pid" x)"
walker state "$pid" "„first from xclip“ lösen" checked "check box" || fail_with_shot "the pin does not read checked"
renamed() { heard "object:property-change:accessible-name | [check box] „first from xclip“ lösen"; }
wait_for renamed || fail_with_shot "the pin's new name was not heard: $(tail -n "+$heard_from_line" "$heard_log" | tail -5)"
wait_for heard "object:state-changed:checked | [check box] „first from xclip“ lösen | 1" ||
    fail_with_shot "the pin's checked state was not heard: $(tail -n "+$heard_from_line" "$heard_log" | tail -6)"
notch_settled
shot pinned
# The copy pinned is now the top row; Tab goes on to the next row from its pin.
notch_key Tab
# The row is heard as kind, title and age.
[[ "$stop" == "Text, second from xclip, "* ]] || fail_with_shot "Tab after the pin went to '$stop'"

# 4. The colour picker by its icon: the loupe is heard with its colour, and follows the arrows.
xsetroot -mod 6 6 -fg '#00C000' -bg '#2040FF'
notch_key_to Tab "Farbwähler"
heard_mark
xdotool key space
wait_for logged 1 "Loupe shown" || fail_with_shot "Space on the colour picker's icon showed no loupe"
loupe_heard() { heard "focus: | [color chooser] #"; }
wait_for loupe_heard || fail_with_shot "the loupe's focus was not heard: $(tail -n "+$heard_from_line" "$heard_log" | tail -5)"
loupe_name() { walker element "$pid" "#*" "color chooser" | sed 's/.*| //'; }
wait_for walker focus-reported "$pid" "$(loupe_name)" "color chooser" || fail_with_shot "the loupe does not read focused"
walker element "$pid" "#*" "color chooser"
shot loupe
heard_mark
presses=24
# Right and Down in turn: whichever lines the pointer starts on, it crosses the others.
xdotool key --delay 15 $(printf 'Right Down %.0s' $(seq 1 $((presses / 2))))
# Heard once the pointer rests: the colour under the loupe now.
last_heard_is_loupe() {
    local last
    # A name told as it changes, or read as the loupe takes the keyboard again (the window manager may hand
    # it back to the loupe's window while the arrows go).
    last=$(tail -n "+$heard_from_line" "$heard_log" | grep -E '(accessible-name|^focus:) \| \[color chooser\]' | tail -1 |
        sed 's/.*\[color chooser\] //; s/ | .*//')
    [ -n "$last" ] && [ "$last" = "$(loupe_name)" ]
}
wait_for last_heard_is_loupe ||
    fail_with_shot "the colour heard last is not the loupe's ($(loupe_name)): $(tail -n "+$heard_from_line" "$heard_log" | tail -6)"
told=$(heard_lines "accessible-name | [color chooser]")
echo "the loupe's colour was told $told times for $presses arrow presses"
[ "$told" -ge 1 ] && [ "$told" -lt "$presses" ] || fail_with_shot "$told tellings for $presses presses"
shot loupe-moved
xdotool key Escape
wait_for logged 1 "Sampler answered: cancelled" || fail_with_shot "Escape did not cancel the pick"
echo "notch and colour picker with a screen reader passed; screenshots in $out"
