#!/usr/bin/env bash
# The calendar page of the open notch, driven as a user would: a calendar folder (vdir layout) holds today's
# meeting (in a zone its file defines) and two more events. Hovering opens the notch on the calendar page
# without taking the keyboard from the terminal; keys only reach the page after a click into it: Down walks
# the focus, Shift+Down passes on, keypad Down counts, Escape clears. The Join pill held down dims and
# shrinks, and springs back when let go beside it. Sideways wheel clicks (buttons 6 and 7) step one day at
# most per quarter second. A Join whose opener fails says so on the card. A click on an empty day opens
# the composer; the typed event lands as an .ics file
# in the collection (and khal lists it when installed). Screenshots in calendar_page/ beside where ctest runs
# it.
set -euo pipefail
binary=$1
source "$(dirname "$0")/common.sh"

start_screenshots

calendar_folder '#3478F6'
# The journey runs in a fixed-offset zone where it is now the nine o'clock hour, so that today's events lie
# ahead whatever the time of day: the fixture is laid from the start of that hour, until about 12:20.
nine_oclock_zone
day_after() { date -d "@$((base_epoch + $1 * 86400))" +%Y-%m-%d; }
# The meeting comes in a zone its file defines under a name of letters, twelve hours behind UTC (as Outlook
# and Notes name zones): taken for any other zone, it would lie on another day and the card would be another.
wall() { date -u -d "@$((base_epoch + $1 * 60 - 43200))" +%Y%m%dT%H%M%S; }
printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Lumrik//e2e//EN\r\nBEGIN:VTIMEZONE\r\nTZID:Baker\r\nBEGIN:STANDARD\r\nDTSTART:16010101T000000\r\nTZOFFSETFROM:-1200\r\nTZOFFSETTO:-1200\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\nBEGIN:VEVENT\r\nUID:sync\r\nSUMMARY:Design sync\r\nDTSTART;TZID=Baker:%s\r\nDTEND;TZID=Baker:%s\r\nLOCATION:https://acme.zoom.us/j/123456789\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' \
    "$(wall 60)" "$(wall 90)" >"$calendars/work/sync.ics"
calendar_event review '<b>Review</b> & plan' "$(at 120)" "$(at 150)"
calendar_event retro 'Retro' "$(at 170)" "$(at 200)"
printf '{\n  "calendar.folders": ["%s"],\n  "calendarEnabled": true,\n  "cryptoEnabled": false,\n  "musicEnabled": false,\n  "converterEnabled": false,\n  "clipboardEnabled": false,\n  "cryptoShowInClosedNotch": false,\n  "onboardingCompleted": true\n}\n' \
    "$calendars" >"$defaults"

# The desktop's opener fails here as one without a browser does (exit 4), and says what it was asked.
mkdir -p "$work/bin"
opened=$work/opened.txt
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s"\necho "xdg-open: no method available" >&2\nexit 4\n' "$opened" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"

start_openbox
xsetroot -solid '#808080'
typed=$work/typed.txt
start_terminal calendar-terminal "cat > '$typed'"

PATH="$work/bin:$PATH" "$binary" >"$log" 2>&1 &
pid=$!
trap 'end_journey "$pid"' EXIT
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch panel"
notch=$(printf '0x%x' "$(xdotool search --name 'Lumrik Notch' | head -1)")
wait_for closed_notch_shown || fail_with_shot "the closed notch never showed"

open_calendar_page
shot today
[ "$(active)" = "$terminal" ] || fail_with_shot "opening the notch took the keyboard (active $(active))"
# The card (a lighter panel) and the Join pill (white) stand right of the date column.
area_level() { import -window root -crop "$1x$2+$3+$4" png:- | convert png:- -colorspace Gray -format '%[fx:int(255*mean)]' info:; }
day_x=$((px + 16 + 112 + 18))
day_y=$((py + 6 + 35 + 6))
[ "$(area_level 200 20 "$day_x" "$((day_y + 5))")" -gt 8 ] || fail_with_shot "no event card on today"

# Keys before any click go to the terminal, not to the page: the terminal has the Down once Return ends
# the line.
xdotool key Down Return
wait_for grep -q "$(printf '\033')\\[B" "$typed" || fail_with_shot "Down did not reach the terminal"
[ "$(log_count 'Calendar page focus')" -eq 0 ] || fail_with_shot "a key reached the page before the user clicked into it"

# A click into the date column hands the notch the keyboard.
xdotool mousemove "$((px + 40))" "$((py + 30))" click 1
wait_for sh -c "[ \"\$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p')\" = $notch ]" ||
    fail_with_shot "a click into the page did not give the notch the keyboard"
xdotool key Down
wait_for grep -q 'Calendar page focus 1' "$log" || fail_with_shot "Down did not focus the first row"
notch_settled
shot focused
xdotool key shift+Down
xdotool key KP_Down
wait_for grep -q 'Calendar page focus 2' "$log" || fail_with_shot "keypad Down did not count"
xdotool key Escape
wait_for grep -q 'Calendar page focus 0' "$log" || fail_with_shot "Escape did not clear the focus"
# Escape was handled after every key before it: the page moved its focus for Down and keypad Down alone.
focus_steps=$(grep -o 'Calendar page focus -\?[0-9]*' "$log" | awk '{print $4}' | tr '\n' ' ')
[ "$focus_steps" = "1 2 0 " ] || fail_with_shot "Shift+Down reached the page (focus went $focus_steps)"
# The next-up face comes back over the focused one on the page's step.
notch_settled

# Held down, the card's Join pill shrinks and dims; let go beside it, it springs back and opens nothing.
# The pill is the white run in the column 8 pixels left of its right end.
pill_x=$((px + pw - 16 - 11 - 8))
pill_column=$(import -window root -crop "1x120+$pill_x+$day_y" txt:-)
pill_top=$(awk -F'[,: ]+' '/^[0-9]/ && $0 ~ /#(F[0-9A-F]){3}/ {print $2; exit}' <<<"$pill_column")
[ -n "$pill_top" ] || fail_with_shot "no Join pill on the card"
pill_y=$((day_y + pill_top + 12))
pill_level() { area_level 3 4 "$((pill_x + 1))" "$((pill_y - 2))"; }
pill_dimmed() { local level; level=$(pill_level); [ "$level" -gt 180 ] && [ "$level" -lt 225 ]; }
pill_white() { [ "$(pill_level)" -gt 235 ]; }
pill_white || fail_with_shot "the Join pill is not white at rest"
xdotool mousemove "$pill_x" "$pill_y" mousedown 1
wait_for pill_dimmed || fail_with_shot "the pressed Join pill did not dim"
notch_settled
shot pressed
xdotool mousemove "$((px + 40))" "$((py + 30))" mouseup 1
wait_for pill_white || fail_with_shot "the Join pill did not spring back"

# Clicked, the Join pill hands the meeting to the opener, which fails: the card says so in amber (what
# failed and what to do) in place of its meeting line, and the opener's words stay out of the terminal.
amber_pixels() {
    import -window root -crop "$((px + pw - 16 - day_x))x80+$day_x+$day_y" png:- |
        convert png:- -fuzz 12% -fill black +opaque '#ffb84d' -fill white -opaque '#ffb84d' \
            -format '%[fx:round(mean*w*h)]' info:
}
[ "$(amber_pixels)" -lt 10 ] || fail_with_shot "the card shows amber before any Join"
xdotool mousemove "$pill_x" "$pill_y" click 1
wait_for grep -q 'https://acme.zoom.us/j/123456789' "$opened" || fail_with_shot "the Join pill did not hand the meeting to the opener"
wait_for grep -q 'xdg-open could not open an address (exit 4)' "$log" || fail_with_shot "the opener's failure was not heard"
amber_shows() { [ "$(amber_pixels)" -ge 30 ]; }
wait_for amber_shows || fail_with_shot "the card did not say that the meeting did not open"
notch_settled
shot join_failed
! grep -q 'no method available' "$log" || fail "the opener's words reached the terminal"
[ "$(log_count 'could not open an address')" -eq 1 ] || fail "the failure was logged $(log_count 'could not open an address') times"

# Sideways wheel: a burst of button 7 steps one day; after a pause button 6 steps back.
mid_x=$((day_x + 80))
mid_y=$((day_y + 40))
xdotool mousemove "$mid_x" "$mid_y"
xdotool click --repeat 3 --delay 40 7
wait_for grep -q 'Calendar page shows' "$log" || fail_with_shot "wheel button 7 did not step a day"
tomorrow=$(day_after 1)
grep -q "Calendar page shows \"$tomorrow\"" "$log" || fail_with_shot "button 7 did not go to the next day"
# The person scrolls back once the page shows the next day at rest: the page has stood still for longer
# than the quarter second it lets pass between two steps.
notch_settled
xdotool click 6
wait_for sh -c "[ \$(grep -c 'Calendar page shows' '$log') -ge 2 ]" || fail_with_shot "wheel button 6 did not step back"
# The burst stepped once: the next day, then back to today.
shown_days=$(grep -o 'Calendar page shows "[0-9-]*"' "$log" | tr -d '"' | awk '{print $4}' | tr '\n' ' ')
[ "$shown_days" = "$tomorrow $(day_after 0) " ] ||
    fail_with_shot "a burst of wheel clicks stepped more than one day (shown: $shown_days)"

# Two weeks on, an empty day (the next-week chevron, twice): a click opens the composer; typing goes into
# its title.
next_week_x=$((px + pw - 16 - 11))
next_week_y=$((py + 6 + 17))
xdotool mousemove "$next_week_x" "$next_week_y" click 1
wait_for grep -q "Calendar page shows \"$(day_after 7)\"" "$log" || fail_with_shot "the next-week chevron did not step a week"
xdotool mousemove "$next_week_x" "$next_week_y" click 1
two_weeks=$(day_after 14)
wait_for grep -q "Calendar page shows \"$two_weeks\"" "$log" || fail_with_shot "the next-week chevron did not step two weeks"
notch_settled
xdotool mousemove "$mid_x" "$((day_y + 50))" click 1
wait_for grep -q 'Calendar composer opened' "$log" || fail_with_shot "a click on the empty day did not open the composer"
notch_settled
before=$(notch_now)
xdotool type --delay 30 'Journey review'
wait_redrawn "$before" "${notch_area[@]}" || fail_with_shot "the typed title did not show"
shot composer
xdotool key Return
wait_for sh -c "grep -lq 'SUMMARY:Journey review' '$calendars'/work/*.ics" || fail_with_shot "the event was not written"
added=$(grep -l 'SUMMARY:Journey review' "$calendars"/work/*.ics)
grep -q 'BEGIN:VEVENT' "$added" || fail "the written file is no event"
ls -a "$calendars/work" | grep -v -e '\.ics$' -e '^\.\.\?$' -e displayname -e color && fail "a temporary file was left behind"
wait_for grep -q 'Calendar composer closed' "$log" || fail_with_shot "the composer stayed open after adding"
notch_settled
shot added

if command -v khal >/dev/null; then
    mkdir -p "$XDG_CONFIG_HOME/khal" "$XDG_DATA_HOME/khal"
    printf '[calendars]\n[[work]]\npath = %s\n[locale]\ntimeformat = %%H:%%M\ndateformat = %%Y-%%m-%%d\nlongdateformat = %%Y-%%m-%%d\ndatetimeformat = %%Y-%%m-%%d %%H:%%M\nlongdatetimeformat = %%Y-%%m-%%d %%H:%%M\n[sqlite]\npath = %s\n' \
        "$calendars/work" "$XDG_DATA_HOME/khal/khal.db" >"$XDG_CONFIG_HOME/khal/config"
    khal list today 30d >"$out/khal.txt" 2>&1 || fail "khal list failed: $(cat "$out/khal.txt")"
    grep -q 'Journey review' "$out/khal.txt" || fail "khal does not list the added event: $(cat "$out/khal.txt")"
fi

# Leaving closes the notch, and it hands the keyboard back.
xdotool mousemove 960 700
wait_for sh -c "[ \"\$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p')\" != $notch ]" ||
    fail_with_shot "the notch kept the keyboard after closing"
grep -q 'Review</b>' "$log" && fail "an event title was logged"
kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
echo "calendar page journey passed; screenshots in $out"
