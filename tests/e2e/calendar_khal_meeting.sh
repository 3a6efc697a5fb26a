#!/usr/bin/env bash
# Meetings added with khal while Lumrik runs, about five and a half minutes ahead, into a vdir calendar set
# up as khal's users have it (~/.config/khal/config, ~/.local/share/khal/calendars/home, local times in a
# named zone): the meeting link in LOCATION, in the description, as URL, and one with an alarm of its own.
# khal is started while the program reads a calendar of some two thousand older events for the first time,
# so the files may land during that read. Each meeting's "soon" reminder comes five minutes before its
# start, none earlier and none only at the start.
set -euo pipefail
binary=$1
source "$(dirname "$0")/common.sh"
command -v khal >/dev/null || { echo "khal is not installed"; exit 77; }

# The user's zone is a named one with daylight saving time; khal writes its times in it, with the zone's
# rules in the file.
export TZ=Europe/Berlin
calendars=$XDG_DATA_HOME/khal/calendars
mkdir -p "$calendars/home" "$calendars/archive" "$XDG_CONFIG_HOME/khal"
cat >"$XDG_CONFIG_HOME/khal/config" <<EOF
[calendars]
[[home]]
path = $calendars/home
type = calendar
[[archive]]
path = $calendars/archive
type = calendar
[locale]
local_timezone = Europe/Berlin
default_timezone = Europe/Berlin
[default]
default_calendar = home
EOF
# Two years of past weekly events: the first read parses them all.
for i in $(seq 1 2000); do
    day=$(date -u -d "-$((i / 3 + 1)) days" +%Y%m%d)
    printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Lumrik//e2e//EN\r\nBEGIN:VEVENT\r\nUID:old-%s\r\nSUMMARY:Old %s\r\nDTSTART:%sT0%s0000Z\r\nDTEND:%sT0%s3000Z\r\nLOCATION:https://acme.zoom.us/j/9%s\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' \
        "$i" "$i" "$day" "$((i % 9))" "$day" "$((i % 9))" "$i" >"$calendars/archive/old-$i.ics"
done
printf '{\n  "calendar.folders": ["%s"],\n  "calendarEnabled": true,\n  "cryptoShowInClosedNotch": false,\n  "onboardingCompleted": true\n}\n' \
    "$calendars" >"$defaults"
start_desktop -fg white -bg white -geometry 1920x1070+0+0

# khal takes times to the minute: from the half minute on, the minute after next but five starts five and a
# half minutes ahead at most.
in_first_half_of_second_half() { local s=$((10#$(date +%S))); [ "$s" -ge 30 ] && [ "$s" -lt 40 ]; }
wait_for -t 90 in_first_half_of_second_half || fail "the clock did not reach a half minute"
start_epoch=$(($(date +%s) / 60 * 60 + 360))
# Times as khal reads them by default in the C locale.
start=$(date -d "@$start_epoch" +%H:%M:%S)
end=$(date -d "@$((start_epoch + 1800))" +%H:%M:%S)
khal_new() { LC_ALL=C.UTF-8 khal new -a home "$@" >>"$work/khal.txt" 2>&1 || fail "khal new: $(cat "$work/khal.txt")"; }

"$binary" >"$log" 2>&1 &
pid=$!
trap 'end_journey "$pid" "$desktop"' EXIT
khal_new -l "https://acme.zoom.us/j/111111111" "$start" "$end" "Location sync"
khal_new "$start" "$end" "Notes sync" :: "Join: https://meet.google.com/abc-defg-hij"
khal_new --url "https://acme.zoom.us/j/333333333" "$start" "$end" "Address sync"
khal_new -m 5m -l "https://acme.zoom.us/j/444444444" "$start" "$end" "Alarm sync"
written=$(date +%s)
echo "four meetings at $start written $((start_epoch - written)) s ahead"
grep -l 'BEGIN:VALARM' "$calendars/home/"*.ics >/dev/null || fail "khal wrote no alarm"
grep -l 'TZID=Europe/Berlin' "$calendars/home/"*.ics >/dev/null || fail "khal wrote no zone"
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch panel"

reminders() { log_count 'meeting reminder "soon"'; }
reminded() { [ "$(reminders)" -ge "$1" ]; }
from_start() { echo $(($(date +%s) - start_epoch)); }
wait_for -t 400 reminded 1 || fail "no soon reminder came (now $(from_start) s from the start)"
first=$(from_start)
wait_for reminded 4 || fail "$(reminders) of four soon reminders came (now $(from_start) s from the start)"
echo "the first soon reminder came $first s from the start, the fourth by $(from_start) s"
[ "$first" -ge -301 ] || fail "a soon reminder came before five minutes ahead ($first s)"
! grep -q 'meeting reminder "starting"' "$log" || fail "a starting reminder came first"
kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
