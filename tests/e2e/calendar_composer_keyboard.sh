#!/usr/bin/env bash
# The calendar page's new-event slot and composer with the keyboard alone and a screen reader: the notch
# opened with its shortcut on a day with one event; over AT-SPI the slot under the card is a push button
# "New event at …" (whether the pointer shows its pill or not) and the composer's Cancel, 15 minutes earlier,
# 15 minutes later and Add are push buttons, and its time between the two a spin box "Time" that reads the
# span ("10:30 – 11:30"); the notch's Tab reaches the slot, Space opens the composer, typing goes into its
# title, Tab goes on to its buttons and its time, where Up and Down move the start by a quarter of an hour;
# Space on "15 minutes later" then on Add writes the event a quarter of an hour after the slot's time into
# the calendar folder. LUMRIK_E2E_LANGUAGE=de (…) runs it with the program in that language.
set -euo pipefail
binary=$1
language=${LUMRIK_E2E_LANGUAGE:-en}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
source "$here/accessibility_bus.sh"

[ "$language" = en ] || out=$out-$language
start_screenshots
pid=
a11y_launcher=
a11y_registry=
trap 'end_journey "${pid:-}" "${terminal_pid:-}" "${a11y_registry:-}" "${a11y_launcher:-}" "${wm:-}"' EXIT
start_accessibility_bus || exit $?
walker() { /usr/bin/python3 "$here/accessibility_tree.py" "$@"; }

# One event from 10:00 to 10:30 of the journey's nine o'clock zone: the slot proposes 10:30.
calendar_folder '#3478F6'
nine_oclock_zone
calendar_event standup 'Standup' "$(at 60)" "$(at 90)"
printf '{\n  "calendar.folders": ["%s"],\n  "calendarEnabled": true,\n  "cryptoEnabled": false,\n  "musicEnabled": false,\n  "converterEnabled": false,\n  "clipboardEnabled": false,\n  "cryptoShowInClosedNotch": false,\n  "onboardingCompleted": true,\n  "language": "%s"\n}\n' \
    "$calendars" "$language" >"$defaults"
start_openbox
xsetroot -solid '#808080'
start_terminal composer-terminal "cat > /dev/null"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$binary" >"$log" 2>&1 &
pid=$!
wait_for walker registered "$pid" || fail_with_shot "the program did not come on the accessibility bus"
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch panel"
notch=$(printf '0x%x' "$(xdotool search --name 'Lumrik Notch' | head -1)")
wait_for closed_notch_shown || fail_with_shot "the closed notch never showed"

xdotool mousemove --sync 960 700
xdotool key super+alt+n
wait_for grep -q 'Calendar page shown at' "$log" || fail_with_shot "Meta+Alt+N did not open the calendar page"
notch_active() { [ "$(active)" = "$notch" ]; }
wait_for notch_active || fail_with_shot "the shortcut's notch did not get the keyboard (active $(active))"
notch_settled
shot page
new_event=$(translated 'New event at %1' '')
slot() { walker element "$pid" "$new_event*"; }
wait_for slot || fail_with_shot "no new-event slot over AT-SPI"
slot | grep -q '^push button' || fail_with_shot "the slot reads as $(slot)"
slot_time=$(slot | sed "s/.*| $new_event//")
echo "the slot proposes $slot_time"
walker roles "$pid" page "Lumrik Notch" || fail_with_shot "the calendar page breaks a screen reader's rules"

ring_step() {
    local before
    before=$(grep -c 'Keyboard focus on' "$log" || true)
    xdotool key Tab
    wait_for sh -c "[ \$(grep -c 'Keyboard focus on' '$log') -gt $before ]" || fail_with_shot "Tab moved no ring"
}
# Tab until the ring is on the painted element named NAME (a prefix with *), which then reads focused over
# AT-SPI: ring_to NAME
ring_to() {
    local i
    for i in $(seq 1 30); do
        ring_step
        walker element "$pid" "$1" | grep -qw focused && return 0
    done
    return 1
}
# Past the navigation bar and the day strip, the ring comes to the card, then to the slot.
ring_to "$new_event*" || fail_with_shot "Tab never reached the new-event slot"
notch_settled
shot slot-ringed
mark_log
xdotool key space
wait_for sh -c "tail -n +$log_from '$log' | grep -q 'Calendar composer opened'" ||
    fail_with_shot "Space on the slot did not open the composer"
notch_settled
shot composer
for english in Cancel "15 minutes earlier" "15 minutes later" Add; do
    name=$(translated "$english")
    walker element "$pid" "$name" | grep -q '^push button' ||
        fail_with_shot "the composer's $name reads as '$(walker element "$pid" "$name")'"
done
walker element "$pid" "$(translated 'Event title')" | grep -q 'focused' || fail_with_shot "the title field has not the keyboard"
xdotool type --delay 30 'Standup two'
# The time, between the steps: a spin box that reads the span from the slot's 10:30, stepped by Up and Down.
time_name=$(translated Time)
ring_to "$time_name" || fail_with_shot "Tab never reached the composer's time"
walker element "$pid" "$time_name" | grep -q '^spin button' ||
    fail_with_shot "the time reads as $(walker element "$pid" "$time_name")"
span_reads() { walker reads "$pid" "re:^$1"; }
wait_for span_reads 10:30 || fail_with_shot "the time does not read its span from 10:30: $(walker reads "$pid" 're:^10:30')"
xdotool key Up
wait_for span_reads 10:45 || fail_with_shot "Up on the time did not move the start to 10:45"
notch_settled
shot time-up
xdotool key Down
wait_for span_reads 10:30 || fail_with_shot "Down on the time did not bring the start back to 10:30"
ring_to "$(translated '15 minutes later')" || fail_with_shot "Tab never reached 15 minutes later"
xdotool key space
notch_settled
shot later-pressed
ring_to "$(translated Add)" || fail_with_shot "Tab never reached Add"
xdotool key space
written() { grep -l 'SUMMARY:Standup two' "$calendars"/work/*.ics 2>/dev/null | head -1; }
wait_for written || fail_with_shot "Space on Add wrote no event into the calendar folder"
start=$(sed -n 's/^DTSTART:\([0-9TZ]*\).*/\1/p' "$(written)" | tr -d '\r')
# A quarter of an hour after the slot's 10:30.
[ "$start" = "$(at 105)" ] || fail_with_shot "the event starts at $start, not $(at 105) (the slot said $slot_time)"
wait_for grep -q 'Calendar composer closed' "$log" || fail_with_shot "the composer stayed open after Add"
xdotool key Escape
wait_for notch_closed || fail_with_shot "Escape did not close the notch"

kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
pid=
echo "calendar composer keyboard journey passed; screenshots in $out"
