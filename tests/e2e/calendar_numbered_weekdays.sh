#!/usr/bin/env bash
# A calendar file of 200 events whose repeat rules number a weekday in a daily or weekly rule (BYDAY=1MO,
# which RFC 5545 allows in monthly and yearly rules only), as any program may write one, beside a video
# meeting three minutes ahead in a calendar of its own. Lumrik reads such a rule as every such weekday, as
# other calendar programs do: the meeting's "soon" reminder comes within five seconds of the start, the
# calendar page shows the meeting, its "starting" reminder comes at its start, and SIGTERM while a file of
# rules libical takes long over is read ends the program within a second. Screenshots in
# calendar_numbered_weekdays/ beside where ctest runs it.
set -euo pipefail
binary=$1
source "$(dirname "$0")/common.sh"

start_screenshots
calendar_folder '#3478F6'
# The file's events start on the hour from 08:00 to 16:00 UTC. From half past seven to five they are moved
# twelve hours on: none then runs as the meeting comes, and the page lists the meeting first whatever the time
# of day (events running at its start would be listed ahead of it, past the page's rows).
python3 - "$(dirname "$0")/../fixtures/calendar/numbered-weekdays.ics" "$calendars/work/numbered-weekdays.ics" <<'PY'
import datetime, re, sys, time
now = time.gmtime()
hours = now.tm_hour + now.tm_min / 60
shift = datetime.timedelta(hours=12 if 7.5 <= hours < 17 else 0)
def moved(stamp):
    return (datetime.datetime.strptime(stamp.group(0), "%Y%m%dT%H%M%SZ") + shift).strftime("%Y%m%dT%H%M%SZ")
with open(sys.argv[1], newline="") as source, open(sys.argv[2], "w", newline="") as copy:
    copy.write(re.sub(r"\d{8}T\d{6}Z", moved, source.read()))
PY
mkdir -p "$calendars/meetings"
printf 'Meetings\n' >"$calendars/meetings/displayname"
printf '#FF0000\n' >"$calendars/meetings/color"
starts_at=$(($(date +%s) + 180))
printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Lumrik//e2e//EN\r\nBEGIN:VEVENT\r\nUID:e2e-sync\r\nSUMMARY:Design sync\r\nDTSTART:%s\r\nDTEND:%s\r\nLOCATION:https://acme.zoom.us/j/123456789\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' \
    "$(date -u -d "@$starts_at" +%Y%m%dT%H%M%SZ)" "$(date -u -d "@$((starts_at + 1800))" +%Y%m%dT%H%M%SZ)" \
    >"$calendars/meetings/sync.ics"
printf '{\n  "calendar.folders": ["%s"],\n  "calendarEnabled": true,\n  "cryptoEnabled": false,\n  "musicEnabled": false,\n  "converterEnabled": false,\n  "clipboardEnabled": false,\n  "cryptoShowInClosedNotch": false,\n  "onboardingCompleted": true\n}\n' \
    "$calendars" >"$defaults"
start_desktop -fg white -bg white -geometry 1920x1070+0+0

# The share of pure-red pixels (the meetings calendar's colour) in a rectangle of a screenshot, and their
# number.
red_share() {
    "$magick" "$out/$1.png" -crop "$2" +repage -fuzz 15% -fill '#00FF00' -opaque '#FF0000' \
        -fill black +opaque '#00FF00' -format '%[fx:mean.g]' info:
}
red_pixels() {
    "$magick" "$out/$1.png" -crop "$2" +repage -fuzz 15% -fill '#00FF00' -opaque '#FF0000' \
        -fill black +opaque '#00FF00' -format '%[fx:int(mean.g*w*h)]' info:
}
banner_up() { shot "$1" && [ "$(shot_level "$1" 960 62)" -lt 60 ] && awk "BEGIN { exit !($(red_share "$1" 800x120+560+20) > 0.0005) }"; }

xdotool mousemove --sync 20 900
launched=$(microseconds)
"$binary" >"$log" 2>&1 &
pid=$!
trap 'end_journey "$pid" "$desktop"' EXIT
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch panel"

# Both files are read within five seconds of the start: the meeting, inside its five minutes, is reminded.
wait_for grep -q 'meeting reminder "soon"' "$log" || fail "no soon reminder"
read_ms=$((($(microseconds) - launched) / 1000))
echo "the soon reminder came ${read_ms} ms after the start"
[ "$read_ms" -le 5000 ] || fail "the calendar files took ${read_ms} ms to read"
grep -q 'numbered-weekdays.ics.*take longer' "$log" && fail "the numbered weekdays ran out of the read's budget"
wait_for banner_up soon || fail "the soon banner did not show under the notch"

# The calendar page shows the meeting, its row marked in its calendar's colour (the numbered weekdays'
# calendar is blue).
open_calendar_page
shot page
[ "$(red_pixels page "${pw}x${ph}+${px}+${py}")" -ge 12 ] ||
    fail "the calendar page does not show the meeting (see $out/page.png)"
xdotool mousemove 960 700
wait_for notch_closed || fail_with_shot "the notch did not close"

# At the start (three minutes after the file was written) the "starting" reminder follows.
wait_for -t 240 grep -q 'meeting reminder "starting"' "$log" || fail "no starting reminder"
late=$(($(date +%s) - starts_at))
echo "the starting reminder came ${late} s after the start"
[ "$late" -ge 0 ] && [ "$late" -le 2 ] || fail "the starting reminder came ${late} s after the start"
wait_for banner_up starting || fail "the starting banner did not show under the notch"

# A file of 200 rules that libical looks at for a fifth of a second each lands in the folder; SIGTERM while
# it is read ends the program within a second.
sigterm_while_reading calendar_slow_rules "$calendars/work/slow-rules.ics"
echo "calendar numbered weekdays journey passed; screenshots in $out"
