#!/usr/bin/env bash
# A sound server of the script's own with two outputs (null sinks, Speakers the default, Headphones) and a
# music player: on the open notch's music page the person clicks the output button at the band's trailing
# end; the picker drops down below it as a window of its own, whole on the screen and below the notch,
# with both outputs; the person picks Headphones, the server's default output becomes the headphones and
# the picker closes. Network speakers come from a stand-in for avahi-daemon: before the sound server has a
# sink for any, they are listed under AirPlay with the card that offers to turn them on; once a network
# speaker's sink (a null sink with its RAOP properties) appears, it is a row of its own and the card goes.
# A click into the terminal closes the picker. The keyboard stays with the terminal all along. An output that
# comes while the picker is open grows its window smoothly: frames of the screen taken meanwhile show the
# window's bottom edge at two heights or more between the old and the new, its top held under the button.
# Screenshots in audio_output_picker/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
e2e_reads_frames=1 # Xvfb keeps its screen in a file: frames are read from it while the picker grows.
source "$here/common.sh"

start_screenshots
# Without the market pages the open notch shows the music page.
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "stocksEnabled": false\n}\n' \
    >"$defaults"
export LUMRIK_LRCLIB_BASE_URL=http://127.0.0.1:9

start_sound_server speakers=Speakers headphones=Headphones
server=$sound_server

start_desktop -fg white -bg white -geometry 1920x1070+0+0
start_openbox
start_terminal "picker-terminal" "cat > /dev/null"
calls=$work/calls.txt
start_music_player "$calls" "Picker Song" "Picker Artist"
/usr/bin/python3 "$here/fake_avahi.py" &
avahi=$!
wait_for dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetNameOwner string:org.freedesktop.Avahi || fail "the avahi stand-in did not start"

xdotool mousemove --sync 300 900
DBUS_SYSTEM_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS "$binary" >"$log" 2>&1 &
pid=$!
trap 'end_journey "$pid" "$server" "$player" "$avahi" "$terminal_pid" "$wm" "$desktop"' EXIT
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch window"
wait_for grep -q 'Now playing' "$log" || fail "the track was not published"

picker_shown() { xdotool search --onlyvisible --name 'Lumrik Output Picker' >/dev/null; }
picker_gone() { ! picker_shown; }
picker_height() {
    eval "$(xdotool getwindowgeometry --shell "$(xdotool search --onlyvisible --name 'Lumrik Output Picker' | head -1)")"
    echo "$HEIGHT"
}
# The picker window's place and size (x y width height).
picker_box() {
    eval "$(xdotool getwindowgeometry --shell "$(xdotool search --onlyvisible --name 'Lumrik Output Picker' | head -1)")"
    echo "$X $Y $WIDTH $HEIGHT"
}
# The picker is looked at once its window and what it shows stand still.
picker_settled() {
    local box
    box=$(wait_stable picker_box) || fail_with_shot "the picker kept moving"
    # shellcheck disable=SC2086 # the box is four numbers
    wait_settled $box || fail_with_shot "the picker kept changing"
}
# The notch has closed and stands still (below its top band, where the closed notch's playing bars move).
notch_closed_at_rest() { ! notch_open && wait_settled 560 40 800 300; }
# Hovering opens the notch on the music page; the output button sits at the band's trailing end (161 px
# down, 1175 px across). It is clicked once the notch is open and the band of buttons stands still.
open_picker()
{
    xdotool mousemove --sync 960 300
    xdotool mousemove --sync 1010 18
    wait_for notch_open || fail_with_shot "hovering did not open the notch"
    xdotool mousemove --sync 960 100
    wait_settled 700 140 520 45 || fail_with_shot "the music page's buttons kept moving"
    shot "music_page_$1"
    xdotool mousemove --sync 1175 161 click 1
    wait_for picker_shown || fail_with_shot "the output button did not open the picker"
}

open_picker 1
# Three speakers found, none with a sink: three AirPlay rows and the card below them.
taller_than() { [ "$(picker_height)" -gt "$1" ]; }
wait_for taller_than 300 ||
    fail_with_shot "no network speakers or card in the picker (height $(picker_height))"
with_card=$(picker_height)
picker_settled
shot picker_airplay_card
[ "$(active)" = "$terminal" ] || fail_with_shot "opening the picker took the keyboard (active $(active))"
# Kitchen's sink appears: it becomes an output of the AirPlay section and the card goes.
pactl load-module module-null-sink sink_name=raop_output.kitchen \
    "sink_properties='device.description=Kitchen raop.name=001122334455@Kitchen'" >/dev/null
shorter_than() { [ "$(picker_height)" -lt "$1" ]; }
wait_for shorter_than "$with_card" ||
    fail_with_shot "the card stayed after a network speaker's sink appeared"
picker_settled
shot picker_airplay_rows
# A click in another program closes the picker.
xdotool mousemove --sync 300 720 click 1
wait_for picker_gone || fail_with_shot "a click into the terminal left the picker open"
# The notch closes with the picker; the person hovers again once it has.
wait_for notch_closed_at_rest || fail_with_shot "the notch stayed open after the picker closed"
! grep -q 'browsing failed' "$log" || fail "browsing for speakers failed: $(grep 'browsing failed' "$log")"
pactl set-default-sink speakers

open_picker 2
picker_settled
shot picker
# No compositor runs here: the window is cut to its round corners. Its bottom ones show the white desktop
# behind them (its top ones lie over the open notch).
read -r corner_x corner_y corner_width corner_height <<<"$(picker_box)"
bottom=$((corner_y + corner_height - 1))
for corner in "$corner_x $bottom" "$((corner_x + corner_width - 1)) $bottom"; do
    # shellcheck disable=SC2086 # the corner is two numbers
    [ "$(shot_level picker $corner)" -gt 200 ] || fail_with_shot "the picker's corner at $corner is not round"
done
[ "$(shot_level picker $((corner_x + corner_width / 2)) "$bottom")" -lt 60 ] ||
    fail_with_shot "the picker's bottom edge is not drawn"
[ "$(active)" = "$terminal" ] || fail_with_shot "opening the picker took the keyboard (active $(active))"

# A third output (named to sort after the others) comes while the picker is open. Frames are taken while
# its row fades in; meanwhile every place and size the window has is noted.
read -r open_x open_y open_width open_height <<<"$(picker_box)"
growth=$work/growth
frame capture "$fb" "$growth" 2.5 $((open_y + open_height + 80)) >/dev/null &
capture=$!
wait_for test -e "$growth/0001.fb" || fail "no frames were taken while the picker grew"
boxes=$work/boxes.txt
(while kill -0 "$capture" 2>/dev/null; do picker_box; done) >"$boxes" &
noting=$!
pactl load-module module-null-sink sink_name=studio "sink_properties='device.description=Studio'" >/dev/null
wait "$capture"
wait "$noting"
picker_settled
shot picker_grown
read -r _ _ _ grown_height <<<"$(picker_box)"
[ "$grown_height" -gt "$open_height" ] || fail_with_shot "the picker did not grow for a new output"
# The window's top and sides never moved.
[ -s "$boxes" ] || fail "the picker's window was not found while it grew"
moved=$(awk -v x="$open_x" -v y="$open_y" -v w="$open_width" '$1 != x || $2 != y || $3 != w' "$boxes" | sort -u)
[ -z "$moved" ] || fail "the picker's window moved as it grew ($open_x $open_y $open_width): $(echo "$moved" | tr '\n' ' ')"
# Its bottom edge, read down its left margin from below the notch, passed through heights in between.
frame bottom "$growth" $((open_x + 9)) $((open_y + 40)) >"$out/growth-bottoms.txt"
between=$(awk -v y="$open_y" -v a="$open_height" -v b="$grown_height" \
    '$2 != "none" && $2 - y + 1 > a + 1 && $2 - y + 1 < b - 1 { print $1, $2 - y + 1 }' "$out/growth-bottoms.txt" |
    sort -k2,2n -u)
[ "$(echo "$between" | grep -c .)" -ge 2 ] ||
    fail "the picker did not grow through two heights between $open_height and $grown_height px: $(awk -v y="$open_y" '{ print $2 == "none" ? "none" : $2 - y + 1 }' "$out/growth-bottoms.txt" | uniq | tr '\n' ' ')"
# The first and the last height in between, to look at.
frame png "$growth/$(echo "$between" | head -1 | cut -d' ' -f1)" "$out/picker_growing_1.png"
frame png "$growth/$(echo "$between" | tail -1 | cut -d' ' -f1)" "$out/picker_growing_2.png"
echo "picker heights while growing: $(echo "$between" | awk '{ print $2 }' | tr '\n' ' ')"
echo "window heights noted meanwhile: $(awk '{ print $4 }' "$boxes" | uniq | tr '\n' ' ')"

# The picker is whole on the screen and hangs below the button, not inside the notch's outline.
picker=$(xdotool search --onlyvisible --name 'Lumrik Output Picker' | head -1)
eval "$(xdotool getwindowgeometry --shell "$picker")"
echo "picker at $X,$Y ${WIDTH}x$HEIGHT"
[ "$Y" -gt 161 ] && [ $((Y + HEIGHT)) -le 1080 ] && [ "$X" -ge 0 ] && [ $((X + WIDTH)) -le 1920 ] ||
    fail_with_shot "the picker is not whole on the screen below the button ($X,$Y ${WIDTH}x$HEIGHT)"
[ "$HEIGHT" -gt 120 ] || fail_with_shot "the picker is too short for its rows (${HEIGHT} px)"

# Resting on the picker, away from the notch, keeps the notch and the picker open.
xdotool mousemove --sync $((X + 100)) $((Y + HEIGHT - 10))
# The person rests the pointer on the picker until the notch's band of buttons and the picker have stood
# still for longer than the notch takes to close after the pointer leaves it (the playing track's progress
# above the band moves on).
rest_still 1.5 700 140 520 $((Y + HEIGHT - 140)) || fail_with_shot "the notch or the picker kept moving"
notch_open || fail_with_shot "the notch closed while the pointer rested on the picker"
picker_shown || fail_with_shot "the picker closed while the pointer rested on it"
# Headphones is the first output row (the header is 22 px, rows 28 px from 6 px down).
xdotool mousemove --sync $((X + 100)) $((Y + 43)) click 1
wait_for sh -c '[ "$(pactl get-default-sink)" = headphones ]' ||
    fail_with_shot "picking Headphones did not switch the output (default $(pactl get-default-sink))"
wait_for picker_gone || fail_with_shot "the picker stayed open after the switch"
shot picked
[ "$(active)" = "$terminal" ] || fail_with_shot "picking an output took the keyboard (active $(active))"
kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
echo "screenshots in $out"
