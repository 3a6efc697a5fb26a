#!/usr/bin/env bash
# The calendar page in every language Lumrik offers, as a person who chose it in General › Language sees
# it: the weekday over the date, the month and the week's day letters come from the chosen language
# (Dienstag, 火曜日), not from the system's English. Screenshots of each in languages_calendar/ beside where
# ctest runs it, to look at.
set -euo pipefail
binary=$1
source "$(dirname "$0")/common.sh"

start_screenshots
calendar_folder '#3478F6'
nine_oclock_zone
calendar_event sync 'Design sync' "$(at 60)" "$(at 90)"
start_openbox
xsetroot -solid '#808080'
pid=
trap 'end_journey "${pid:-}"' EXIT

for code in en de es fr it ja ko nl pt-BR tr zh-Hans; do
    printf '{\n  "calendar.folders": ["%s"],\n  "calendarEnabled": true,\n  "cryptoEnabled": false,\n  "musicEnabled": false,\n  "converterEnabled": false,\n  "clipboardEnabled": false,\n  "cryptoShowInClosedNotch": false,\n  "onboardingCompleted": true,\n  "language": "%s"\n}\n' \
        "$calendars" "$code" >"$defaults"
    xdotool mousemove 960 700
    "$binary" >"$log" 2>&1 &
    pid=$!
    wait_for closed_notch_shown || fail_with_shot "$code: the closed notch never showed"
    open_calendar_page
    shot_area "calendar-$code" "$px" "$py" "$pw" "$ph"
    xdotool mousemove 960 700
    kill -TERM "$pid"
    wait_for process_ended "$pid" || fail "$code: the program did not end on SIGTERM"
    wait "$pid" 2>/dev/null || true
    pid=
    : >"$log"
done
echo "calendar page screenshots in $out"
