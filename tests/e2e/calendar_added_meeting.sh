#!/usr/bin/env bash
# A meeting that another program (a calendar tool such as khal) adds while Lumrik runs, five and a half
# minutes ahead: the program writes a new collection folder into the calendar root and the event's file
# into it by rename, as such tools write atomically. The "soon" reminder comes five minutes before the
# start (about half a minute after the file was written), not at once and not only at the start.
set -euo pipefail
binary=$1
source "$(dirname "$0")/common.sh"

calendar_folder '#FF0000'
calendar_event later "Later" "$(date -u -d '+3 hours' +%Y%m%dT%H%M%SZ)" "$(date -u -d '+4 hours' +%Y%m%dT%H%M%SZ)"
printf '{\n  "calendar.folders": ["%s"],\n  "calendarEnabled": true,\n  "cryptoShowInClosedNotch": false,\n  "onboardingCompleted": true\n}\n' \
    "$calendars" >"$defaults"
start_desktop -fg white -bg white -geometry 1920x1070+0+0
"$binary" >"$log" 2>&1 &
pid=$!
trap 'end_journey "$pid" "$desktop"' EXIT
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch panel"

# A collection made after the start, its file written beside it and renamed into place.
written=$(date +%s)
folder=$calendars/home
mkdir -p "$folder"
printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Lumrik//e2e//EN\r\nBEGIN:VEVENT\r\nUID:added\r\nSUMMARY:Added sync\r\nDTSTART:%s\r\nDTEND:%s\r\nLOCATION:https://acme.zoom.us/j/123456789\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' \
    "$(date -u -d "@$((written + 330))" +%Y%m%dT%H%M%SZ)" "$(date -u -d "@$((written + 2130))" +%Y%m%dT%H%M%SZ)" \
    >"$folder/.added.ics.tmp"
mv "$folder/.added.ics.tmp" "$folder/added.ics"

wait_for -t 90 grep -q 'meeting reminder "soon"' "$log" || fail "no soon reminder five minutes before the start"
after=$(($(date +%s) - written))
echo "the soon reminder came $after s after the file was written"
[ "$after" -ge 29 ] || fail "the soon reminder came before five minutes ahead ($after s after writing)"
! grep -q 'meeting reminder "starting"' "$log" || fail "the starting reminder came first"
kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
