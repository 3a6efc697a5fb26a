#!/usr/bin/env bash
# The open notch's clipboard page, Files Tray, colour picker and settings icon with the keyboard alone and a
# screen reader listening (each Tab stop read as the one focused control and heard). Two copies made in
# another program, two colours picked before and two files dropped from a file manager are there; Meta+Alt+N
# opens the notch holding the keyboard.
#  1. The clipboard page: Space on the newest copy's pin pins it (read checked), Space on Clear leaves only
#     the pinned one, Space on a colour of the recent colours copies its text.
#  2. The Files Tray: Space on its icon shows the page, Tab reaches a tile, Return opens it with the desktop's
#     application for it, Delete takes the tile off the tray, Space on Clear empties it.
#  3. Space on the colour picker's icon starts a pick: the arrows move the loupe, Return copies the colour
#     under it, and the notch comes back.
#  4. Space on the settings icon opens the settings window with the keyboard.
# Screenshots in notch_pages_keyboard/ beside where ctest runs it.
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
# Two colours picked before (the recent colours of the clipboard page's header).
printf '%s\n' '{' '  "onboardingCompleted": true,' '  "cryptoEnabled": false,' '  "musicEnabled": false,' \
    '  "converterEnabled": false,' '  "calendarEnabled": false,' '  "clipboardEnabled": true,' \
    '  "colorPickerRecentColors": [{"hex": "#FF8000", "pinned": false}, {"hex": "#2040FF", "pinned": false}]' \
    '}' >"$defaults"
# The desktop's text editor: a handler of text files (a desktop entry chosen in mimeapps.list) that notes
# the file it was given.
mkdir -p "$work/bin" "$XDG_DATA_HOME/applications"
opened=$work/opened.txt
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s"\n' "$opened" >"$work/bin/editor"
chmod +x "$work/bin/editor"
printf '[Desktop Entry]\nType=Application\nName=Editor\nExec=%s %%f\nMimeType=text/plain;\nNoDisplay=true\n' \
    "$work/bin/editor" >"$XDG_DATA_HOME/applications/editor-journey.desktop"
printf '[Default Applications]\ntext/plain=editor-journey.desktop\n' >"$XDG_CONFIG_HOME/mimeapps.list"
files=$work/files
mkdir -p "$files"
printf 'Shopping list\nbread\n' >"$files/Notes.txt"
convert -size 64x64 xc:orange "$files/Sunset.png"

start_openbox
xsetroot -solid '#808080'
"$drag_source" "$files/Notes.txt" 800 500 "$files/Sunset.png" >"$work/source.out" 2>"$work/source.err" &
source_pid=$!
wait_for grep -q ready "$work/source.out" || fail "the drag source did not show"
start_terminal pages-terminal "cat > /dev/null"
start_heard_program "$binary"
wait_for grep -q 'Launch step 22' "$log" || fail "the launch did not finish"

# What the person did before, with the pointer: two copies and two files dropped on the notch.
copy_kept 'first from xclip'
copy_kept 'second from xclip'
read -r sx sy < <(drag_source_place)
carry $((sx + 60)) $((sy + 60)) 960 12 grep -q "File drag over the notch: targeted" "$log" ||
    fail_with_shot "the notch never took the file drag"
xdotool mouseup 1
wait_for grep -q "Tray took 2 dropped files; it holds 2" "$log" || fail_with_shot "the two files did not reach the tray"
wait_for grep -q "File drop chooser hidden" "$log" || fail_with_shot "the drop card stayed"
xdotool mousemove --sync 300 720 click 1
wait_for closed_notch_shown || fail_with_shot "the notch did not settle after the drop"
wait_for terminal_active || fail_with_shot "the terminal did not take the keyboard back"

open_by_keyboard() {
    xdotool mousemove --sync 960 700
    xdotool key super+alt+n
    wait_for notch_open || fail_with_shot "Meta+Alt+N did not open the notch"
    wait_for notch_active || fail_with_shot "the shortcut's notch did not get the keyboard (active $(active))"
    notch_settled
}
clip() { xclip -selection clipboard -o 2>/dev/null || true; }
clip_is() { [ "$(clip)" = "$1" ]; }

# 1. The clipboard page.
open_by_keyboard
notch_key_to Tab "Clipboard"
xdotool key space
wait_for walker selected "$pid" "Clipboard" || fail_with_shot "Space on Clipboard did not show its page"
notch_settled
shot clipboard
walker roles "$pid" clipboard "Lumrik Notch" || fail_with_shot "the clipboard page breaks a screen reader's rules"
notch_key_to Tab "Pin “second from xclip”"
xdotool key space
pinned() { walker state "$pid" "Unpin “second from xclip”" checked "check box"; }
wait_for pinned || fail_with_shot "Space on the pin did not pin the copy: $(walker element "$pid" "*from xclip”" "check box")"
notch_key_to shift+Tab "Clear"
xdotool key space
# A row is heard as kind, title and age; its pin by the copy's title alone.
cleared() { ! walker shows "$pid" "Pin “first from xclip”"; }
wait_for cleared || fail_with_shot "Space on Clear left the unpinned copy"
walker shows "$pid" "Unpin “second from xclip”" || fail_with_shot "Clear took the pinned copy too"
notch_settled
shot cleared
notch_key_to Tab "#2040FF"
xdotool key space
wait_for clip_is "#2040FF" || fail_with_shot "Space on the colour copied '$(clip)'"
# The copied row is the pinned one again.
notch_key_to Tab "Text, second from xclip, *"
xdotool key space
wait_for clip_is "second from xclip" || fail_with_shot "Space on the row copied '$(clip)'"

# 2. The Files Tray: a tile opened with Return, removed with Delete.
notch_key_to Tab "Files Tray"
xdotool key space
wait_for grep -q "Tray page shows 2 files" "$log" || fail_with_shot "Space on Files Tray did not show the tray"
notch_settled
shot tray
walker roles "$pid" tray "Lumrik Notch" || fail_with_shot "the tray page breaks a screen reader's rules"
notch_key_to Tab "Notes.txt"
xdotool key Return
wait_for grep -q "Notes.txt" "$opened" || fail_with_shot "Return on the tile opened nothing ($(cat "$opened" 2>/dev/null))"
mark_log
xdotool key Delete
wait_for sh -c "tail -n +$log_from '$log' | grep -q 'Tray page shows 1 files'" || fail_with_shot "Delete did not take the tile off"
tile_gone() { ! walker shows "$pid" "Notes.txt"; }
wait_for tile_gone || fail_with_shot "the removed tile is still read"
notch_settled
shot tray-removed
# The header's Clear empties the tray.
notch_key_to shift+Tab "Clear"
mark_log
xdotool key space
wait_for sh -c "tail -n +$log_from '$log' | grep -q 'Tray page shows 0 files'" || fail_with_shot "Space on Clear left the tray's files"
notch_settled
shot tray-cleared
wait_for notch_active || fail_with_shot "the keyboard left the notch (active $(active))"

# 3. A colour picked with the keyboard: the loupe over the grey desktop, moved by the arrows, Return.
xdotool mousemove --sync 400 600
notch_key_to Tab "Color Picker"
xdotool key space
wait_for grep -q "Loupe shown" "$log" || fail_with_shot "Space on Color Picker started no pick"
sampler_shows() { xdotool search --onlyvisible --name '^Pick a Color$' >/dev/null; }
wait_for sampler_shows || fail_with_shot "no sampler window"
pointer_x() { xdotool getmouselocation --shell | sed -n 's/^X=//p'; }
xdotool key Right Right
wait_for sh -c "[ \"\$(xdotool getmouselocation --shell | sed -n 's/^X=//p')\" = 402 ]" ||
    fail_with_shot "the arrows did not move the pointer (at $(pointer_x))"
shot loupe
xdotool key Return
wait_for clip_is "#808080" || fail_with_shot "Return in the loupe copied '$(clip)'"
wait_for grep -q "Notches back" "$log" || fail_with_shot "the notch did not come back after the pick"

# 4. The settings icon opens the settings window, which takes the keyboard.
open_by_keyboard
notch_key_to Tab "Settings"
xdotool key space
wait_for window_named "Lumrik Settings" || fail_with_shot "Space on Settings opened no settings window"
settings_window=$(printf '0x%x' "$(window_of "Lumrik Settings")")
settings_active() { [ "$(active)" = "$settings_window" ]; }
wait_for settings_active || fail_with_shot "the settings window did not get the keyboard (active $(active))"
shot settings

kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
pid=
echo "notch pages keyboard journey passed; screenshots in $out"
