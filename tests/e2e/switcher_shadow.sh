#!/usr/bin/env bash
# The window switcher's panel under a compositor that draws window shadows (xcompmgr -c), beside the same
# panel without a compositor: on a grey desktop with openbox and three xlogos, Super+Tab held opens the
# panel. Without a compositor the panel is cut to its card (no dark frame in its margins). Composited, the
# desktop must show grey around the rounded card (40 px beyond its edges, just
# outside its rounded corners, and beside the panel's window): no shadowed box where the window's
# transparent margins lie. A click on the margin beside the card still closes the switcher without
# switching, and a click on a tile switches to its window. Screenshots in switcher_shadow/ beside where
# ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
start_screenshots

printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "stocksEnabled": false,\n  "altTabEnabled": true,\n  "altTabTrigger": "command"\n}\n' \
    >"$defaults"
start_openbox
xsetroot -solid '#808080'
pid=
compositor=
windows=()
trap 'end_journey "$pid" ${compositor:+"$compositor"} "${windows[@]}" "$wm"' EXIT
# Whether n xlogos show; the map request is sent again while waiting, as openbox still starting may drop one.
xlogos()
{
    [ "$(xdotool search --onlyvisible --class xlogo 2>/dev/null | wc -l)" -ge "$1" ] && return 0
    local w
    for w in $(xdotool search --class xlogo 2>/dev/null); do xdotool windowmap "$w" 2>/dev/null || true; done
    return 1
}
count=0
for at in 100 450 800; do
    xlogo -geometry 200x200+$at+750 &
    windows+=($!)
    count=$((count + 1))
    wait_for xlogos "$count" || fail_with_shot "xlogo $count did not show: $(xdotool search --class xlogo 2>&1)"
done
xdotool mousemove --sync 1800 1000

start_lumrik()
{
    "$binary" >"$log" 2>&1 &
    pid=$!
    wait_for grep -q "Window switcher: .* through a key grab" "$log" || fail_with_shot "the switcher does not listen"
    wait_for grep -q "Launch step 22" "$log" || fail_with_shot "the program did not finish starting"
    wait_for closed_notch_shown || fail_with_shot "the closed notch did not settle"
}
stop_lumrik()
{
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
}
panel() { xdotool search --onlyvisible --name '^Window Switcher$' 2>/dev/null | head -1; }
panel_gone() { [ -z "$(panel)" ]; }
closed_count() { grep -c "Window switcher: closed" "$log" || true; }
# Super+Tab held: the panel shows and stands still; its window's place is px, py, pw, ph.
open_panel() { # name
    xdotool keydown super key Tab
    wait_for sh -c "xdotool search --onlyvisible --name '^Window Switcher\$' >/dev/null 2>&1" ||
        fail_with_shot "$1: no panel while Super is held"
    eval "$(xwininfo -id "$(panel)" | awk '/Absolute upper-left X:/ {print "px=" $4} /Absolute upper-left Y:/ {print "py=" $4}
        /Width:/ {print "pw=" $2} /Height:/ {print "ph=" $2}')"
    wait_settled "$px" "$py" "$pw" "$ph" || true
    shot "$1"
}
level() { now_level "$1" "$2"; }
# The card lies 48 px inside the window on its left, right and bottom (three tiles make it wider than the
# capsule); its corners are rounded with a radius of 23.
card_left() { echo $((px + 48)); }
card_right() { echo $((px + pw - 48)); }
card_bottom() { echo $((py + ph - 48)); }

# Without a compositor the panel is opaque and cut to its card: the desktop's grey shows in the window's
# margins and just outside the card's rounded corners, with no dark frame; it closes again when Super is
# let go.
start_lumrik
open_panel uncomposited
shot now
middle=$((py + ph / 2))
for point in "$(($(card_left) - 20)) $middle" "$(($(card_right) + 20)) $middle" \
    "$((px + pw / 2)) $(($(card_bottom) + 20))" "$(($(card_left) + 2)) $(($(card_bottom) - 2))"; do
    read -r x y <<<"$point"
    value=$(level "$x" "$y")
    [ "$value" -ge 100 ] || fail_with_shot "a dark frame at $x,$y without a compositor (level $value)"
done
[ "$(level "$(($(card_left) + 12))" "$(($(card_bottom) - 12))")" -lt 80 ] ||
    fail_with_shot "the card is not drawn without a compositor"
xdotool keyup super
wait_for panel_gone || fail_with_shot "the panel stayed without a compositor"
stop_lumrik

xcompmgr -c >"$work/xcompmgr.log" 2>&1 &
compositor=$!
start_lumrik
open_panel composited
shot now
middle=$((py + ph / 2))
# Grey (the desktop, perhaps under the card's own faint shadow) rather than a shadowed box: 40 px beyond the
# card's left, right and bottom edges, just outside its lower corners, and beside the window on the left
# and above it, where xcompmgr's shadow of a framed window would fall.
for point in "$(($(card_left) - 40)) $middle" "$(($(card_right) + 40)) $middle" \
    "$((px + pw / 2)) $(($(card_bottom) + 40))" \
    "$(($(card_left) + 4)) $(($(card_bottom) - 4))" "$(($(card_right) - 4)) $(($(card_bottom) - 4))" \
    "$((px - 10)) $middle" "$((px + pw / 2)) $((py - 10))"; do
    read -r x y <<<"$point"
    value=$(level "$x" "$y")
    [ "$value" -ge 100 ] || fail_with_shot "a shadowed box at $x,$y (level $value; the desktop is 128)"
done
# The card itself is dark, into its rounded corner.
[ "$(level "$(($(card_left) + 12))" "$(($(card_bottom) - 12))")" -lt 80 ] || fail_with_shot "the card is not drawn"

# The margin beside the card is still the panel's: a click there closes it without switching.
xdotool keyup super
wait_for panel_gone || fail_with_shot "letting go of Super did not close the panel"
front=$(active)
before=$(closed_count)
# The letting go switched; opened again and kept open by a search, the panel waits for the pointer.
xdotool keydown super key Tab
wait_for sh -c '[ -n "$(xdotool search --onlyvisible --name "^Window Switcher\$" 2>/dev/null)" ]' ||
    fail_with_shot "no panel for the click"
xdotool key x
xdotool keyup super
wait_settled "$px" "$py" "$pw" "$ph" || true
xdotool mousemove --sync "$(($(card_left) - 20))" "$middle" click 1
wait_for sh -c "[ \$(grep -c 'Window switcher: closed' '$log') -gt $before ]" ||
    fail_with_shot "a click beside the card did not close the switcher"
wait_for panel_gone || fail_with_shot "the panel stayed after a click beside the card"
[ "$(active)" = "$front" ] || fail_with_shot "a click beside the card switched windows"

# A click on a tile switches to its window: the panel kept open by a search that matches every xlogo.
xdotool keydown super key Tab
wait_for sh -c '[ -n "$(xdotool search --onlyvisible --name "^Window Switcher\$" 2>/dev/null)" ]' ||
    fail_with_shot "no panel for the tile"
xdotool key x
xdotool keyup super
wait_settled "$px" "$py" "$pw" "$ph" || true
shot searching
# The first tile: 10 in from the card's left and top (the card begins 32 + 10 below the window's margin).
xdotool mousemove --sync "$(($(card_left) + 10 + 88))" "$((py + 48 + 42 + 10 + 71))" click 1
wait_for panel_gone || fail_with_shot "a click on a tile did not close the panel"
wait_for sh -c "grep -q 'Window switcher: switching to' '$log'" || fail_with_shot "a click on a tile switched nowhere"
echo "switcher shadow journey passed; screenshots in $out"
