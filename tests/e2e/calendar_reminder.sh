#!/usr/bin/env bash
# A meeting reminder of the real program: a calendar folder (vdir layout) under the test's own data folder,
# chosen through the setting "calendar.folders", holds a video meeting that starts in about a minute. With
# the calendar switched on, the "soon" reminder hangs below the closed notch as a banner with the
# calendar's colour on its icon; at the start the "starting" reminder takes its place. Screenshots are
# saved in the test's output folder (calendar_reminder/ beside where ctest runs it).
set -euo pipefail
binary=$1
source "$(dirname "$0")/common.sh"

start_screenshots
calendar_folder '#FF0000'
start=$(date -u -d '+75 seconds' +%Y%m%dT%H%M%SZ)
end=$(date -u -d '+30 minutes' +%Y%m%dT%H%M%SZ)
printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Lumrik//e2e//EN\r\nBEGIN:VEVENT\r\nUID:e2e-sync\r\nSUMMARY:Design sync\r\nDTSTART:%s\r\nDTEND:%s\r\nLOCATION:https://acme.zoom.us/j/123456789\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' \
    "$start" "$end" >"$calendars/work/sync.ics"
printf '{\n  "calendar.folders": ["%s"],\n  "calendarEnabled": true,\n  "cryptoShowInClosedNotch": false,\n  "onboardingCompleted": true\n}\n' \
    "$calendars" >"$defaults"
start_desktop -fg white -bg white -geometry 1920x1070+0+0

# The share of pure-red pixels (the calendar's colour) in the band below the notch where banners hang.
red_share() {
    "$magick" "$out/$1.png" -crop 800x120+560+20 +repage -fuzz 15% -fill '#00FF00' -opaque '#FF0000' \
        -fill black +opaque '#00FF00' -format '%[fx:mean.g]' info:
}
banner_up() { shot "$1" && [ "$(shot_level "$1" 960 62)" -lt 60 ] && awk "BEGIN { exit !($(red_share "$1") > 0.0005) }"; }

xdotool mousemove --sync 20 900
"$binary" >"$log" 2>&1 &
pid=$!
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch panel"

# The read lands inside the five minutes before the start: the "soon" reminder shows at once.
wait_for grep -q 'meeting reminder "soon"' "$log" || fail "no soon reminder"
wait_for banner_up soon || fail "the soon banner did not show under the notch"
# At the start (75 s after the file was written, plus half a second) the "starting" reminder follows.
wait_for -t 150 grep -q 'meeting reminder "starting"' "$log" || fail "no starting reminder"
wait_for banner_up starting || fail "the starting banner did not show under the notch"
[ "$(grep -c 'meeting reminder' "$log")" -eq 2 ] || fail "reminders posted more than once each"

kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
kill "$desktop" 2>/dev/null || true
echo "screenshots in $out"
