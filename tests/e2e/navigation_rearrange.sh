#!/usr/bin/env bash
# Rearranging the open notch's navigation icons with the pointer, a screen reader listening: holding the
# pointer on the Music icon for half a second brings the Done button and lifts the icon under the pointer;
# while it is carried the bar still holds one page tab per page (the copy that follows the pointer is no tab
# of its own); dragged to the far right and let go, the icon lands at the end of the row, stored in the
# settings file; the Done button ends the mode and goes. Screenshots in navigation_rearrange/ beside where
# ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
source "$here/accessibility_bus.sh"

start_screenshots
pid=
listener=
a11y_launcher=
a11y_registry=
trap 'end_journey "${pid:-}" ${listener:+"$listener"} "${terminal_pid:-}" "${a11y_registry:-}" "${a11y_launcher:-}" "${wm:-}"' EXIT
start_accessibility_bus || exit $?
printf '%s\n' '{' '  "onboardingCompleted": true,' '  "cryptoEnabled": false,' '  "stocksEnabled": false,' \
    '  "musicEnabled": true,' '  "clipboardEnabled": true,' '  "converterEnabled": false,' \
    '  "calendarEnabled": false' '}' >"$defaults"
start_openbox
xsetroot -solid '#808080'
start_terminal rearrange-terminal "cat > /dev/null"
start_heard_program "$binary"
wait_for grep -q 'Launch step 22' "$log" || fail "the launch did not finish"

music=$(translated "Music")
clipboard=$(translated "Clipboard")
done_label=$(translated "Done")
row=(560 0 800 40)
mark_log
hover_notch
wait_for sh -c "tail -n '+$log_from' '$log' | grep -q 'Navigation icon $music at'" || fail_with_shot "hovering did not open the notch"
wait_settled "${row[@]}" || fail_with_shot "the navigation row kept moving"
read -r mx my < <(nav_icon_at "$music")
tabs_before=$(walker siblings "$pid" "$clipboard" "page tab" | sort)
[ "$(grep -c . <<<"$tabs_before")" -ge 2 ] || fail_with_shot "the bar reads no page tabs: $tabs_before"

# Held still on Music for half a second: the mode comes with its Done button, the icon lifted under the
# pointer.
xdotool mousemove --sync "$mx" "$my" mousedown 1
wait_for walker shows "$pid" "$done_label" || fail_with_shot "holding the Music icon brought no Done button"
# Carried to the far right of the row (the icons wobble all the while: nothing there stands still).
for dx in 20 60 120 200 300; do
    xdotool mousemove --sync "$((mx + dx))" "$my"
done
far=$((mx + 300))
stored() { grep -q '"notchIconArrangement"' "$defaults"; }
wait_for stored || fail_with_shot "the new order was not stored while the icon was carried"
# The lifted copy is no page tab: the same tabs, each named.
tabs_lifted=$(walker siblings "$pid" "$clipboard" "page tab" | sort)
shot_area lifted 560 0 800 80
[ "$tabs_lifted" = "$tabs_before" ] ||
    fail_with_shot "while an icon is lifted the bar reads the tabs [$(paste -s -d '|' <<<"$tabs_lifted")], before [$(paste -s -d '|' <<<"$tabs_before")]"
xdotool mouseup 1
shot_area dropped 560 0 800 80

# Done ends the mode; the button goes, and Music stands still at the end of the row.
walker press "$pid" "$done_label" Press "push button" || fail_with_shot "the Done button cannot be pressed"
wait_for sh -c "! /usr/bin/python3 '$here/accessibility_tree.py' shows '$pid' '$done_label'" ||
    fail_with_shot "the Done button stayed after it was pressed"
mark_log
wait_settled "${row[@]}" || fail_with_shot "the row kept moving after Done"
shot_area done 560 0 800 80
read -r nx _ < <(nav_icon_at "$music")
[ "$nx" -gt "$mx" ] || fail_with_shot "Music did not move right (from $mx to $nx, let go at $far)"

kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
pid=
echo "navigation rearrange journey passed; screenshots in $out"
