#!/usr/bin/env bash
# Calendar files any program may write into a calendar folder, as a user meets them: repeat rules no day
# can meet (February the 30th, by the second, minute, hour and day), a file of rules libical takes long
# over, and a description of 7 MB on one line, beside an ordinary meeting. The calendar page still shows
# the meeting, the file of rules that never match is named in the log and not read again, opening the page
# again and again leaves no core busy, a file added later shows (the folder is watched), and SIGTERM ends
# the program within a second while a read runs. Screenshots in calendar_hostile_files/ beside where
# ctest runs it.
set -euo pipefail
binary=$1
source "$(dirname "$0")/common.sh"

start_screenshots

calendar_folder '#3478F6'
nine_oclock_zone
calendar_event retro 'Retro' "$(at 60)" "$(at 90)"
cp "$(dirname "$0")/../fixtures/calendar/never-matching.ics" "$calendars/work/never-matching.ics"
calendar_slow_rules "$calendars/work/slow-rules.ics" first
python3 - "$calendars/work/big.ics" "$(at 120)" "$(at 150)" <<'EOF'
import sys
with open(sys.argv[1], "w") as out:
    out.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:big\r\nSUMMARY:Long notes\r\n"
              f"DTSTART:{sys.argv[2]}\r\nDTEND:{sys.argv[3]}\r\nDESCRIPTION:{'a' * (7 * 1024 * 1024)}\r\n"
              "END:VEVENT\r\nEND:VCALENDAR\r\n")
EOF
printf '{\n  "calendar.folders": ["%s"],\n  "calendarEnabled": true,\n  "cryptoEnabled": false,\n  "musicEnabled": false,\n  "converterEnabled": false,\n  "clipboardEnabled": false,\n  "cryptoShowInClosedNotch": false,\n  "onboardingCompleted": true\n}\n' \
    "$calendars" >"$defaults"

start_openbox
xsetroot -solid '#808080'
"$binary" >"$log" 2>&1 &
pid=$!
trap 'end_journey "$pid"' EXIT
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch panel"
wait_for closed_notch_shown || fail_with_shot "the closed notch never showed"

# The meeting shows on today's row: the read ended whatever the other files hold.
area_level() { import -window root -crop "$1x$2+$3+$4" png:- | convert png:- -colorspace Gray -format '%[fx:int(255*mean)]' info:; }
open_calendar_page
day_x=$((px + 16 + 112 + 18))
day_y=$((py + 6 + 35 + 6))
card_shown() { [ "$(area_level 200 20 "$day_x" "$((day_y + 5))")" -gt 8 ]; }
wait_for card_shown || fail_with_shot "no event card on today"
shot today
wait_for grep -q 'never-matching.ics.*never matches' "$log" || fail "the file of rules that never match was not named"

# Opening the page again and again leaves no read behind: once the notch is closed no core stays busy (the
# processor time the program has used stops growing). Idle workers of the thread pool may come and go.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
close_notch() {
    xdotool mousemove 960 700
    wait_for notch_closed || fail_with_shot "the notch did not close"
}
close_notch
LUMRIK_E2E_STILL=1 wait_stable cpu_ticks >/dev/null || fail "the program kept a core busy after its first read"
named=$(log_count 'never-matching.ics')
for opening in 1 2 3 4; do
    open_calendar_page
    close_notch
done
LUMRIK_E2E_STILL=1 wait_stable cpu_ticks >/dev/null || fail "the program kept a core busy after the page opened"
# Unchanged, the file is not read again: it is named no more.
[ "$(log_count 'never-matching.ics')" -eq "$named" ] || fail "the file of rules that never match was read again"

# A file added later shows on the open page: the folder is watched.
open_calendar_page
day_rows=("$day_x" "$day_y" 200 120)
rows_before=$(wait_stable screen_digest "${day_rows[@]}")
# A few minutes ahead of now, whatever minute of the hour the journey runs in (an event already over would
# not be listed).
soon=$((($(date +%s) - base_epoch) / 60 + 3))
calendar_event review 'Review' "$(at "$soon")" "$(at $((soon + 20)))"
wait_for screen_changed "$rows_before" "${day_rows[@]}" || fail_with_shot "the added event did not show"
notch_settled
shot added
close_notch

# SIGTERM while a read runs (a rewritten slow file is read again) ends the program within a second.
sigterm_while_reading calendar_slow_rules "$calendars/work/slow-rules.ics" rewritten
echo "calendar hostile files journey passed; screenshots in $out"
