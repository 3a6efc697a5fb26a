#!/usr/bin/env bash
# The colour picker's first look at the screen: over a red desktop, the picture under the loupe never shows
# the notch, closed, open or left through the eyedropper's menu, without a compositor and with xcompmgr -c
# (which shadows whole the windows it takes for solid): around the notch it is as bright as the desktop
# elsewhere (no black, no window's shadow), and a click where the notch was picks the desktop's colour.
# After each pick the notch comes back, without a shadow of its whole window. Screenshots in
# colour_picker_first_look/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

start_screenshots
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "stocksEnabled": false,\n  "colorPickerShortcutEnabled": true\n}\n' \
    >"$defaults"
start_openbox
pid=
tray_pid=
compositor=
trap 'end_journey "$pid" ${compositor:+"$compositor"} ${tray_pid:+"$tray_pid"} "$wm"' EXIT
start_trayer
xsetroot -solid '#FF0000'
"$binary" >>"$log" 2>&1 &
pid=$!
wait_for closed_notch_shown || fail_with_shot "the closed notch did not show"

sampler_shows() { xdotool search --onlyvisible --name '^Pick a Color$' >/dev/null; }
sampler_gone() { ! sampler_shows; }
clipboard() { xclip -o -selection clipboard 2>/dev/null; }
# The colour of a pixel of the screen as the picker writes it (#RRGGBB).
pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -1; }
picks=0
before=
copied() { [ "$(clipboard)" != "$before" ]; }
# pick_and_look NAME X Y [KEYS...]: a pick (the shortcut's, or the menu's with KEYS), then a click where the
# notch was (X Y): the colour picked there, out of the picture the sampler took first, is the desktop's, not
# the notch's black.
pick_and_look() {
    local desktop
    desktop=$(pixel 100 900)
    before="before $1"
    echo "$before" | xclip -i -selection clipboard
    if [ $# -gt 3 ]; then xdotool key "${@:4}"; else xdotool key ctrl+alt+super+c; fi
    picks=$((picks + 1))
    wait_for logged "$picks" "Loupe shown" || fail_with_shot "$1: the shortcut did not bring up the loupe"
    wait_for sampler_shows || fail_with_shot "$1: no sampler window"
    # The loupe away from the top band: there the picture shows the desktop's own brightness around the
    # notch (the brightest channel of every pixel, against the desktop's far from the notch), neither the
    # notch's black nor a compositor's shadow of one of the program's windows.
    xdotool mousemove --sync 400 700
    wait_settled 0 0 1920 1080 || true
    shot "$1"
    local darkest level
    darkest=$("$magick" "$out/$1.png" -crop 880x420+520+0 +repage -separate -evaluate-sequence max \
        -format '%[fx:int(255*minima)]' info:)
    level=$("$magick" "$out/$1.png" -crop 1x1+100+900 +repage -separate -evaluate-sequence max \
        -format '%[fx:int(255*maxima)]' info:)
    [ "$darkest" -ge $((level - 8)) ] ||
        fail "$1: the picture under the loupe is darker around the notch than the desktop (down to $darkest of $level; see $out/$1.png)"
    xdotool mousemove --sync "$2" "$3"
    wait_settled 0 0 1920 1080 || true
    xdotool click 1
    wait_for copied || fail_with_shot "$1: the click picked nothing"
    [ "$(clipboard)" = "$desktop" ] ||
        fail "$1: the picture under the loupe shows $(clipboard) at $2 $3, not the desktop's $desktop (see $out/$1.png)"
    wait_for logged "$picks" "Rest over" || fail "$1: the rest after the pick did not end"
    xdotool mousemove --sync 400 700
    wait_for closed_notch_shown || fail_with_shot "$1: the notch did not come back"
    wait_for beside_window_is_desktop ||
        fail_with_shot "$1: the notch came back with a shadow of its whole window (beside it $(screen_level 1306 170) $(screen_level 960 346), the desktop $(screen_level 100 900))"
}
# Just beside the notch's window (680 × 340 at the top centre), right of it and below it, the desktop shows
# its own brightness: no compositor's shadow of the window's whole rectangle.
beside_window_is_desktop() {
    local level
    level=$(screen_level 100 900)
    [ "$(screen_level 1306 170)" -ge $((level - 8)) ] && [ "$(screen_level 960 346)" -ge $((level - 8)) ]
}
# open_and_look NAME: the same from the open notch (the pointer opens it; the shortcut while it is open),
# picking in the middle of the open notch.
open_and_look() {
    hover_notch
    wait_for is_dark 960 200 || fail_with_shot "$1: the notch did not open"
    wait_settled 560 0 800 400 || true
    pick_and_look "$1" 960 150
}
# menu_and_look NAME: the same from the eyedropper's menu ("Pick a Color"), picking where the menu was
# beside the open notch.
menu_and_look() {
    hover_notch
    wait_for nav_shows "Color Picker" || fail_with_shot "$1: the notch did not open on its eyedropper"
    local ex ey mx my menus
    read -r ex ey < <(settled_read 560 0 800 120 nav_icon_at "Color Picker") ||
        fail_with_shot "$1: the navigation bar kept moving"
    menus=$(log_count "Color picker menu at")
    xdotool mousemove --sync "$ex" "$ey" click 3
    wait_for logged $((menus + 1)) "Color picker menu at" || fail_with_shot "$1: no menu"
    read -r mx my < <(grep "Color picker menu at" "$log" | tail -1 | sed 's/.*menu at \([0-9]*\) \([0-9]*\):.*/\1 \2/')
    wait_settled 560 0 800 400 || true
    shot "$1-menu"
    pick_and_look "$1" $((mx + 45)) "$my" Down Return
}
nav_shows() { [ -n "$(nav_icon_at "$1")" ]; }

xdotool mousemove --sync 400 700
pick_and_look closed 960 4
open_and_look open
menu_and_look menu

xcompmgr -c >"$work/xcompmgr.log" 2>&1 &
compositor=$!
wait_for grep -q "A compositor runs" "$log" || fail_with_shot "the program did not see xcompmgr start"
xdotool mousemove --sync 400 700
wait_for closed_notch_shown || fail_with_shot "the closed notch did not show under xcompmgr"
pick_and_look composited-closed 960 4
pick_and_look composited-closed-again 1000 10
open_and_look composited-open
menu_and_look composited-menu
# A loaded machine may still make a pick wait for its bound: counted, not failed.
echo "colour picker first look: no notch in the loupe's picture, closed, open and from the menu, with and without xcompmgr -c ($picks picks, $(log_count "departure was not seen in time") at the bound)"
