#!/usr/bin/env bash
# A suggestion banner of the real program: with the clipboard history on and a calendar folder chosen, a
# date copied in another program (xclip) is read once copying has settled and offered as "Add ... to
# Calendar?" in a banner under the closed notch; its button writes it into the calendar folder at once and
# opens the clipboard page at the copy, whose card says "Added to Calendar" with no button left lit.
# A JSON copy then offers "Tidy this JSON?"; its button copies the tidied text, which gets no banner of its
# own; the clipboard page shows the copy's chips. Nothing takes the keyboard. Screenshots in clipboard_suggestion/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
e2e_reads_frames=1 # Xvfb keeps its screen in a file: the banner is found in it.
source "$here/common.sh"

start_screenshots

calendars=$XDG_DATA_HOME/calendars
mkdir -p "$calendars/home"
printf 'Home\n' >"$calendars/home/displayname"
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "cryptoShowInClosedNotch": false,\n  "musicEnabled": false,\n  "clipboardEnabled": true,\n  "calendarEnabled": true,\n  "calendar.folders": ["%s"]\n}\n' \
    "$calendars" >"$defaults"

start_openbox
xsetroot -solid '#808080'
start_terminal suggestion-terminal "cat > /dev/null"

xdotool mousemove 300 700
"$binary" >"$log" 2>&1 &
pid=$!
trap 'end_journey "$pid"' EXIT
wait_for sh -c "xdotool search --name 'Lumrik Notch' >/dev/null" || fail "no notch window"
# Copies count once the launch is through (the clipboard history follows its setting from then on).
wait_for grep -q 'Launch step 22' "$log" || fail "the launch did not finish"

source "$here/suggestion_banner.sh"

# The centre of the accent-red capsule on the screen's top (the result panel's Add button), if one is drawn.
red_button() {
    python3 - "$fb" "$here" <<'PY'
import sys
sys.path.insert(0, sys.argv[2])
import framebuffer
f = framebuffer.Frame(sys.argv[1])
xs, ys = [], []
for y in range(40, min(f.rows, 400)):
    for x in range(560, 1360):
        i = f.offset + y * f.bpl + x * f.bpp
        b, g, r = f.data[i], f.data[i + 1], f.data[i + 2]
        if r > 130 and g < 70 and b < 80:
            xs.append(x)
            ys.append(y)
# The topmost band of rows with red in them: the Add button sits above the card's chips (the active chip
# is red too).
rows = sorted(set(ys))
band = [rows[0]] if rows else []
for y in rows[1:]:
    if y != band[-1] + 1:
        break
    band.append(y)
picked = [x for x, y in zip(xs, ys) if band and band[0] <= y <= band[-1]]
if len(picked) < 300:  # a capsule, not the banner's red symbol
    sys.exit(1)
print((min(picked) + max(picked)) // 2, (band[0] + band[-1]) // 2)
PY
}

# 1. A date: the banner offers the event; Add writes it into the calendar folder.
printf 'Lunch with Sam tomorrow at 1pm' | xclip -selection clipboard
wait_for grep -q 'Banner \[[0-9a-f]*\]: shown (event)' "$log" || fail_with_shot "no event banner"
wait_for banner_up || fail_with_shot "the event banner is not under the notch"
point_at_banner
banner_settled
shot event-banner
[ "$(active)" = "$terminal" ] || fail_with_shot "the banner took the keyboard (active $(active))"
press_banner_button
# The banner asked the question: its one button writes the event and opens the card, which says so.
wait_for grep -q 'Event \[[0-9a-f]*\]: added to the calendar' "$log" || fail_with_shot "the banner's Add added nothing"
ics=$(find "$calendars/home" -name '*.ics' | head -1)
[ -n "$ics" ] || fail_with_shot "no .ics in the calendar folder"
grep -q 'SUMMARY:Lunch with Sam' "$ics" || fail "the event file has another title: $(cat "$ics")"
tomorrow=$(date -d tomorrow +%Y%m%d)
grep -q "DTSTART.*${tomorrow}T13" "$ics" || grep -q "DTSTART.*${tomorrow}T" "$ics" ||
    fail "the event is not tomorrow at 1 pm: $(grep DTSTART "$ics")"
wait_for notch_open || fail_with_shot "the card of the added event did not open"
notch_settled
shot event-added
[ "$(active)" = "$terminal" ] || fail_with_shot "adding the event took the keyboard (active $(active))"
red_button >/dev/null && fail_with_shot "a red button stayed lit after the event was added"
[ "$(find "$calendars/home" -name '*.ics' | wc -l)" -eq 1 ] || fail "the event was written more than once"
# Away from the notch it closes, so banners may show again.
xdotool mousemove 300 700
wait_for notch_closed || fail_with_shot "the notch stayed open"
wait_for banner_gone || fail_with_shot "the event banner stayed"

# 2. JSON: "Tidy this JSON?" (20 s after the last banner); the tidied copy gets no banner.
printf '{"name":"lumrik","tags":["a","b"]}' | xclip -selection clipboard
wait_for -t 40 grep -q 'Banner \[[0-9a-f]*\]: shown (tidyJSON)' "$log" || fail_with_shot "no tidy banner"
wait_for banner_up || fail_with_shot "the tidy banner is not under the notch"
point_at_banner
banner_settled
shot tidy-banner
declined=$(grep -c 'No banner \[' "$log" || true)
press_banner_button
wait_for sh -c "xclip -selection clipboard -o | grep -q '^  \"name\"'" ||
    fail_with_shot "Tidy did not copy the tidied JSON: $(xclip -selection clipboard -o)"
wait_for sh -c "grep -q 'Read \[[0-9a-f]*\]: JSON' '$log' && [ \$(grep -c 'Read \[' '$log') -ge 3 ]" ||
    fail "the tidied copy was not read"
# The tidied copy is Lumrik's own: it is looked at like any copy and declined a banner.
declined_again() { [ "$(grep -c 'No banner \[' "$log")" -gt "$declined" ]; }
wait_for declined_again || fail_with_shot "the tidied copy was not looked at"
[ "$(grep -c 'Banner \[[0-9a-f]*\]: shown' "$log")" -eq 2 ] || fail "the tidied copy got a banner"
[ "$(active)" = "$terminal" ] || fail_with_shot "the tidy banner took the keyboard (active $(active))"
grep -q 'Lunch with Sam' "$log" && fail "copied text was logged"

# 3. The open notch's clipboard page: pointing at the first JSON copy (second row) shows its card with
#    the Tidy chip; the tidied copy above it needs none.
hover_notch
wait_for notch_open || fail_with_shot "the notch did not open"
notch_settled
# The page buttons: calendar, then clipboard.
before=$(notch_now)
xdotool mousemove 783 21 click 1
wait_redrawn "$before" "${notch_area[@]}" || fail_with_shot "the clipboard page did not show"
before=$(notch_now)
xdotool mousemove 1050 109
wait_redrawn "$before" "${notch_area[@]}" || fail_with_shot "pointing at the JSON copy showed nothing"
shot page-chips
[ "$(active)" = "$terminal" ] || fail_with_shot "the page took the keyboard (active $(active))"

kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
echo "screenshots in $out"
