#!/usr/bin/env bash
# The Files Tray with files in it, with the keyboard alone and a screen reader listening: three files
# dropped on the notch from a file manager (a picture, a text, a PDF), Meta+Alt+N opens the notch holding
# the keyboard, Space on the Files Tray icon shows the page, and Tab walks every stop of the page round to
# the icon again: at each stop one control reads as focused, has a name, its focus is heard and its ring
# shows; every tile is a stop, named after its file. Shift+Tab walks back the same way. Then Space on a tile
# previews it, Escape closes the preview and the keyboard is on the tile again; Delete takes a tile off and
# the keyboard stays in the tray. Screenshots and the stops in tray_keyboard/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
source "$here/accessibility_bus.sh"
drag_source=${LUMRIK_E2E_DRAG_SOURCE:?the drag source program (lumrik_e2e_drag_source)}

start_screenshots
pid=
listener=
source_pid=
a11y_launcher=
a11y_registry=
trap 'end_journey "${pid:-}" ${listener:+"$listener"} ${source_pid:+"$source_pid"} "${terminal_pid:-}" "${a11y_registry:-}" "${a11y_launcher:-}" "${wm:-}"' EXIT
start_accessibility_bus || exit $?
printf '%s\n' '{' '  "onboardingCompleted": true,' '  "cryptoEnabled": false,' '  "musicEnabled": false,' \
    '  "converterEnabled": false,' '  "calendarEnabled": false,' '  "clipboardEnabled": false' '}' >"$defaults"
files=$work/files
mkdir -p "$files"
convert -size 96x64 xc:teal "$files/Beach.jpg"
printf 'Shopping list\nbread\n' >"$files/Notes.txt"
printf '%%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n2 0 obj << /Type /Pages /Kids [] /Count 0 >> endobj\ntrailer << /Root 1 0 R >>\n%%%%EOF\n' >"$files/Report.pdf"

start_openbox
xsetroot -solid '#808080'
"$drag_source" "$files/Beach.jpg" 800 500 "$files/Notes.txt" "$files/Report.pdf" >"$work/source.out" 2>"$work/source.err" &
source_pid=$!
wait_for grep -q ready "$work/source.out" || fail "the drag source did not show"
start_terminal tray-terminal "cat > /dev/null"
start_heard_program "$binary"
wait_for grep -q 'Launch step 22' "$log" || fail "the launch did not finish"

read -r sx sy < <(drag_source_place)
carry $((sx + 60)) $((sy + 60)) 960 12 grep -q "File drag over the notch: targeted" "$log" ||
    fail_with_shot "the notch never took the file drag"
xdotool mouseup 1
wait_for grep -q "Tray took 3 dropped files; it holds 3" "$log" || fail_with_shot "the three files did not reach the tray"
wait_for grep -q "File drop chooser hidden" "$log" || fail_with_shot "the drop card stayed"
xdotool mousemove --sync 300 720 click 1
wait_for closed_notch_shown || fail_with_shot "the notch did not settle after the drop"
wait_for terminal_active || fail_with_shot "the terminal did not take the keyboard back"

xdotool mousemove --sync 960 700
xdotool key super+alt+n
wait_for notch_open || fail_with_shot "Meta+Alt+N did not open the notch"
wait_for notch_active || fail_with_shot "the shortcut's notch did not get the keyboard (active $(active))"
notch_settled
notch_key_to Tab "Files Tray"
xdotool key space
wait_for grep -q "Tray page shows 3 files" "$log" || fail_with_shot "Space on Files Tray did not show the tray"
notch_settled
shot tray
walker roles "$pid" tray "Lumrik Notch" || fail_with_shot "the tray page breaks a screen reader's rules"

# Every stop, forwards and back, each one heard (notch_key): from the icon round to the icon.
walk() { # KEY FILE
    : >"$2"
    local i
    for i in $(seq 1 30); do
        notch_key "$1"
        printf '%s\n' "$stop" >>"$2"
        [ "$stop" = "Files Tray" ] && return 0
    done
    fail_with_shot "$1 never came back to Files Tray ($(tr '\n' '/' <"$2"))"
}
walk Tab "$out/stops-forward.txt"
walk shift+Tab "$out/stops-back.txt"
echo "forward: $(tr '\n' '/' <"$out/stops-forward.txt")"
echo "back: $(tr '\n' '/' <"$out/stops-back.txt")"
for file in Beach.jpg Notes.txt Report.pdf; do
    grep -q "$file" "$out/stops-forward.txt" || fail_with_shot "Tab never reached the tile of $file"
done

# A tile previewed with Space, Escape back onto it; Delete takes it off, the keyboard stays in the tray.
notch_key_to Tab "*Beach.jpg*"
tile=$stop
xdotool key space
wait_for grep -q "Tray preview shown" "$log" || fail_with_shot "Space on $tile showed no preview"
shot preview
xdotool key Escape
wait_for grep -q "Tray preview closed" "$log" || fail_with_shot "Escape did not close the preview"
on_tile() { [ "$(focused)" = "$tile" ]; }
wait_for on_tile || fail_with_shot "after the preview the keyboard is on '$(focused)', not on $tile"
mark_log
xdotool key Delete
wait_for sh -c "tail -n +$log_from '$log' | grep -q 'Tray page shows 2 files'" || fail_with_shot "Delete did not take $tile off"
somewhere() { local name; name=$(focused); [ -n "$name" ] && [ "$name" != "$tile" ]; }
wait_for somewhere || fail_with_shot "after Delete nothing in the tray has the keyboard"
wait_for notch_active || fail_with_shot "the keyboard left the notch (active $(active))"
echo "after Delete: $(focused)"
notch_settled
shot deleted

kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
pid=
echo "tray keyboard journey passed; screenshots in $out"
