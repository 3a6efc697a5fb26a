#!/usr/bin/env bash
# Runs the real program on a virtual X display with a tray host and drives its status icon: the menu's
# Settings entry opens the settings window centred on the display, the open-notch shortcut aims at the
# display under the pointer, Ctrl+W closes the settings window without quitting, and the menu's Quit entry
# quits with the termination steps.
set -euo pipefail
binary=$1
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh" "$@"
tray_pid=
pid=

fail()
{
    echo "FAIL: $*"
    echo "--- log"
    cat "$log"
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$tray_pid" ] && kill "$tray_pid" 2>/dev/null
    exit 1
}

command -v trayer >/dev/null || { echo "trayer is not installed"; exit 1; }
start_trayer

"$binary" >"$log" 2>&1 &
pid=$!
wait_for grep -q "observations" "$log" || fail "the launch did not finish"
grep -q "No system tray" "$log" && fail "the tray host was not found"

# Settings… opens the settings window, centred on the display.
tray_pick_from_bottom 2
wait_for xdotool search --name "^Lumrik Settings$" || fail "the Settings entry did not open the window"
settings=$(xdotool search --name "^Lumrik Settings$" | head -1)
settings_geometry()
{
    window_geometry "$settings"
}
# The window is placed once it shows: wait for its size and place, then report what it has.
settings_placed()
{
    read -r sx sy sw sh < <(settings_geometry)
    [ "$sw" -eq 920 ] && [ "$sh" -eq 660 ] && [ $((sx + sw / 2)) -eq 960 ] && [ $((sy + sh / 2)) -eq 540 ]
}
if ! wait_for settings_placed; then
    read -r sx sy sw sh < <(settings_geometry)
    fail "settings window is ${sw}x${sh} at $sx,$sy, not 920x660 centred"
fi

# The open-notch shortcut (option-command-N: Alt+Super+N) aims at the display under the pointer.
xdotool mousemove --sync 960 540
xdotool key super+alt+n
wait_for grep -q "Toggle the notch of display" "$log" || fail "the shortcut did not toggle the notch"

# Ctrl+W closes the settings window; the program stays.
xdotool windowfocus --sync "$settings"
xdotool key ctrl+w
wait_for settings_gone || fail "Ctrl+W did not close the settings window"
kill -0 "$pid" 2>/dev/null || fail "closing the settings window quit the program"

# Quit Lumrik quits with the termination steps. The menu opening after the close shows that the program
# stayed (tray_pick_from_bottom checks that no termination step ran before).
tray_pick_from_bottom 1
wait_for process_ended "$pid" || fail "the Quit entry did not quit"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "exit status $status"
term=$(grep -o "Termination step [0-9]" "$log" | awk '{print $3}' | tr '\n' ' ')
[ "$term" = "1 2 3 4 " ] || fail "termination steps: $term"

kill "$tray_pid" 2>/dev/null || true
