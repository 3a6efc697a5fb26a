#!/usr/bin/env bash
# Meeting links that are no web address, on the calendar page of the open notch: the desktop has a handler
# for Zoom's own links (zoommtg:) and none for Teams' (msteams:). The Zoom meeting's card offers Join, and
# a click hands its link to the Zoom handler through the desktop's opener; the Teams meeting and a
# telephone number offer no Join, while a meeting on the web does. Screenshots in calendar_meeting_apps/
# beside where ctest runs it.
set -euo pipefail
binary=$1
source "$(dirname "$0")/common.sh"

start_screenshots

calendar_folder
nine_oclock_zone
calendar_event zoom 'Zoom call' "$(at 60)" "$(at 90)" $'URL:zoommtg://zoom.us/join?confno=7\r\n'
calendar_event web 'Web call' "$(at 100)" "$(at 110)" $'URL:https://acme.zoom.us/j/42\r\n'
calendar_event teams 'Teams call' "$(at 120)" "$(at 150)" $'URL:msteams:/l/meetup-join/19%3ameeting\r\n'
calendar_event dial 'Dial in' "$(at 170)" "$(at 200)" $'URL:tel:+15550100\r\n'
printf '{\n  "calendar.folders": ["%s"],\n  "calendarEnabled": true,\n  "cryptoEnabled": false,\n  "musicEnabled": false,\n  "converterEnabled": false,\n  "clipboardEnabled": false,\n  "cryptoShowInClosedNotch": false,\n  "onboardingCompleted": true\n}\n' \
    "$calendars" >"$defaults"

# The desktop's Zoom: a handler of zoommtg: links (a desktop entry chosen in mimeapps.list) that notes the
# link it was given. The desktop's own opener (xdg-open) hands the link to it.
mkdir -p "$work/bin" "$XDG_DATA_HOME/applications"
zoom_got=$work/zoom.txt
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s"\n' "$zoom_got" >"$work/bin/zoom-handler"
chmod +x "$work/bin/zoom-handler"
printf '[Desktop Entry]\nType=Application\nName=Zoom\nExec=%s %%u\nMimeType=x-scheme-handler/zoommtg;\nNoDisplay=true\n' \
    "$work/bin/zoom-handler" >"$XDG_DATA_HOME/applications/zoom-journey.desktop"
printf '[Default Applications]\nx-scheme-handler/zoommtg=zoom-journey.desktop\n' >"$XDG_CONFIG_HOME/mimeapps.list"
[ "$(xdg-mime query default x-scheme-handler/zoommtg)" = zoom-journey.desktop ] || fail "the Zoom handler is not the desktop's"
[ -z "$(xdg-mime query default x-scheme-handler/msteams)" ] || fail "this desktop has a Teams handler"

start_openbox
xsetroot -solid '#808080'
"$binary" >"$log" 2>&1 &
pid=$!
trap 'end_journey "$pid"' EXIT
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch panel"
wait_for closed_notch_shown || fail_with_shot "the closed notch never showed"

open_calendar_page
area_level() { import -window root -crop "$1x$2+$3+$4" png:- | convert png:- -colorspace Gray -format '%[fx:int(255*mean)]' info:; }
day_x=$((px + 16 + 112 + 18))
day_y=$((py + 6 + 35 + 6))
# The card is the Zoom call's; its Join pill (white) stands at its right end once the desktop has said
# that Zoom's links have a handler.
pill_x=$((px + pw - 16 - 11 - 8))
pill_top() {
    import -window root -crop "1x70+$pill_x+$day_y" txt:- |
        awk -F'[,: ]+' '/^[0-9]/ && $0 ~ /#(F[0-9A-F]){3}/ {print $2; exit}'
}
has_pill() { [ -n "$(pill_top)" ]; }
wait_for has_pill || fail_with_shot "no Join pill on the Zoom call's card"
notch_settled
shot card
# Under the card, one row for each later event (found by their bullets); only the web meeting's row has
# its Join button: a video symbol at the row's right end, the time left of it with a gap between. A row
# without one has its time run out to where the symbol would be.
list_top=$((day_y + 72))
list_right=$((px + pw - 16))
row_centres() {
    import -window root -crop "8x$((py + ph - list_top - 8))+$((day_x + 6))+$list_top" png:- |
        convert png:- -colorspace Gray -scale '1x!' -depth 8 txt:- |
        awk -F'[(,):]' -v top="$list_top" '/^0,/ {
            bright = $4 > 40
            if (bright && !was) start = $2
            if (!bright && was) print top + int((start + $2 - 1) / 2)
            was = bright }'
}
mapfile -t rows < <(row_centres)
[ "${#rows[@]}" -eq 3 ] || fail_with_shot "${#rows[@]} rows below the card, not 3"
joins=""
for y in "${rows[@]}"; do
    gap=$(area_level 8 6 "$((list_right - 27))" "$((y - 3))")
    symbol=$(area_level 10 8 "$((list_right - 18))" "$((y - 4))")
    if [ "$gap" -lt 20 ] && [ "$symbol" -gt 40 ]; then joins+=J; else joins+=-; fi
done
[ "$joins" = J-- ] || fail_with_shot "Join on the rows (web, Teams, telephone): $joins, not J--"

# The click on the card's Join reaches the Zoom handler with the meeting's own link.
read -r top < <(pill_top)
xdotool mousemove "$pill_x" "$((day_y + top + 12))" click 1
wait_for grep -q 'zoommtg://zoom.us/join?confno=7' "$zoom_got" || fail_with_shot "Join did not hand the link to the Zoom app"
notch_settled
shot joined
grep -q 'Not opening a meeting link' "$log" && fail "a Join only logged"
kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
echo "calendar meeting apps journey passed; screenshots in $out"
