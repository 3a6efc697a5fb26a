#!/usr/bin/env bash
# Copies still reach the clipboard after a file was dragged out of the tray: a file dropped on the notch
# is dragged from the tray page into a folder shown by pcmanfm, then a row of the clipboard page is
# clicked and another program reads that text from the clipboard (xclip -o).
# Screenshots in copy_after_drag/.
set -euo pipefail
binary=$1
e2e_reads_frames=1 # the screen is read from Xvfb's screen file: no screenshot grabs the pointer meanwhile
source "$(dirname "$0")/common.sh"
drag_source=${LUMRIK_E2E_DRAG_SOURCE:?the drag source program (lumrik_e2e_drag_source)}

start_screenshots
clip_is() { [ "$(clip)" = "$1" ]; }

printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "musicEnabled": false,\n  "converterEnabled": false,\n  "clipboardEnabled": true\n}\n' \
    >"$defaults"
start_openbox
start_trayer
xsetroot -solid '#808080'
files=$work/files
mkdir -p "$files"
convert -size 96x64 xc:teal "$files/Beach.jpg"

"$drag_source" "$files/Beach.jpg" 800 500 >"$work/source.out" 2>"$work/source.err" &
source_pid=$!
# The file manager shows a folder of its own (it keeps its settings in the journey's home).
dropped=$work/Dropped
mkdir -p "$dropped"
pcmanfm --no-desktop "$dropped" >"$work/pcmanfm.log" 2>&1 &
manager_pid=$!
trap 'end_journey "${pid:-}" "$source_pid" "$manager_pid" "${tray_pid:-}" "${wm:-}" -- "$LUMRIK_E2E_FBDIR"' EXIT
wait_for grep -q ready "$work/source.out" || fail "the drag source did not show"
manager_window() { xdotool search --onlyvisible --class pcmanfm | head -1; }
wait_for manager_window || fail "pcmanfm did not show: $(cat "$work/pcmanfm.log")"

"$binary" >"$log" 2>&1 &
pid=$!
wait_for sh -c "xdotool search --onlyvisible --name 'Lumrik Notch' >/dev/null" || fail "no notch window"
wait_for grep -q "Launch step 22" "$log" || fail "the launch did not finish"
wait_for closed_notch_shown || fail_with_shot "the closed notch did not show"

# Two copies in another program, each kept by the clipboard page.
copy() { # text count
    printf '%s' "$1" | xclip -selection clipboard
    wait_for sh -c "[ \$(grep -c 'Clipboard kept' '$log') -ge $2 ]" || fail_with_shot "the copy '$1' was not kept"
}
copy 'alpha from xclip' 1
copy 'beta from xclip' 2

# A file carried from the file manager onto the notch joins the tray.
read -r sx sy < <(drag_source_place)
carry $((sx + 60)) $((sy + 60)) 960 12 grep -q "File drag over the notch: targeted" "$log" ||
    fail_with_shot "the notch never took the file drag"
xdotool mouseup 1
wait_for grep -q "Tray took 1 dropped files; it holds 1" "$log" || fail_with_shot "the file did not reach the tray"
wait_for grep -q "File drop chooser hidden" "$log" || fail_with_shot "the drop card stayed"
# The person clicks on the desktop before going on (the notch waits for a press after a drop).
xdotool mousemove --sync 300 900 click 1
wait_for closed_notch_shown || fail_with_shot "the notch did not settle after the drop"

# Opens the notch and clicks the page icon named NAME.
# (Meta+Alt+N, the program's shortcut, with the pointer on the notch: just after a drop the notch does not
# open on a hover for a moment.)
open_page() { # NAME
    xdotool mousemove --sync 1000 12
    is_dark 960 120 || xdotool key super+alt+n
    wait_for is_dark 960 120 || fail_with_shot "Meta+Alt+N did not open the notch"
    local x y
    read -r x y < <(settled_read 460 0 1000 260 nav_icon_at "$1") || fail_with_shot "no $1 icon in the open notch"
    xdotool mousemove --sync "$x" "$y" click 1
}

# The tile is dragged out of the tray page into the file manager's folder.
open_page "Files Tray"
wait_for grep -q "Tray page shows 1 files" "$log" || fail_with_shot "the tray page did not open"
read -r tx0 ty0 < <(settled_read 460 0 1000 260 tray_tile_at 0) || fail_with_shot "the tile did not settle"
read -r dx dy dw dh < <(xdotool getwindowgeometry --shell "$(manager_window)" |
    awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print x, y, w, h}')
# Into the folder's view, right of the side pane, where the file manager is told the drag is over it for a
# few small moves before the drop.
moves=0
moved_enough() { moves=$((moves + 1)); [ "$moves" -ge 8 ]; }
carry "$tx0" "$ty0" $((dx + dw * 2 / 3)) $((dy + dh / 2)) moved_enough
xdotool mouseup 1
wait_for test -s "$dropped/Beach.jpg" || fail_with_shot "the file did not land in the file manager's folder"
wait_for grep -q "Tray drag out ended: dropped" "$log" || fail_with_shot "the tray did not see the drop"
xdotool mousemove --sync 300 1000
wait_for closed_notch_shown || fail_with_shot "the notch did not close after the drag out"
shot dragged-out

# A click on the older row puts its text back on the clipboard, where another program reads it.
open_page Clipboard
# The list column holds the two rows (white text on black).
wait_for has_rows 76 44 || fail_with_shot "the clipboard page shows no rows"
xdotool mousemove --sync 1000 "$(clipboard_row_y 1)"
wait_settled 927 42 272 160 || fail_with_shot "the clipboard list kept moving"
shot before-copy
xdotool click 1
wait_for clip_is 'alpha from xclip' || fail_with_shot "the row clicked after the drag out did not reach the clipboard (it holds '$(clip)')"
shot copied
! grep -q "Cannot set X11 selection owner" "$log" || fail "the program could not take the clipboard: $(grep -m1 'selection owner' "$log")"
echo "copy after drag journey passed; screenshots in $out"
