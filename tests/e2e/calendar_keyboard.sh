#!/usr/bin/env bash
# The calendar page with the keyboard alone and a screen reader listening (QT_LINUX_ACCESSIBILITY_ALWAYS_ON,
# the desktop's accessibility bus): a day of three timed events (the one with a Zoom link second) and an
# all-day one, the notch opened with its shortcut from a terminal. Over AT-SPI everything the page draws is
# read: the date, the all-day chip, the seven days of the week (page tabs, today's selected), Previous week
# and Next week, the next-up card, each event of the list with its title and time (list items) and the
# row's "Join Zoom meeting" (a button, and a named action of its row), the new-event slot; no clickable
# element lacks a name or a role. The notch's Tab reaches the week strip, its buttons, the rows, the join
# button and the slot, each stop heard as a screen reader hears it (one element focused, its focus event
# reported). Left and Right on the strip show the day before and after, the ring going along to the day
# shown (read as selected); Up and Down on the list walk its events, the ring going along, the event shown
# selected. Space on a row
# shows it on the card, whose "Back to Next Up" then takes the ring back to the row. Screenshots (the ring on
# a day, on a row, the focused card) in calendar_keyboard/ (calendar_keyboard-de/ ...).
# The interface speaks the language given (default English): calendar_keyboard.sh BINARY [LANGUAGE CODE].
set -euo pipefail
binary=$1
language=${2:-en}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
source "$here/accessibility_bus.sh"
[ "$language" = en ] || out=$out-$language
start_screenshots
pid= a11y_launcher= a11y_registry= listener=
trap 'end_journey "${pid:-}" ${listener:+"$listener"} "${terminal_pid:-}" "${a11y_registry:-}" "${a11y_launcher:-}" "${wm:-}"' EXIT
start_accessibility_bus || exit $?
# Names left in English count as faults in another language (the walker reads its catalogue).
[ "$language" = en ] || export LUMRIK_A11Y_CATALOGUE=$here/../../resources/translations/lumrik_$language.ts

# Ten o'clock's standup on the card, then the review with its Zoom link and lunch in the list; a holiday
# all day.
calendar_folder '#3478F6'
nine_oclock_zone
calendar_event standup 'Standup' "$(at 60)" "$(at 90)"
calendar_event review 'Review' "$(at 120)" "$(at 150)" $'URL:https://acme.zoom.us/j/42\r\n'
calendar_event lunch 'Lunch' "$(at 210)" "$(at 240)"
printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Lumrik//e2e//EN\r\nBEGIN:VEVENT\r\nUID:holiday\r\nSUMMARY:Holiday\r\nDTSTART;VALUE=DATE:%s\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' \
    "$(date -d "@$base_epoch" +%Y%m%d)" >"$calendars/work/holiday.ics"
printf '{\n  "calendar.folders": ["%s"],\n  "calendarEnabled": true,\n  "cryptoEnabled": false,\n  "musicEnabled": false,\n  "converterEnabled": false,\n  "clipboardEnabled": false,\n  "cryptoShowInClosedNotch": false,\n  "onboardingCompleted": true,\n  "language": "%s"\n}\n' \
    "$calendars" "$language" >"$defaults"
start_openbox
xsetroot -solid '#808080'
start_terminal calendar-keyboard-terminal "cat > /dev/null"
start_heard_program "$binary"

xdotool mousemove --sync 960 700
xdotool key super+alt+n
wait_for grep -q 'Calendar page shown at' "$log" || fail_with_shot "Meta+Alt+N did not open the calendar page"
wait_for notch_active || fail_with_shot "the shortcut's notch did not get the keyboard (active $(active))"
notch_settled
shot page

# 1. What the page draws is in the tree, each control named, with its role; the tree is kept as page.txt.
today=$(translated today)
reads_all() { wait_for walker reads "$pid" "$@" || fail_with_shot "$(walker reads "$pid" "$@")"; }
reads_all "$(translated 'All day: %1' Holiday)" "re:^Standup, " "re:^Review, .*, $(translated 'has video call')$" \
    "re:^Lunch, " "$(translated 'Join %1 meeting' Zoom)" "$(translated 'Previous week')" "$(translated 'Next week')" \
    "re:, $today, $(translated 'has events')$" "re:^$(translated 'New event at %1' '')"
walker check "$pid" page "$out/page.txt" || fail_with_shot "the page has elements a screen reader cannot announce"
walker roles "$pid" page "Lumrik Notch" || fail_with_shot "the page breaks a screen reader's rules"
# The days of the week are page tabs (beside the navigation bar's own), each named with its date, today's
# alone selected; the list's events are list items.
days() { grep "\[page tab\] '[^']*, " "$out/page.txt"; }
[ "$(days | wc -l)" -eq 7 ] || fail "not seven days in the tree: $(days)"
days | grep -w selected | grep -q ", $today" || fail "today is not the selected day: $(days)"
[ "$(days | grep -cw selected)" -eq 1 ] || fail "more than one day selected: $(days)"
for event in Review Lunch; do
    grep -q "\[list item\] '$event, " "$out/page.txt" || fail "$event is no list item: $(grep "$event" "$out/page.txt")"
done
# The review's row offers its meeting as an action of its own, as its button does.
grep "\[list item\] 'Review, " "$out/page.txt" | grep -qF "'$(translated 'Join %1 meeting' Zoom)'" ||
    fail "the review's row has no join action: $(grep "'Review, " "$out/page.txt")"

# 2. Tab into the page: today's cell, read as selected.
notch_key_to Tab "*, $today*"
walker state "$pid" "$stop" selected || fail_with_shot "today's cell does not read as selected"
notch_settled
shot ring-on-today
# Right shows tomorrow, the ring going along; Left comes back.
mark_log
notch_key Right
[[ "$stop" != *", $today"* ]] || fail_with_shot "Right left the ring on today"
wait_for walker state "$pid" "$stop" selected || fail_with_shot "tomorrow's cell ($stop) does not read as selected"
tail -n "+$log_from" "$log" | grep -q 'Calendar page shows' || fail_with_shot "Right did not show another day"
notch_settled
shot ring-on-tomorrow
notch_key Left
[[ "$stop" == *", $today"* ]] || fail_with_shot "Left did not bring the ring back to today (on $stop)"
wait_for walker state "$pid" "$stop" selected || fail_with_shot "today's cell is not selected again"

# 3. On through the week's buttons to the list: the review's row, its join button, lunch, the slot.
notch_key_to Tab "$(translated 'Next week')"
notch_key_to Tab "Review, *"
notch_settled
shot ring-on-review
notch_key Tab
[ "$stop" = "$(translated 'Join %1 meeting' Zoom)" ] || fail_with_shot "after the review's row came $stop"
notch_key Tab
[[ "$stop" == "Lunch, "* ]] || fail_with_shot "after the join button came $stop"
notch_key_to Tab "$(translated 'New event at %1' '')*"

# 4. Up and Down walk the list with the ring, each event heard as the ring comes to it: Shift+Tab back to
# lunch, Down to the first event (the review), Down to lunch, Up to the review.
notch_key shift+Tab
[[ "$stop" == "Lunch, "* ]] || fail_with_shot "Shift+Tab from the slot came to $stop"
for step in "Down Review" "Down Lunch" "Up Review"; do
    read -r key event <<<"$step"
    notch_key "$key"
    [[ "$stop" == "$event, "* ]] || fail_with_shot "$key took the ring to $stop, not $event"
    wait_for walker state "$pid" "$stop" selected || fail_with_shot "$event's row does not read as selected"
done
notch_settled
shot review-focused

# 5. The focused card's "Back to Next Up" (Shift+Tab past its join button) shows the next event again and
# takes the ring back to the review's row.
notch_key shift+Tab
[ "$stop" = "$(translated 'Join %1 meeting' Zoom)" ] || fail_with_shot "Shift+Tab from the row came to $stop"
notch_key shift+Tab
[ "$stop" = "$(translated 'Back to Next Up')" ] || fail_with_shot "Shift+Tab came to $stop, not the card's close"
mark_log
notch_key space
[[ "$stop" == "Review, "* ]] || fail_with_shot "Back to Next Up took the ring to $stop"
tail -n "+$log_from" "$log" | grep -q 'Calendar page focus 0' || fail_with_shot "the card still shows the review"
walker state "$pid" "$stop" selected && fail_with_shot "the review's row still reads as selected"

xdotool key Escape
wait_for notch_closed || fail_with_shot "Escape did not close the notch"
wait_for terminal_active || fail_with_shot "the terminal did not get the keyboard back (active $(active))"
kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
pid=
echo "calendar keyboard journey passed ($language); screenshots in $out"
