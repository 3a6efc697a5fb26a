#!/usr/bin/env bash
# The open notch's music page with a media player on the session bus, driven by clicks as a person would:
# play/pause, next, shuffle and repeat reach the player (it records every call), a click on the progress
# bar seeks it (hovering it first thickens its track), the next button nudges the whole notch (its shape stretches for a moment, read from Xvfb's
# screen file), a round button lights up only while the pointer is over its circle, repeat's symbol takes the
# cover's tint once it is on, the lyrics toggle trades the title for the lyrics strip, and none of it takes
# the keyboard from the terminal being typed into.
# Screenshots in music_page/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
e2e_reads_frames=1
source "$here/common.sh"

start_screenshots
# Without the market pages the open notch shows the music page.
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "stocksEnabled": false\n}\n' \
    >"$defaults"
export LUMRIK_LRCLIB_BASE_URL=http://127.0.0.1:9
start_desktop -fg white -bg white -geometry 1920x1070+0+0
start_openbox
typed=$work/typed.txt
start_terminal "Typing here" "cat > $typed"

calls=$work/calls.txt
start_music_player "$calls" "Page Song" "Page Artist"

# The colour at x y of a screenshot as "r g b".
pixel() { "$magick" "$out/$1.png" -crop "1x1+$2+$3" +repage -depth 8 txt:- | awk -F'[(),: ]+' 'NR > 1 { print $3, $4, $5 }'; }

xdotool mousemove --sync 300 900
"$binary" >"$log" 2>&1 &
pid=$!
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch panel"
wait_for grep -q 'Now playing' "$log" || fail "the track was not published"

# Hovering opens the notch on the music page: the cover's orange at the artwork's place.
xdotool mousemove --sync 960 300
xdotool mousemove --sync 1010 18
orange() { local rgb; rgb=$(pixel "$1" 772 90); set -- $rgb; [ "$1" -gt 170 ] && [ "$2" -gt 60 ] && [ "$3" -lt 90 ]; }
page_open() { shot open && orange open; }
wait_for page_open ||
    fail_with_shot "the music page did not open with the cover"
[ "$(active)" = "$terminal" ] || fail_with_shot "opening the notch took the keyboard (active $(active))"

# The page's band (screen coordinates): the play/pause button at the screen's centre, 161 px down, its
# neighbours as the page lays them out; the progress bar's strip 107 px down, from x 823 to 1183.
band=161
click() { xdotool mousemove --sync "$1" "$2" click 1; }
called() { grep -qx "$1" "$calls"; }
click 960 $band
wait_for called PlayPause || fail_with_shot "play/pause did not reach the player (calls: $(cat "$calls"))"
# The widest the notch gets while the next button's nudge plays, against its width once the nudge is over
# (the last frames: the play button's squeeze has ended by then too).
frame capture "$fb" "$work/nudge" 2 >/dev/null &
capture=$!
click 1013 $band
wait_for called Next || fail_with_shot "next did not reach the player"
wait "$capture"
widths=$(frame shape "$work/nudge" | awk '$2 != "none" { print $2 }')
rest_width=$(tail -1 <<<"$widths")
widest=$(sort -n <<<"$widths" | tail -1)
# At its peak the notch is 1.4 % wider (about 7 px); the frames read may catch a little less of it.
[ "$widest" -ge $((rest_width + 3)) ] || fail "next did not nudge the notch (widest $widest, at rest $rest_width)"
echo "the nudge stretched the notch from $rest_width to $widest"
# The next button (40 px) lights up only over its circle: a faint disc once the pointer is inside (read
# beside the symbol, on the circle), nothing once it rests in a corner of its square: the disc goes out and
# stays out there.
grey_at() { local rgb; rgb=$(pixel "$1" "$2" "$3"); set -- $rgb; echo $(((${1} + ${2} + ${3}) / 3)); }
xdotool mousemove --sync 1013 $band
lit() { shot hover_circle && [ "$(grey_at hover_circle 1026 169)" -ge 12 ]; }
wait_for lit || fail_with_shot "the circle did not light up under the pointer"
xdotool mousemove --sync $((1013 - 18)) $((band - 18))
out_again() { shot hover_corner && [ "$(grey_at hover_corner 1026 169)" -lt 6 ]; }
wait_for out_again || fail_with_shot "the corner of the square lit the button"
wait_settled 993 141 40 40 || fail_with_shot "the next button kept changing"
shot hover_corner
[ "$(grey_at hover_corner 1026 169)" -lt 6 ] || fail_with_shot "the corner of the square lit the button"
click 858 $band
wait_for called 'Set Shuffle true' || fail_with_shot "shuffle did not reach the player"
shot shuffle_on
click 1062 $band
wait_for called 'Set LoopStatus Playlist' || fail_with_shot "repeat did not reach the player"
click 1062 $band
wait_for called 'Set LoopStatus Track' || fail_with_shot "the second repeat click did not ask for one track"
shot repeat_one
# Repeat is on: its disc is the cover's warm tint (read on the circle, off the symbol). The pointer rests
# on the title block meanwhile, inside the open notch and over no button.
rest() { xdotool mousemove --sync 960 60; }
rest
warm() { local rgb; shot repeat_tint && rgb=$(pixel repeat_tint 1072 169) && set -- $rgb && [ "$1" -ge $(($3 + 8)) ]; }
wait_for warm || fail_with_shot "repeat's disc is not tinted ($(pixel repeat_tint 1072 169))"
# The lyrics toggle (the band's leading end): the title block gives way to the lyrics strip, which says
# there are none (the lyrics host is closed); its own disc turns on in white.
shot title_block
click 745 $band
rest
lyrics_on() { shot lyrics_on && [ "$(grey_at lyrics_on 755 169)" -ge 30 ] && [ "$(grey_at lyrics_on 755 169)" -le 90 ]; }
wait_for lyrics_on || fail_with_shot "the lyrics toggle did not turn on"
# The picture shows the strip at rest.
wait_settled 700 20 520 75 || fail_with_shot "the lyrics strip kept moving"
shot lyrics_shown
cmp -s "$out/title_block.png" "$out/lyrics_on.png" && fail "the lyrics did not take the title's place"
click 745 $band
rest
lyrics_off() { shot lyrics_off && [ "$(grey_at lyrics_off 755 169)" -lt 20 ]; }
wait_for lyrics_off || fail_with_shot "the lyrics toggle did not turn off"
# Hovering the bar thickens its track from 4 to 7 px and brightens it on its short spring: the lit rows of
# one column of the strip, right of the pointer and left of the remaining time, at rest and hovered, each
# read once that column stands still.
track_rows() { # shot
    local rows=0 y
    for y in $(seq 99 115); do
        if [ "$(grey_at "$1" 1150 "$y")" -ge 25 ]; then rows=$((rows + 1)); fi
    done
    echo "$rows"
}
wait_settled 1150 99 1 17 || fail_with_shot "the progress bar kept moving"
shot bar_rest
thin=$(track_rows bar_rest)
xdotool mousemove --sync 900 107
wait_settled 1150 99 1 17 || fail_with_shot "the hovered progress bar kept moving"
shot bar_hover
thick=$(track_rows bar_hover)
[ "$thin" -ge 3 ] && [ "$thick" -ge $((thin + 2)) ] ||
    fail_with_shot "hovering the bar did not thicken it ($thin rows at rest, $thick hovered)"
# A click at the bar's middle seeks half-way into the 180 s track, once.
click 1003 107
wait_for grep -q '^SetPosition ' "$calls" || fail_with_shot "the bar did not seek"
position=$(sed -n 's/^SetPosition [^ ]* \([0-9]*\)$/\1/p' "$calls" | head -1)
[ "$position" -gt 80000000 ] && [ "$position" -lt 100000000 ] || fail "sought to $position µs, not about 90 s"
# Play/pause once more: the player records the calls in the order they were sent, so once it has this one,
# whatever the click on the bar sent has arrived too.
click 960 $band
two_play_pauses() { [ "$(grep -c '^PlayPause$' "$calls")" -ge 2 ]; }
wait_for two_play_pauses || fail_with_shot "the second play/pause did not reach the player"
[ "$(grep -c '^SetPosition ' "$calls")" = 1 ] || fail "one click on the bar, $(grep -c '^SetPosition ' "$calls") seeks"
for wrong in Previous 'Set Shuffle false'; do
    ! called "$wrong" || fail "the player got $wrong"
done
shot after_clicks

# The keyboard stayed with the terminal: what is typed now lands in it.
[ "$(active)" = "$terminal" ] || fail_with_shot "the clicks took the keyboard (active $(active))"
xdotool type --delay 20 'still mine'
xdotool key Return
wait_for grep -q 'still mine' "$typed" || fail_with_shot "typing did not reach the terminal"
xdotool search --onlyvisible --name 'Lumrik Notch' >/dev/null || fail "the panel went away"

kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
kill "$player" "$terminal_pid" "$wm" "$desktop" 2>/dev/null || true
echo "calls: $(tr '\n' ',' <"$calls")"
echo "screenshots in $out"
